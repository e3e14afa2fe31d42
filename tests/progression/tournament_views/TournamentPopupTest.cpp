#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/managers/GlobalViewsManager.h"
#include "data/managers/SavedDataType.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "mission/PlayerManager.h"
#include "mission/RewardsPhaseManager.h"
#include "mission_screens/MissionRewardsView.h"
#include "world/ZoomMapManager.h"
#include "tests/progression/tournament_views/TournamentViewsFixture.h"

namespace tournamentviewstest {
namespace {

using jyr::views::sLeaderboard;

const std::string GOLD_PRIZE = "Reward_Tournament_Gold";

class TournamentPopupTest : public TournamentViewsTest {
protected:
    bool PopupDrawn() const { return popup->animator->GetCurrentAnimatorStateInfo(0).IsName("Shown"); }
    eng::SceneObject* TopRanksGrid() const { return popup->topPlayersContainerGO.Get(); }
    eng::SceneObject* LeaderboardGrid() const { return popup->leaderboardContainerGO.Get(); }
    std::string Text(const eng::Ref<eng::Text>& text) const { return text ? text->text : "?"; }
    // Each row's name content, name id and score.
    static std::vector<std::tuple<std::string, std::string, int>> Described(const std::vector<sLeaderboard>& rows) {
        std::vector<std::tuple<std::string, std::string, int>> described;
        for (const sLeaderboard& row : rows) described.emplace_back(row.loc_name.content, row.loc_name.id, row.score);
        return described;
    }
    std::vector<std::string> ActiveChildren(eng::SceneObject* parent) const {
        std::vector<std::string> names;
        for (eng::SceneObject* child : parent->GetChildren()) {
            if (child->IsActiveSelf()) names.push_back(child->Name());
        }
        return names;
    }
    // A finished tournament whose Gold prize goes to places 1 to 3 of division 2.
    std::shared_ptr<Tournament> FinishedWithGoldPrize(const std::string& id) {
        auto tournament = AddTournament(id, true);
        tournament->rewards->push_back(MakeReward(GOLD_PRIZE, "in_game", 2, 1, 3));
        return tournament;
    }
};

// Rows come in the service's order when it is already highest first, else
// sorted by score; without leaders, or without the asked division, the one
// fallback row stands in; a division with no rankings has no rows.
TEST_F(TournamentPopupTest, LeaderboardsAreHighestFirstWithTheFallbackRowWhenThereIsNoData) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> rows;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"unsorted", {{"a", 10}, {"b", 30}, {"c", 20}}, {"b", "c", "a"}},
        {"already in order with a tie", {{"a", 30}, {"b", 20}, {"c", 20}, {"d", 10}}, {"a", "b", "c", "d"}},
        {"a tie to sort", {{"a", 10}, {"b", 20}, {"c", 20}}, {"b", "c", "a"}},
        {"no rankings", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto rank = AddRank("t", 1, 2, 10, {{3, {{"other", 99}}}, {2, c.rows}});
        std::vector<std::string> names;
        for (const sLeaderboard& row : rules->GetLeaderboard(rank->leader, TournamentDivision::Gold)) {
            names.push_back(row.loc_name.content);
        }
        EXPECT_EQ(names, c.names);
    }
    auto rank = AddRank("t", 1, 2, 10, {{3, {{"other", 99}}}});
    const std::vector<std::tuple<std::string, std::string, int>> fallback = {{"", "", 0}};
    EXPECT_EQ(Described(rules->GetLeaderboard(rank->leader, TournamentDivision::Gold)), fallback);
    kit.Log().Clear();
    EXPECT_EQ(Described(rules->GetLeaderboard(std::nullopt, TournamentDivision::Gold)), fallback);
    EXPECT_TRUE(kit.Log().ContainsError("Leaders is empty"));
}

// The popup's blocks by state: the no-participation message, every row of the
// player's division, or the top three of Platinum whatever the player's
// division; the action button plays, claims or is spent.
TEST_F(TournamentPopupTest, EachStateShowsItsBlockAndItsActionButton) {
    std::vector<std::pair<std::string, int>> forty;
    for (int i = 0; i < 40; ++i) forty.emplace_back("p" + std::to_string(i), 1000 - i);
    const std::vector<Board> boards = {{1, {{"plat1", 500}, {"plat2", 400}, {"plat3", 300}, {"plat4", 200}}},
                                       {2, forty}};
    auto unstarted = AddTournament("unstarted", false);
    auto started = AddTournament("started", false);
    AddRank("started", 7, 2, 640, boards);
    FinishedWithGoldPrize("claimable");
    AddRank("claimable", 2, 2, 900, boards);
    profile->UpdateSavedRewardsClaimedForTournament("claimable", false);
    FinishedWithGoldPrize("claimed");
    AddRank("claimed", 2, 2, 900, boards);
    profile->UpdateSavedRewardsClaimedForTournament("claimed", true);
    // Never played: no claim mark, which counts as claimed.
    FinishedWithGoldPrize("never");

    struct Case {
        std::string id;
        bool message, leaderboard, topRanks;
        std::string caption;
        bool interactable;
        std::string rankTitle;
        std::string place;
        std::string score;
    };
    const Case cases[] = {
        {"unstarted", true, false, false, popup->loc_play.content, true, popup->loc_playerRankInfo.content, "--", "--"},
        {"started", false, true, false, popup->loc_play.content, true, popup->loc_playerRankInfo.content, "#7", "640"},
        {"claimable", false, false, true, popup->loc_claim.content, true, popup->loc_playerRankFinalInfo.content, "#2",
         "900"},
        {"claimed", false, false, true, popup->loc_claimed.content, false, popup->loc_playerRankFinalInfo.content, "#2",
         "900"},
        {"never", false, false, true, popup->loc_claimed.content, false, popup->loc_playerRankFinalInfo.content, "--",
         "--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        list->OnClickOnStart.Invoke(c.id);
        kit.Frames(1);
        EXPECT_TRUE(popup->IsShowing(c.id));
        EXPECT_EQ(Text(popup->tournamentNameText), "Tournament " + c.id);
        EXPECT_EQ(Text(popup->descriptionText), "About " + c.id);
        EXPECT_EQ(Active(&popup->messageOfNotParticipationText->Object()), c.message);
        EXPECT_EQ(Active(popup->leaderboardRootGO.Get()), c.leaderboard);
        EXPECT_EQ(Active(popup->topPlayersRootGO.Get()), c.topRanks);
        EXPECT_EQ(StartCaption(), c.caption);
        EXPECT_EQ(StartInteractable(), c.interactable);
        EXPECT_EQ(Text(popup->rankMessageText), c.rankTitle);
        EXPECT_EQ(Text(popup->positionText), c.place);
        EXPECT_EQ(Text(popup->scoreText), c.score);
        EXPECT_EQ(Text(popup->playerNameText), PLAYER_NAME);
        if (c.leaderboard) {
            const auto places = Rows(LeaderboardGrid(), "Place");
            ASSERT_EQ(places.size(), 40u);
            EXPECT_EQ(places.front(), "#1");
            EXPECT_EQ(places.back(), "#40");
            EXPECT_EQ(Rows(LeaderboardGrid(), "Pseudo").back(), "p39");
        }
        if (c.topRanks && c.place != "--") {
            EXPECT_EQ(Rows(TopRanksGrid(), "Pseudo"), (std::vector<std::string>{"plat1", "plat2", "plat3"}));
            EXPECT_EQ(Rows(TopRanksGrid(), "Score"), (std::vector<std::string>{"500", "400", "300"}));
        }
        if (c.topRanks && c.place == "--") {
            // No rank: the one fallback row, place #1, no name, score 0.
            EXPECT_EQ(Rows(TopRanksGrid(), "Place"), std::vector<std::string>{"#1"});
            EXPECT_EQ(Rows(TopRanksGrid(), "Pseudo"), std::vector<std::string>{""});
            EXPECT_EQ(Rows(TopRanksGrid(), "Score"), std::vector<std::string>{"0"});
        }
        // Tournament mode ends with every composition.
        EXPECT_EQ(rules->currentMission, nullptr);
    }
    (void)unstarted;
    (void)started;

    // Before publication the button opens the mission popup; shown twice, it still does so once a tap.
    list->OnClickOnStart.Invoke("started");
    list->OnClickOnStart.Invoke("started");
    EXPECT_EQ(popup->OnClickOnNext.Count(), 1u);
    EXPECT_TRUE(popup->OnClickOnNext.Contains(rules, &TournamentManager::OpenMissionPopup));
    list->OnClickOnStart.Invoke("claimable");
    EXPECT_EQ(popup->OnClickOnNext.Count(), 1u);
    EXPECT_TRUE(popup->OnClickOnNext.Contains(rules, &TournamentManager::OpenRewardsPopup));
    list->OnClickOnStart.Invoke("claimed");
    EXPECT_EQ(popup->OnClickOnNext.Count(), 0u);
}

// A placed player whose division and place match no in-game prize has nothing
// to claim: the first showing marks the tournament claimed. A player without
// a place may still claim (and is paid nothing).
TEST_F(TournamentPopupTest, APlacedPlayerWithoutAnInGamePrizeIsMarkedClaimedAtOnce) {
    struct Case {
        const char* what;
        int place;
        int division;
        bool claimedAfter;
    };
    const Case cases[] = {
        {"placed outside the prize's places", 4, 2, true},
        {"placed in another division", 2, 3, true},
        {"placed at the prize's first place", 1, 2, false},
        {"placed at the prize's last place", 3, 2, false},
        {"not placed", -1, 0, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string id = "t" + std::to_string(n++);
        FinishedWithGoldPrize(id);
        AddRank(id, c.place, c.division, 10);
        profile->UpdateSavedRewardsClaimedForTournament(id, false);
        list->OnClickOnStart.Invoke(id);
        EXPECT_EQ(profile->IsTournamentHasRewardsClaimed(id), c.claimedAfter);
        EXPECT_EQ(StartCaption(), c.claimedAfter ? popup->loc_claimed.content : popup->loc_claim.content);
    }
    // No leftover "not claimed" mark is written for an id of no tournament.
    EXPECT_TRUE(profile->IsTournamentHasRewardsClaimed("tradTest5"));
}

// The prize shown for the player's division and place: one with an image
// first, else a real one, else an in-game one; its description is the
// picture's title, shown only with a picture address.
TEST_F(TournamentPopupTest, ThePrizeShownPrefersAnImageThenRealThenInGame) {
    const std::string image = "http://127.0.0.1:1/prize.png";
    struct Case {
        const char* what;
        std::string logo;
        std::vector<std::shared_ptr<Reward>> rewards;
        std::string picture;
        std::string address;
        // Shown only with a picture address.
        std::string title;
    };
    const Case cases[] = {
        {"in-game then real, no image",
         "",
         {MakeReward(GOLD_PRIZE, "in_game", 2, 1, 3), MakeReward("r", "real", 2, 1, 3, "", "A trip")},
         "Real",
         "",
         ""},
        {"and a third one with an image",
         "",
         {MakeReward(GOLD_PRIZE, "in_game", 2, 1, 3), MakeReward("r", "real", 2, 1, 3),
          MakeReward("i", "other", 2, 2, 2, image, "A camera")},
         "Specific",
         image,
         "A camera"},
        {"in-game only", "", {MakeReward(GOLD_PRIZE, "in_game", 2, 1, 3)}, "InGame", "", ""},
        {"an unknown type only", "", {MakeReward("x", "voucher", 2, 1, 3)}, "Tournament", "", ""},
        {"a logo and no matching prize", image, {MakeReward(GOLD_PRIZE, "in_game", 1, 1, 3)}, "Specific", image, ""},
        {"no logo and no prize", "", {}, "Tournament", "", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string id = "t" + std::to_string(n++);
        auto tournament = AddTournament(id, true);
        tournament->logo = c.logo;
        for (const auto& reward : c.rewards) tournament->rewards->push_back(reward);
        AddRank(id, 2, 2, 10);
        profile->UpdateSavedRewardsClaimedForTournament(id, false);
        list->OnClickOnStart.Invoke(id);
        EXPECT_EQ(ShownPicture(), c.picture);
        EXPECT_EQ(rules->currentImageRewardPath, c.address);
        EXPECT_EQ(Active(&popup->rewardTitleText->Object()), !c.address.empty());
        if (!c.address.empty()) {
            EXPECT_EQ(Text(popup->rewardTitleText), c.title);
        }
    }
}

// A division number outside the known ones matches prizes of that number but
// shows no cup; the tournament's own cups show the divisions it offers.
TEST_F(TournamentPopupTest, AnUnknownDivisionMatchesItsPrizesButShowsNoCup) {
    auto tournament = AddTournament("t", true);
    tournament->rewards->push_back(MakeReward(GOLD_PRIZE, "in_game", 9, 1, 1));
    for (int type : {1, 2, 9}) {
        tournament->divisions->push_back(std::make_shared<Assets::Scripts::Backend::Tournament::Division>());
        tournament->divisions->back()->type = type;
    }
    AddRank("t", 1, 9, 10);
    profile->UpdateSavedRewardsClaimedForTournament("t", false);
    list->OnClickOnStart.Invoke("t");
    EXPECT_EQ(ShownPicture(), "InGame");
    EXPECT_EQ(StartCaption(), popup->loc_claim.content);
    EXPECT_TRUE(ActiveChildren(popup->cupsContainerPlayerInfoT.Get()).empty());
    EXPECT_EQ(ActiveChildren(popup->cupsContainerT.Get()), (std::vector<std::string>{"Platinum", "Gold"}));

    // A known division shows its cup on its background.
    AddTournament("g", false);
    AddRank("g", 3, 3, 10);
    list->OnClickOnStart.Invoke("g");
    EXPECT_EQ(ActiveChildren(popup->cupsContainerPlayerInfoT.Get()),
              (std::vector<std::string>{"Background", "Silver"}));
}

// Claiming with rankings fetched before the results were published shows the
// obsolete-data popup, which fetches again, and claims nothing.
TEST_F(TournamentPopupTest, AClaimOnStaleRankingsShowsTheObsoletePopupAndFetchesAgain) {
    FinishedWithGoldPrize("t");
    AddRank("t", 1, 2, 10);
    profile->UpdateSavedRewardsClaimedForTournament("t", false);
    RankingsFetched(false);
    list->OnClickOnStart.Invoke("t");
    ASSERT_EQ(StartCaption(), popup->loc_claim.content);
    ClickStart();
    EXPECT_TRUE(ObsoletePopupShown());
    EXPECT_FALSE(profile->IsTournamentHasRewardsClaimed("t"));
    EXPECT_FALSE(popup->visible);
    EXPECT_FALSE(list->overlay->IsActiveSelf());
    EXPECT_EQ(list->OnClickOnClose.Count(), 0u);
    EXPECT_EQ(registry->rewardsPhaseManager->OnEndPhase.Count(), 0u);
    // Once the popup has closed by itself everything is fetched again, from empty.
    kit.RunFor(3.0);
    EXPECT_TRUE(rules->currentTournaments.empty());
}

// Claiming on fresh rankings marks the tournament claimed, pays the prize
// through the rewards screen and, once the screen is validated, shows the
// popup again in its claimed state.
TEST_F(TournamentPopupTest, AClaimOnFreshRankingsPaysThePrizeAndShowsItClaimed) {
    FinishedWithGoldPrize("t");
    AddRank("t", 1, 2, 10);
    profile->UpdateSavedRewardsClaimedForTournament("t", false);
    const int hoursBefore = profile->GetSavedBusinessHour();
    const int passesBefore =
        profile->GetCollectionItemSavedState("BonusCard_City_Pass", jyr::managers::SavedDataType::Bonus);
    list->OnClickOnStart.Invoke("t");
    ASSERT_EQ(StartCaption(), popup->loc_claim.content);

    for (int i = 0; i < 4; ++i) kit.Random().PushReal(90.0);
    ClickStart();
    EXPECT_TRUE(profile->IsTournamentHasRewardsClaimed("t"));
    EXPECT_FALSE(popup->visible);
    auto* rewards = jyr::managers::GlobalViewsManager::Instance()->missionRewardsView.Get();
    ASSERT_TRUE(rewards && rewards->containerGO);
    ASSERT_EQ(rewards->containerGO->GetChildren().size(), 1u);
    for (eng::SceneObject* card : rewards->containerGO->GetChildren()) {
        card->FindChild<eng::Button>("ReturnCard_Button")->onClick.Invoke();
    }
    kit.RunFor(2.0);
    ASSERT_TRUE(rewards->validateButton->GetInteractable());
    kit.Log().Clear();
    rewards->validateButton->onClick.Invoke();
    Settle();
    // The prize's draw gave the player its business hours or its bonus card.
    const bool paid =
        profile->GetSavedBusinessHour() > hoursBefore ||
        profile->GetCollectionItemSavedState("BonusCard_City_Pass", jyr::managers::SavedDataType::Bonus) > passesBefore;
    EXPECT_TRUE(paid);
    EXPECT_TRUE(kit.Log().ContainsError("CLose popup"));
    EXPECT_TRUE(popup->IsShowing("t"));
    EXPECT_EQ(StartCaption(), popup->loc_claimed.content);
    EXPECT_FALSE(StartInteractable());
    EXPECT_EQ(registry->rewardsPhaseManager->OnEndPhase.Count(), 0u);
}

// A player without a place claims nothing: the phase ends at once and the
// popup comes back claimed.
TEST_F(TournamentPopupTest, AClaimWithoutAPlacePaysNothingAndShowsItClaimed) {
    FinishedWithGoldPrize("t");
    profile->UpdateSavedRewardsClaimedForTournament("t", false);
    list->OnClickOnStart.Invoke("t");
    ASSERT_EQ(StartCaption(), popup->loc_claim.content);
    ClickStart();
    Settle();
    EXPECT_TRUE(profile->IsTournamentHasRewardsClaimed("t"));
    EXPECT_TRUE(popup->IsShowing("t"));
    EXPECT_EQ(StartCaption(), popup->loc_claimed.content);
    // Hidden and shown again within the claim's frame, it ends shown.
    kit.Frames(20);
    EXPECT_TRUE(PopupDrawn());
}

// A tournament that is no longer listed is not shown: the data are fetched again.
TEST_F(TournamentPopupTest, ATournamentNoLongerListedShowsTheObsoletePopup) {
    AddTournament("listed", false);
    list->OnClickOnStart.Invoke("gone");
    EXPECT_FALSE(popup->visible);
    EXPECT_TRUE(ObsoletePopupShown());
    EXPECT_EQ(popup->OnClickOnNext.Count(), 0u);
    kit.RunFor(3.0);
    EXPECT_TRUE(rules->currentTournaments.empty());
}

// Closing goes back to the list at its stored page (the third of seven
// tournaments' pages holds the seventh alone); the overlay's touch then
// closes the list, not the popup.
TEST_F(TournamentPopupTest, ClosingThePopupGoesBackToTheListAtItsPage) {
    for (int i = 1; i <= 7; ++i) AddTournament(std::to_string(i), false);
    rules->indexCurrentPageSelectionTournaments = 2;
    registry->zoomMapManager->CanPan(true);
    registry->zoomMapManager->CanZoom(true);
    list->OnClickOnStart.Invoke("7");
    EXPECT_TRUE(popup->IsShowing("7"));
    EXPECT_TRUE(list->overlay->IsActiveSelf());
    // The map under the popup neither pans nor zooms.
    EXPECT_FALSE(registry->zoomMapManager->canPan);
    EXPECT_FALSE(registry->zoomMapManager->canZoom);
    EXPECT_TRUE(list->OnClickOnClose.Contains(rules, &TournamentManager::ClosePopupTournament));
    EXPECT_FALSE(list->OnClickOnClose.Contains(rules, &TournamentManager::ClosePopupSelection));

    popup->closeButton->onClick.Invoke();
    kit.Frames(2);
    EXPECT_FALSE(popup->visible);
    EXPECT_FALSE(list->OnClickOnClose.Contains(rules, &TournamentManager::ClosePopupTournament));
    EXPECT_TRUE(list->OnClickOnClose.Contains(rules, &TournamentManager::ClosePopupSelection));
    std::vector<std::string> cards;
    for (eng::SceneObject* card : list->tournamentsContainer->GetChildren()) {
        if (!card->IsDestroyPending()) cards.push_back(card->Name());
    }
    EXPECT_EQ(cards, std::vector<std::string>{"7"});

    // Closed and opened again within one frame, the popup ends shown.
    list->OnClickOnStart.Invoke("7");
    popup->closeButton->onClick.Invoke();
    list->OnClickOnStart.Invoke("6");
    kit.Frames(20);
    EXPECT_TRUE(PopupDrawn());
    EXPECT_TRUE(popup->IsShowing("6"));
}

}  // namespace
}  // namespace tournamentviewstest
