/*
 * Tests the key and value store kept in a preferences file, and the choice of data and
 * configuration folders. The store works in memory between Open and Save, so the tests that check
 * persistence save, reset and open the same path again. Both PlayerPrefs and Paths are static, and
 * the paths test also changes process-wide environment variables, which it unsets before it ends.
 */
#include "engine/platform/PlayerPrefs.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/platform/Paths.h"
#include "tests/kit/TempDir.h"

namespace {

using eng::PlayerPrefs;

class PlayerPrefsTest : public testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Reset();
        PlayerPrefs::Open(dir / "preferences");
    }
    void TearDown() override { PlayerPrefs::Reset(); }

    // Reads in binary mode so that line endings are compared exactly as stored. A file that cannot
    // be opened also yields an empty string.
    std::string FileText() const {
        std::ifstream in(dir / "preferences", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    kit::TempDir dir;
};

TEST_F(PlayerPrefsTest, AbsentKeyIsDistinctFromEmptyValue) {
    PlayerPrefs::SetString("empty", "");
    EXPECT_EQ(PlayerPrefs::GetString("never"), std::nullopt);
    EXPECT_FALSE(PlayerPrefs::HasKey("never"));
    EXPECT_EQ(PlayerPrefs::GetString("empty"), std::optional<std::string>(""));
    EXPECT_EQ(PlayerPrefs::GetString("never", "fallback"), "fallback");
}

TEST_F(PlayerPrefsTest, ValuesSurviveReopeningIncludingAwkwardCharacters) {
    // These entries contain what could break a file of key=value lines: line breaks, an equals
    // sign in the key and in the value, a backslash, an empty value and non-ASCII letters.
    const std::vector<std::pair<std::string, std::string>> entries{
        {"username", "ada@example.org"},
        {"empty", ""},
        {"multi", "line one\nline two\r\n"},
        {"a=b", "c=d\\e"},
        {"texte", "déjà vu"},
    };
    for (const auto& [key, value] : entries) PlayerPrefs::SetString(key, value);
    ASSERT_TRUE(PlayerPrefs::Save());

    // Dropping the values held in memory makes the checks below depend on what Save wrote.
    PlayerPrefs::Reset();
    PlayerPrefs::Open(dir / "preferences");
    for (const auto& [key, value] : entries) EXPECT_EQ(PlayerPrefs::GetString(key), value) << key;
}

TEST_F(PlayerPrefsTest, DeletedKeysAreGoneAfterSave) {
    PlayerPrefs::SetString("a", "1");
    PlayerPrefs::SetString("b", "2");
    PlayerPrefs::DeleteKey("a");
    // Deleting an unknown key is harmless and leaves no trace in the file.
    PlayerPrefs::DeleteKey("not there");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(FileText(), "b=2\n");

    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(FileText(), "");
}

// A crash between writing the new file and renaming it leaves a stray
// temporary file; the store on disk is still the previous, whole one.
TEST_F(PlayerPrefsTest, InterruptedSaveLeavesTheOldFileIntact) {
    PlayerPrefs::SetString("language", "1");
    ASSERT_TRUE(PlayerPrefs::Save());
    {
        std::ofstream stray(dir / "preferences.tmp.999999", std::ios::binary);
        stray << "language=half writ";
    }
    PlayerPrefs::Reset();
    PlayerPrefs::Open(dir / "preferences");
    EXPECT_EQ(PlayerPrefs::GetString("language"), "1");
}

TEST_F(PlayerPrefsTest, SaveIntoAnUnwritableFolderFailsAndKeepsMemory) {
    // The parent name is then taken by a plain file, so no folder can exist there and Save has to
    // fail. The value set afterwards must still be readable from memory.
    PlayerPrefs::Open(dir / "file-not-folder" / "preferences");
    { std::ofstream blocker(dir / "file-not-folder"); }
    PlayerPrefs::SetString("k", "v");
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetString("k"), "v");
}

TEST(PathsTest, CommandLineWinsOverEnvironmentAndLeavesOtherArguments) {
    eng::Paths::Reset();
    setenv("MAREVO_DATA_DIR", "/from/env", 1);
    EXPECT_EQ(eng::Paths::PersistentDataPath(), "/from/env");

    // Both spellings are taken, a separate value and one joined by an equals sign. The options
    // used are removed together with their values, and the rest keeps its order.
    auto rest = eng::Paths::TakeCommandLine({"--frames", "3", "--data-dir", "/from/cli", "--config-dir=/cfg"});
    EXPECT_EQ(rest, (std::vector<std::string>{"--frames", "3"}));
    EXPECT_EQ(eng::Paths::PersistentDataPath(), "/from/cli");
    EXPECT_EQ(eng::Paths::ConfigurationPath(), "/cfg");

    // The command line folder would still win without this reset, and the variable has to go too
    // before XDG_DATA_HOME is consulted. That one gets "/marevo" appended, while MAREVO_DATA_DIR
    // is used as it is.
    eng::Paths::Reset();
    unsetenv("MAREVO_DATA_DIR");
    setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(eng::Paths::PersistentDataPath(), "/xdg/marevo");
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
