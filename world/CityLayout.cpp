/*
 * Turns layout and allowed-platform files into buildings and platform ids. A file is loaded as
 * plain text through the resources and held by a CityLayoutFileRef; the readers parse that text
 * anew on each call and keep no result. Number parsing is strict and shared by both formats, and a
 * bad entry costs that entry alone, with a logged error, while the rest is still read. The field
 * reader at the end lets a scene file name such a file by its path.
 */
#include "world/CityLayout.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "core/log/JLog.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/world3d/EulerAngles.h"

namespace jyr::world {

namespace {

// Returns a view into the same characters, not a copy; text made of blanks alone gives an empty
// view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Empty parts are kept, so "1,,2" gives three parts and an empty text gives one. The parts point
// into the given text, which must outlive them.
std::vector<std::string_view> SplitCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t comma = text.find(',', begin);
        parts.push_back(text.substr(begin, comma == std::string_view::npos ? std::string_view::npos : comma - begin));
        if (comma == std::string_view::npos) return parts;
        begin = comma + 1;
    }
}

// from_chars never looks at the process locale, so "1.5" reads the same under
// a comma-decimal one.
bool ParseFloat(std::string_view text, float& out) {
    text = Trim(text);
    // from_chars does not accept a leading plus sign, so it is dropped first; a lone "+" is then
    // empty and refused.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text has to be used up, so "1.5m" is refused and not read as 1.5.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

eng::Outcome<std::shared_ptr<CityLayoutText>> CityLayoutText::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return eng::Outcome<std::shared_ptr<CityLayoutText>>::Failure("cannot open " + file.string());
    std::ostringstream content;
    content << in.rdbuf();
    auto loaded = std::make_shared<CityLayoutText>();
    loaded->text = content.str();
    return eng::Outcome<std::shared_ptr<CityLayoutText>>::Success(std::move(loaded));
}

// "cityGeneration/XML/D_01_OldTown" gives "D_01_OldTown"; a path without a slash is returned
// whole.
std::string CityLayoutFileRef::Name() const {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

CityLayoutFileRef CityLayout::LoadPath(const std::string& path) {
    CityLayoutFileRef file;
    file.asset = eng::Runtime::Get().GetResources().Load<CityLayoutText>(path);
    // The path is stored just for a loaded asset, so a failed load gives a reference with both
    // members empty.
    if (file.asset) file.path = path;
    return file;
}

CityLayoutFileRef CityLayout::LoadXml(const std::string& name) { return LoadPath(XML_FOLDER + name); }

CityLayoutFileRef CityLayout::LoadCsv(const std::string& name) { return LoadPath(CSV_FOLDER + name); }

// The value in out counts only when the result is true: "12abc" returns false but has already
// written 12. "1.5" and numbers too large for an int are refused too.
bool CityLayout::ParseInteger(std::string_view text, int& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool CityLayout::ParseTriple(std::string_view text, glm::vec3& out, std::string& badToken) {
    // Holds the characters that the parts below point into, so it has to stay alive and unchanged
    // until the loop ends.
    std::string stripped;
    for (char c : text) {
        if (c != '(' && c != ')') stripped += c;
    }
    const std::vector<std::string_view> parts = SplitCommas(stripped);
    glm::vec3 values(0.0f);
    for (int i = 0; i < 3; ++i) {
        // With too few parts, as in "(1, 2)", no single token is to blame, so the whole text is
        // reported.
        if (static_cast<std::size_t>(i) >= parts.size()) {
            badToken = std::string(Trim(text));
            return false;
        }
        if (!ParseFloat(parts[static_cast<std::size_t>(i)], values[i])) {
            badToken = std::string(Trim(parts[static_cast<std::size_t>(i)]));
            return false;
        }
    }
    // Written once all three numbers have parsed, so a failure leaves the caller's vector as it
    // was.
    out = values;
    return true;
}

std::vector<Building> CityLayout::ReadBuildings(std::string_view xml, const std::string& source) {
    std::vector<Building> buildings;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        utils::JLog::Error(source + ": not a layout file (" + parsed.description() + ")");
        return buildings;
    }
    std::size_t index = 0;
    for (const pugi::xpath_node& found : document.select_nodes("//Building")) {
        // Counts from 1 and includes skipped buildings, so the number in a message is the
        // element's place in the document.
        ++index;
        const pugi::xml_node element = found.node();
        Building building;
        std::string badToken;
        const auto skip = [&](const std::string& token) {
            utils::JLog::Error(source + ": '" + token + "' is not a number; building " + std::to_string(index) +
                               " (ID '" + std::string(Trim(element.child_value("ID"))) + "') is skipped");
        };
        // child_value gives an empty string for a missing element, so a building without a
        // PlatformID fails here and is reported with an empty token.
        if (!ParseInteger(element.child_value("PlatformID"), building.platformID)) {
            skip(std::string(Trim(element.child_value("PlatformID"))));
            continue;
        }
        if (!ParseInteger(element.child_value("ID"), building.ID)) {
            skip(std::string(Trim(element.child_value("ID"))));
            continue;
        }
        // The type is not checked against any list. A missing element replaces the default "none"
        // with an empty string.
        building.type = std::string(Trim(element.child_value("Type")));
        glm::vec3 position(0.0f);
        if (!ParseTriple(element.child_value("Position"), position, badToken)) {
            skip(badToken);
            continue;
        }
        glm::vec3 euler(0.0f);
        if (!ParseTriple(element.child_value("Orientation"), euler, badToken)) {
            skip(badToken);
            continue;
        }
        // "(1, 0, 2.5)" in the file becomes (10, 0, 25). The orientation is not scaled.
        building.position = position * POSITION_SCALE;
        building.orientation = eng::QuaternionFromEuler(euler);
        // Reached after every number has parsed, so no half-read building enters the list.
        buildings.push_back(std::move(building));
    }
    return buildings;
}

std::vector<Building> CityLayout::ReadBuildings(const CityLayoutFileRef& file) {
    if (!file) return {};
    return ReadBuildings(file.asset->text, file.path);
}

std::vector<int> CityLayout::ReadAllowedPlatforms(std::string_view csv, const std::string& source) {
    std::vector<int> ids;
    std::string joined(csv);
    // A file written one id a line reads like one written on one line.
    for (char& c : joined) {
        // A Windows line end becomes two commas, and the blank part between them is dropped below:
        // "12,15" and "18" on two lines give 12, 15 and 18.
        if (c == '\n' || c == '\r') c = ',';
    }
    for (std::string_view part : SplitCommas(joined)) {
        if (Trim(part).empty()) continue;
        int id = 0;
        if (!ParseInteger(part, id)) {
            utils::JLog::Error(source + ": '" + std::string(Trim(part)) + "' is not a platform id; it is skipped");
            continue;
        }
        // File order and repeated ids are kept.
        ids.push_back(id);
    }
    return ids;
}

std::vector<int> CityLayout::ReadAllowedPlatforms(const CityLayoutFileRef& file) {
    if (!file) return {};
    return ReadAllowedPlatforms(file.asset->text, file.path);
}

}  // namespace jyr::world

namespace eng {

void FieldTraits<jyr::world::CityLayoutFileRef>::Read(const pugi::xml_node& node, jyr::world::CityLayoutFileRef& out,
                                                       FieldReadContext& context) {
    const std::string path(detail::Trimmed(detail::TextOf(node)));
    // Cleared before anything can fail, so an empty or unloadable field does not leave an earlier
    // file in place.
    out.Clear();
    if (path.empty()) return;
    out = jyr::world::CityLayout::LoadPath(path);
    if (!out) context.Fail("no city layout file '" + path + "'");
}

}  // namespace eng
