#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runtime/Outcome.h"

namespace marevo::service {

// The read-only content of the service: the version, the assets, the news and
// the tournaments, read once from a JSON seed file whose members have the
// client's record names. Every "${BASE}" in its texts becomes the service's
// own address, so pictures and links can point at the content it serves.
class SeedData {
public:
    using Json = nlohmann::ordered_json;

    // A missing member counts as empty; a file that is not JSON, or members
    // of the wrong kind, fail with the reason.
    eng::Status Load(const std::filesystem::path& file, const std::string& baseUrl);

    const Json& Version() const { return version; }
    const Json& Assets() const { return assets; }
    const Json& News() const { return news; }
    // The tournaments as the client reads them (without their "standings").
    const Json& Tournaments() const { return tournaments; }
    // The players a tournament of the seed ranks beside the real accounts: its
    // "standings", a list of {"username": text, "score": integer}, so that a
    // local service shows a leaderboard with rivals. Empty when it has none.
    struct SeededStanding {
        std::string username;
        std::int64_t score = 0;
    };
    const std::vector<SeededStanding>& SeededStandings(const std::string& tournamentId) const;
    // Null when there is no tournament of that id.
    const Json* FindTournament(const std::string& id) const;
    // True when `mission` is the service id (`id`) or the game's mission id
    // (`name`) of one of the tournament's missions.
    static bool HasMission(const Json& tournament, const std::string& mission);

private:
    Json version = Json{{"major", 0}, {"minor", 2}, {"patch", 0}};
    Json assets = Json::array();
    Json news = Json::array();
    Json tournaments = Json::array();
    std::map<std::string, std::vector<SeededStanding>> standings;
};

// Writes JSON as UTF-8 without blanks; invalid bytes are replaced.
std::string Dump(const SeedData::Json& json);

}  // namespace marevo::service
