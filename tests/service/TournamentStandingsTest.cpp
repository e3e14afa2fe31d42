// The rankings of a seed tournament that names rivals: they rank beside the
// accounts that sent scores, and a player who sent none has no place.
#include <fstream>

#include "service/SeedData.h"
#include "tests/service/ServiceFixture.h"

namespace service_test {

namespace {

// One live tournament in Platinum with three rivals, one of them level with
// a score the test sends, so that the tie is broken by the user name.
const char* const SEED_WITH_RIVALS = R"({
  "tournaments": [{"id": "T1", "name": "City cup", "description": "", "logo": "", "cost": -1,
                   "start_date": "2020-01-01 00:00:00", "end_date": "2099-12-31 23:59:59", "pub_date": "",
                   "achieve_date": "2099-12-31 23:59:59",
                   "missions": [{"id": "TM1", "name": "Mission4", "title": "A weekend", "pitch": ""}],
                   "divisions": [{"type": 1, "ladders": 1}], "rewards": [],
                   "standings": [{"username": "zoe", "score": 300}, {"username": "carl", "score": 900},
                                 {"username": "ben", "score": 120}]},
                  {"id": "T2", "name": "Harbour cup", "missions": [], "divisions": [{"type": 2}]}]
})";

}  // namespace

class TournamentStandingsTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        std::ofstream(temp / "content" / "service" / "seed.json") << SEED_WITH_RIVALS;
        StartServer();
        ana = NewPlayer("ana@example.com");
    }
    json Score(int value) {
        return Post("setTournaments", WithLogin(ana, {{"tournament", "T1"}, {"mission", "TM1"}}),
                    Envelope("{\"score\":" + std::to_string(value) + "}"));
    }
    Login ana;
};

TEST_F(TournamentStandingsTest, RivalsRankBesideThePlayerAndStayOutOfTheTournaments) {
    ASSERT_EQ(Score(300)["code"], 0);
    json rank = Get("getRanking", WithLogin(ana));
    ASSERT_EQ(rank["code"], 0);
    ASSERT_EQ(rank["rank"].size(), 2u);
    const json& t1 = rank["rank"][0];
    // ana and zoe tie at 300: the user name orders them.
    EXPECT_EQ(t1["position"], (json{{"score", 300}, {"division", 1}, {"ladder", 0}, {"position", 2}}));
    EXPECT_EQ(t1["leader"][0]["division"], 1);
    EXPECT_EQ(t1["leader"][0]["ranking"], (json::array({{{"username", "carl"}, {"score", 900}},
                                                        {{"username", "ana"}, {"score", 300}},
                                                        {{"username", "zoe"}, {"score", 300}},
                                                        {{"username", "ben"}, {"score", 120}}})));
    // The client reads no standings: the tournaments go out without them.
    json tournaments = Get("getTournaments", WithLogin(ana));
    ASSERT_EQ(tournaments["tournament"].size(), 2u);
    EXPECT_FALSE(tournaments["tournament"][0].contains("standings"));
    EXPECT_EQ(tournaments["tournament"][0]["name"], "City cup");
}

TEST_F(TournamentStandingsTest, APlayerWithoutScoreHasNoPlaceButSeesTheLeaderboard) {
    Login bob = NewPlayer("bob@example.com");
    ASSERT_EQ(Score(1000)["code"], 0);
    json rank = Get("getRanking", WithLogin(bob));
    ASSERT_EQ(rank["code"], 0);
    ASSERT_EQ(rank["rank"].size(), 2u);
    const json& t1 = rank["rank"][0];
    EXPECT_EQ(t1["tournament"], "T1");
    EXPECT_FALSE(t1.contains("position"));
    ASSERT_EQ(t1["leader"][0]["ranking"].size(), 4u);
    EXPECT_EQ(t1["leader"][0]["ranking"][0], (json{{"username", "ana"}, {"score", 1000}}));
    // A tournament nobody plays: no place, an empty leaderboard in its first division.
    const json& t2 = rank["rank"][1];
    EXPECT_EQ(t2["tournament"], "T2");
    EXPECT_FALSE(t2.contains("position"));
    EXPECT_EQ(t2["leader"][0]["division"], 2);
    EXPECT_TRUE(t2["leader"][0]["ranking"].empty());
}

TEST(SeedStandingsTest, MalformedStandingsRefuseTheSeed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"tournaments": [{"id": "T1", "standings": {"username": "zoe", "score": 3}}]})", "are not a list"},
        {R"({"tournaments": [{"id": "T1", "standings": [{"score": 3}]}]})", "needs a text \"username\""},
        {R"({"tournaments": [{"id": "T1", "standings": [{"username": "zoe", "score": "3"}]}]})", "whole \"score\""},
        {R"({"tournaments": [{"id": "T1", "standings": [{"username": "zoe", "score": 2.5}]}]})", "whole \"score\""},
        {R"({"tournaments": [{"id": "T1", "standings": ["zoe"]}]})", "needs a text \"username\""},
    };
    kit::TempDir temp;
    for (const auto& [text, reason] : cases) {
        std::ofstream(temp / "seed.json", std::ios::trunc) << text;
        marevo::service::SeedData seed;
        eng::Status loaded = seed.Load(temp / "seed.json", "http://127.0.0.1:1");
        EXPECT_FALSE(loaded) << text;
        EXPECT_NE(loaded.error.find(reason), std::string::npos) << text << ": " << loaded.error;
    }
}

}  // namespace service_test
