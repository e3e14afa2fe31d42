// Tournaments from the seed file, the players' scores and the rankings.
#include <algorithm>
#include <charconv>
#include <limits>

#include "service/AnswerText.h"
#include "service/ServiceCodes.h"
#include "service/ServiceContext.h"
#include "service/UploadEnvelope.h"

namespace marevo::service {

namespace {

using Json = SeedData::Json;

// Caps the list of leaders only. A player in 12th place still gets position 12, though the list
// ends at the 10th.
constexpr std::size_t LEADERBOARD_ROWS = 10;

// An absent or empty "tournament" asks for all of them; an id that is not found is refused rather
// than answered with an empty list.
ServiceAnswer GetTournaments(ServiceContext& ctx, const ServiceRequest& r) {
    ServiceAnswer refusal;
    if (!CheckLogin(r, ctx, refusal)) return refusal;
    const std::string* id = r.query.Find("tournament");
    if (id && !id->empty()) {
        const Json* tournament = ctx.seed.FindTournament(*id);
        if (!tournament) return Plain(codes::TOURNAMENT_INVALID);
        // Wrapped in an array, so that one tournament reaches the client in the same shape as the
        // full list.
        return AnswerText(codes::OK).Json("tournament", Dump(Json::array({*tournament}))).Done();
    }
    return AnswerText(codes::OK).Json("tournament", Dump(ctx.seed.Tournaments())).Done();
}

// The checks run in the order login, tournament, mission, envelope, score, and the first to fail
// decides the code. Nothing is stored before all have passed.
ServiceAnswer SetTournaments(ServiceContext& ctx, const ServiceRequest& r) {
    ServiceAnswer refusal;
    std::optional<int> id = CheckLogin(r, ctx, refusal);
    if (!id) return refusal;
    const std::string tournamentId = r.query.Get("tournament");
    const std::string mission = r.query.Get("mission");
    const Json* tournament = ctx.seed.FindTournament(tournamentId);
    if (!tournament) return Plain(codes::TOURNAMENT_INVALID);
    if (!SeedData::HasMission(*tournament, mission)) return Plain(codes::MISSION_INVALID);
    OpenedEnvelope envelope = OpenEnvelope(r.form, ctx.settings.securityKey);
    if (envelope.code != codes::OK) return Plain(envelope.code);
    // With exceptions off, malformed JSON gives a discarded value, which is_object() refuses
    // below.
    Json payload = Json::parse(envelope.payload, nullptr, false);
    if (!payload.is_object() || !payload.contains("score") || !payload["score"].is_number_integer()) {
        return Plain(codes::SYSTEM_ERROR);
    }
    // Read as 64 bits so that 3000000000 is seen to be out of range rather than wrapped into a
    // valid 32-bit score.
    std::int64_t score = payload["score"].get<std::int64_t>();
    if (score < std::numeric_limits<std::int32_t>::min() || score > std::numeric_limits<std::int32_t>::max()) {
        return Plain(codes::SYSTEM_ERROR);
    }
    return Plain(ctx.records.PutScore(*id, tournamentId, mission, score, ctx.clock()) ? codes::OK : codes::SYSTEM_ERROR);
}

// Every player of a tournament is ranked in the tournament's first division
// (0 when it names none), by the sum of their best mission scores; the
// seed's rivals of the tournament are ranked with them. A player who sent no
// score of the tournament has no place in it: the rank has no position.
Json RankOf(ServiceContext& ctx, const Json& tournament, int accountId) {
    int division = 0;
    if (tournament.contains("divisions") && tournament["divisions"].is_array() && !tournament["divisions"].empty()) {
        const Json& first = tournament["divisions"][0];
        if (first.is_object() && first.contains("type") && first["type"].is_number_integer()) {
            division = first["type"].get<int>();
        }
    }
    const std::string tournamentId = tournament["id"].get<std::string>();
    std::vector<RecordStore::Standing> standings = ctx.records.Standings(tournamentId);
    // Account id 0 is none of the accounts: the rivals never take a player's place.
    for (const SeedData::SeededStanding& rival : ctx.seed.SeededStandings(tournamentId)) {
        standings.push_back({0, rival.username, rival.score});
    }
    // Highest score first, ties by username in byte order. Entries equal in both keep the order
    // they were added in, players before rivals.
    std::stable_sort(standings.begin(), standings.end(), [](const auto& a, const auto& b) {
        return a.score != b.score ? a.score > b.score : a.username < b.username;
    });
    // Stays null unless the player turns up in the standings; the null check below then leaves
    // "position" out.
    Json position;
    Json ranking = Json::array();
    // Walks the whole list, not just the leaders, since the player may stand anywhere in it.
    for (std::size_t i = 0; i < standings.size(); ++i) {
        if (standings[i].accountId == accountId) {
            // Places count from 1 and are not shared: scores 90, 90, 70 give positions 1, 2, 3.
            position = {{"score", standings[i].score}, {"division", division}, {"ladder", 0}, {"position", i + 1}};
        }
        if (i < LEADERBOARD_ROWS) {
            ranking.push_back(Json{{"username", standings[i].username}, {"score", standings[i].score}});
        }
    }
    Json rank = {{"tournament", tournament["id"]}};
    if (!position.is_null()) rank["position"] = position;
    rank["leader"] = Json::array({Json{{"division", division}, {"ladder", 0}, {"ranking", ranking}}});
    return rank;
}

// Ranks the caller in every seeded tournament, with the standings fetched and sorted anew for each
// on every request.
ServiceAnswer GetRanking(ServiceContext& ctx, const ServiceRequest& r) {
    ServiceAnswer refusal;
    std::optional<int> id = CheckLogin(r, ctx, refusal);
    if (!id) return refusal;
    Json ranks = Json::array();
    for (const Json& tournament : ctx.seed.Tournaments()) {
        ranks.push_back(RankOf(ctx, tournament, *id));
    }
    return AnswerText(codes::OK).Json("rank", Dump(ranks)).Done();
}

}  // namespace

void AddTournamentServices(ServiceTable& table, ServiceContext& ctx) {
    // The handlers hold a reference to the context, so it must outlive the table.
    table["getTournaments"] = [&ctx](const ServiceRequest& r) { return GetTournaments(ctx, r); };
    table["setTournaments"] = [&ctx](const ServiceRequest& r) { return SetTournaments(ctx, r); };
    table["getRanking"] = [&ctx](const ServiceRequest& r) { return GetRanking(ctx, r); };
}

}  // namespace marevo::service
