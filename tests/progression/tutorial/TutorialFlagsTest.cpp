/*
 * Checks that the five tutorial-done flags of the manager and their copies in the player's profile
 * agree. A table of member pointers lets one loop treat the flags alike: set the flag, watch its
 * change event, read the stored value back. Setting a flag must raise its event and reach the
 * profile, while InitData must read the profile without raising anything. The fixture has already
 * run InitData once before a test starts.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/progression/tutorial/TutorialFixture.h"

namespace tutorialtest {
namespace {

using jyr::managers::TutorialDoneFlag;
using jyr::managers::TutorialManager;
using P = jyr::managers::PlayerProfilBackupManager;

// A snapshot of the profile's values, with named members so that the flag table can point at them.
struct Stored {
    bool map1, map2, map3, collection, achievement;
};

class TutorialFlagsTest : public TutorialTest {
protected:
    // The profile fills five references in a fixed order that must match this one. Since all are
    // bool, a swap would still compile.
    Stored InProfile() {
        Stored stored{};
        profile.getTutorialsState(stored.map1, stored.map2, stored.map3, stored.collection, stored.achievement);
        return stored;
    }
    // Ties together what belongs to one flag: the manager's value and event, the field of the
    // snapshot, and the setter that writes to the profile without going through the manager.
    struct Flag {
        const char* name;
        TutorialDoneFlag TutorialManager::*flag;
        TutorialManager::OnTutorialStateChanged TutorialManager::*changed;
        bool Stored::*stored;
        void (jyr::managers::PlayerProfilBackupManager::*profileSetter)(bool);
    };
    const std::vector<Flag> flags = {
        {"map 1", &TutorialManager::tutorialMap1IsDone, &TutorialManager::OnTutorialMap1HasChanged, &Stored::map1, &P::UpdateSavedDataTutorialMap1},
        {"map 2", &TutorialManager::tutorialMap2IsDone, &TutorialManager::OnTutorialMap2HasChanged, &Stored::map2, &P::UpdateSavedDataTutorialMap2},
        {"map 3", &TutorialManager::tutorialMap3IsDone, &TutorialManager::OnTutorialMap3HasChanged, &Stored::map3, &P::UpdateSavedDataTutorialMap3},
        {"collection", &TutorialManager::tutorialCollectionIsDone, &TutorialManager::OnTutorialCollectionHasChanged,
         &Stored::collection, &P::UpdateSavedDataTutorialCollection},
        {"achievement", &TutorialManager::tutorialAchievementIsDone,
         &TutorialManager::OnTutorialAchievementHasChanged, &Stored::achievement, &P::UpdateSavedDataTutorialAchievement},
    };
};

TEST_F(TutorialFlagsTest, EachFlagIsStoredInTheProfileOnEverySetAndRepeatedInitDataNeverBindsTwice) {
    tutorial.InitData();
    tutorial.InitData();
    for (const Flag& flag : flags) {
        SCOPED_TRACE(flag.name);
        // InitData has now run three times, once in SetUp and twice here, yet one handler is
        // bound. The check has to come before the test adds its own handler, which would make the
        // count two.
        EXPECT_EQ((tutorial.*flag.changed).Count(), 1u);
        int raised = 0;
        const eng::Connection counting =
            (tutorial.*flag.changed).Add(eng::HandlerKey::Explicit(this), [&](bool) { ++raised; });
        tutorial.*flag.flag = true;
        // Read back from the profile, so it proves that the change was stored and not merely kept
        // in the manager.
        EXPECT_TRUE(InProfile().*flag.stored);
        // Already true: raised and stored again all the same.
        for (const Flag& other : flags) (profile.*other.profileSetter)(false);
        // The profile was just reset behind the manager's back. The true read below can therefore
        // come from this second assignment alone, though the manager's value did not change.
        tutorial.*flag.flag = true;
        // One event for each of the two assignments. An implementation that skips equal values
        // would stop at 1.
        EXPECT_EQ(raised, 2);
        EXPECT_TRUE(InProfile().*flag.stored);
        EXPECT_TRUE(tutorial.*flag.flag);
    }
}

TEST_F(TutorialFlagsTest, InitDataReadsTheFlagsFromTheProfileWithoutWritingThemBack) {
    // Written straight to the profile, so the manager still holds its old values until InitData
    // runs.
    profile.UpdateSavedDataTutorialMap2(true);
    profile.UpdateSavedDataTutorialAchievement(true);
    int raised = 0;
    std::vector<eng::Connection> counting;
    for (const Flag& flag : flags) {
        // The handlers are added before InitData, so a flag loaded by way of its ordinary
        // assignment would be counted.
        counting.push_back((tutorial.*flag.changed).Add(eng::HandlerKey::Explicit(this), [&](bool) { ++raised; }));
    }
    tutorial.InitData();
    EXPECT_EQ(raised, 0);
    // Two flags are true and three false, so a loader that mixed up the fields or gave all flags
    // one value would be noticed.
    EXPECT_FALSE(tutorial.tutorialMap1IsDone);
    EXPECT_TRUE(tutorial.tutorialMap2IsDone);
    EXPECT_FALSE(tutorial.tutorialMap3IsDone);
    EXPECT_FALSE(tutorial.tutorialCollectionIsDone);
    EXPECT_TRUE(tutorial.tutorialAchievementIsDone);
}

TEST_F(TutorialFlagsTest, TheMapTutorialIsDoneOnlyWhenItsThreeFlagsAre) {
    // Runs through all eight combinations, one bit per map. For example, 5 is binary 101: maps 1
    // and 3 are done but map 2 is not, so the result must be false. Only 7 has all three bits set.
    for (int bits = 0; bits < 8; ++bits) {
        tutorial.tutorialMap1IsDone = (bits & 1) != 0;
        tutorial.tutorialMap2IsDone = (bits & 2) != 0;
        tutorial.tutorialMap3IsDone = (bits & 4) != 0;
        EXPECT_EQ(tutorial.IsTutorialMapDone(), bits == 7) << bits;
    }
}

}  // namespace
}  // namespace tutorialtest
