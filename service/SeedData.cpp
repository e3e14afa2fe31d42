/*
 * Reads the seed JSON, checks it and holds it for lookups. Load works on local copies and fills
 * the members only after its checks have passed, so a refused file leaves the earlier content as
 * it was. The standings are moved out of the tournaments into a map keyed by tournament id. The
 * lookups rely on what Load has checked and hand out references and pointers into the members,
 * which a later Load would replace.
 */
#include "service/SeedData.h"

#include <fstream>
#include <sstream>

namespace marevo::service {

namespace {

// Works in place and goes down through lists and objects; the names of object members stay as they
// are. baseUrl must not contain the marker itself: each search starts again at the beginning of
// the text and would find it forever.
void ReplaceBase(SeedData::Json& json, const std::string& baseUrl) {
    if (json.is_string()) {
        std::string text = json.get<std::string>();
        for (std::size_t at; (at = text.find("${BASE}")) != std::string::npos;) {
            // 7 is the length of the marker: with the base "B", "${BASE}/a.png" becomes "B/a.png".
            text.replace(at, 7, baseUrl);
        }
        json = text;
    } else if (json.is_structured()) {
        for (auto& item : json) ReplaceBase(item, baseUrl);
    }
}

}  // namespace

std::string Dump(const SeedData::Json& json) {
    // The library's default handling throws on invalid UTF-8; replacing lets any text be written.
    return json.dump(-1, ' ', false, SeedData::Json::error_handler_t::replace);
}

eng::Status SeedData::Load(const std::filesystem::path& file, const std::string& baseUrl) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return eng::Status::Failure("cannot read the seed file " + file.string());
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns a syntax error into a discarded value instead of an exception.
    Json root = Json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return eng::Status::Failure("the seed file " + file.string() + " is not a JSON object");
    }
    ReplaceBase(root, baseUrl);
    for (const char* list : {"assets", "news", "tournaments"}) {
        if (root.contains(list) && !root[list].is_array()) {
            return eng::Status::Failure(std::string("the seed file's \"") + list + "\" is not a list");
        }
    }
    if (root.contains("version") && !root["version"].is_object()) {
        return eng::Status::Failure("the seed file's \"version\" is not an object");
    }
    std::map<std::string, std::vector<SeededStanding>> seeded;
    Json listed = root.value("tournaments", Json::array());
    for (auto& t : listed) {
        if (!t.is_object() || !t.contains("id") || !t["id"].is_string()) {
            return eng::Status::Failure("every tournament of the seed file needs a text \"id\"");
        }
        if (!t.contains("standings")) continue;
        const std::string id = t["id"].get<std::string>();
        if (!t["standings"].is_array()) {
            return eng::Status::Failure("the \"standings\" of tournament " + id + " are not a list");
        }
        for (const auto& s : t["standings"]) {
            if (!s.is_object() || !s.contains("username") || !s["username"].is_string() || !s.contains("score") ||
                !s["score"].is_number_integer()) {
                return eng::Status::Failure("every standing of tournament " + id +
                                            " needs a text \"username\" and a whole \"score\"");
            }
            // Tournaments that share an id add to the same list.
            seeded[id].push_back({s["username"].get<std::string>(), s["score"].get<std::int64_t>()});
        }
        // The client has no such member: the standings only join the rankings.
        t.erase("standings");
    }
    // Without a "version" the member keeps its value, which is 0.2.0 before the first Load.
    if (root.contains("version")) version = root["version"];
    assets = root.value("assets", Json::array());
    news = root.value("news", Json::array());
    tournaments = std::move(listed);
    standings = std::move(seeded);
    return eng::Status::Success();
}

const SeedData::Json* SeedData::FindTournament(const std::string& id) const {
    for (const auto& t : tournaments) {
        // Load has made sure that each entry is an object with a text "id". Of a repeated id the
        // first entry is found.
        if (t["id"] == id) return &t;
    }
    return nullptr;
}

const std::vector<SeedData::SeededStanding>& SeedData::SeededStandings(const std::string& tournamentId) const {
    // A reference is returned, so the empty list has to outlive the call.
    static const std::vector<SeededStanding> none;
    auto found = standings.find(tournamentId);
    return found == standings.end() ? none : found->second;
}

bool SeedData::HasMission(const Json& tournament, const std::string& mission) {
    if (!tournament.contains("missions") || !tournament["missions"].is_array()) return false;
    for (const auto& m : tournament["missions"]) {
        if (!m.is_object()) continue;
        // Only a text member can match: a mission whose "id" is the number 7 is not found by "7".
        if ((m.contains("id") && m["id"] == mission) || (m.contains("name") && m["name"] == mission)) return true;
    }
    return false;
}

}  // namespace marevo::service
