/*
 * Checks where saved player values end up: ordinary keys go to the preference file at once, the
 * password to the credential store instead. The tests save and delete through the shared manager,
 * then read back through the manager, the raw file text, the store and the log. Set-up creates the
 * main root before it asks for the instance, and stops the test if there is none.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/CredentialStore.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/kit/MarevoFixture.h"

namespace {

using jyr::utils::PlayerPreferencesManager;

class PlayerPreferencesManagerTest : public testing_support::MarevoFixture {
protected:
    void SetUp() override {
        CreateMainRoot();
        prefs = PlayerPreferencesManager::Instance();
        ASSERT_NE(prefs, nullptr);
    }

    // Reads the file from disk afresh on each call, so a value held only in memory does not show
    // up. A file that cannot be opened gives an empty text.
    std::string PreferenceFile() const {
        std::ifstream in(eng::PlayerPrefs::FilePath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    PlayerPreferencesManager* prefs = nullptr;
};

TEST_F(PlayerPreferencesManagerTest, AnAbsentKeyIsNotAnEmptyValue) {
    EXPECT_EQ(prefs->GetPrefValue("language"), std::nullopt);
    prefs->SavePrefs("language", "");
    EXPECT_EQ(prefs->GetPrefValue("language"), "");
    prefs->SavePrefs("language", "3");
    // Written at once: the file holds the value before anything else happens.
    EXPECT_NE(PreferenceFile().find("language=3"), std::string::npos);
    prefs->DeletePrefs("language");
    EXPECT_EQ(prefs->GetPrefValue("language"), std::nullopt);
}

TEST_F(PlayerPreferencesManagerTest, ThePasswordGoesToTheCredentialStoreOnly) {
    prefs->SavePrefs("username", "agent@example.com");
    prefs->SavePrefs("password", "s3cret-Pa55");

    EXPECT_EQ(prefs->GetPrefValue("password"), "s3cret-Pa55");
    EXPECT_EQ(eng::Credentials::Store().Get("password"), "s3cret-Pa55");
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("password"));
    const std::string file = PreferenceFile();
    // The user name must be present first: it proves the text was really read, so the absence of
    // the password below means something.
    EXPECT_NE(file.find("agent@example.com"), std::string::npos);
    EXPECT_EQ(file.find("s3cret-Pa55"), std::string::npos);
    EXPECT_FALSE(kit.Log().Contains("s3cret-Pa55"));

    // One call has to clear both places, the file and the credential store.
    prefs->DeleteLoginPrefs();
    EXPECT_EQ(prefs->GetPrefValue("username"), std::nullopt);
    EXPECT_EQ(prefs->GetPrefValue("password"), std::nullopt);
    EXPECT_EQ(eng::Credentials::Store().Get("password"), std::nullopt);
    EXPECT_EQ(PreferenceFile().find("agent@example.com"), std::string::npos);
}

TEST_F(PlayerPreferencesManagerTest, DeleteAllForgetsEveryKeyAndThePassword) {
    prefs->SavePrefs("VANDREL_UID", "42");
    prefs->SavePrefs("password", "pw");
    prefs->DeleteAllPrefs();
    EXPECT_EQ(prefs->GetPrefValue("VANDREL_UID"), std::nullopt);
    EXPECT_EQ(prefs->GetPrefValue("password"), std::nullopt);
}

TEST_F(PlayerPreferencesManagerTest, TheFirstComponentStaysTheInstance) {
    eng::SceneObject& other = eng::CreateObject("Other");
    // A later component must not replace the instance, because callers may already hold the first
    // pointer.
    other.AddComponent<PlayerPreferencesManager>();
    EXPECT_EQ(PlayerPreferencesManager::Instance(), prefs);
}

}  // namespace
