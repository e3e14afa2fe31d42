/*
 * Support for tests of game data: locating and reading files, composing XML documents from short
 * pieces, and giving each test fresh preferences and a captured log. The document builders join
 * strings without escaping, so the pieces passed in must already be valid XML.
 */
#include "tests/kit/DataTestKit.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>

#include "core/log/JLog.h"

namespace datatest {

// The environment variable wins; without it the tests must be started from the source directory.
std::filesystem::path SourceDir() {
    const char* fromEnvironment = std::getenv("MAREVO_SOURCE_DIR");
    return fromEnvironment != nullptr ? std::filesystem::path(fromEnvironment) : std::filesystem::current_path();
}

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // An unreadable file fails the test but does not stop it: the caller gets an empty vector.
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string DataDocument(std::string_view root, std::string_view body, std::string_view rootAttributes) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<";
    text += root;
    text += " xmlns=\"urn:marevo:game-data\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    // The space is added only along with attributes, which are written as given after the two
    // namespace declarations.
    if (!rootAttributes.empty()) {
        text += " ";
        text += rootAttributes;
    }
    text += ">";
    text += body;
    text += "</";
    text += root;
    text += ">";
    return text;
}

std::string LocalisationDocument(const std::vector<LocEntry>& entries) {
    // Group by kind then object, keeping first-seen order; duplicates are written as given.
    std::string text =
        "<m:LocalizableContentContainer xmlns:m=\"urn:marevo:game-data\"><m:localizationDico>";
    std::vector<std::string> kinds;
    // A map iterates in key order, so the order of first appearance is kept separately in the
    // vectors. Entries of kinds B, A, B come out as B with two entries, then A.
    std::map<std::string, std::vector<std::string>> objectsByKind;
    std::map<std::pair<std::string, std::string>, std::vector<const LocEntry*>> entriesByObject;
    for (const LocEntry& entry : entries) {
        // Must come before the lookup on the next line, because operator[] creates the key and the
        // kind would then look already seen.
        if (!objectsByKind.count(entry.kind)) kinds.push_back(entry.kind);
        auto& objects = objectsByKind[entry.kind];
        if (std::find(objects.begin(), objects.end(), entry.objectId) == objects.end()) {
            objects.push_back(entry.objectId);
        }
        // Holds pointers into the caller's vector, which stays alive and unchanged for the whole
        // call.
        entriesByObject[{entry.kind, entry.objectId}].push_back(&entry);
    }
    for (const std::string& kind : kinds) {
        text += "<item><key><string>" + kind + "</string></key><value><dictionary>";
        for (const std::string& object : objectsByKind[kind]) {
            text += "<item><key><string>" + object + "</string></key><value><dictionary>";
            for (const LocEntry* entry : entriesByObject[{kind, object}]) {
                text += "<item><key><string>" + entry->property + "</string></key><value><string>" + entry->text +
                        "</string></value></item>";
            }
            text += "</dictionary></value></item>";
        }
        text += "</dictionary></value></item>";
    }
    text += "</m:localizationDico></m:LocalizableContentContainer>";
    return text;
}

void DataTest::SetUp() {
    jyr::utils::JLog::Reset();
    eng::PlayerPrefs::Reset();
    eng::PlayerPrefs::Open(dir / "preferences");
    // The capture starts after the log has been reset, and TearDown drops it before resetting the
    // log again, so it lives within a single log state.
    log = std::make_unique<kit::LogCapture>();
}

void DataTest::TearDown() {
    log.reset();
    eng::PlayerPrefs::Reset();
    jyr::utils::JLog::Reset();
}

}  // namespace datatest
