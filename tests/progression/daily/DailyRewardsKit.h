#pragma once

#include <cstdint>
#include <string>

#include "backend/BackendManager.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "mission/RewardsPhaseManager.h"
#include "progression/DailyRewardsManager.h"
#include "progression/DailyRewardsView.h"
#include "progression/TutorialManager.h"
#include "tests/kit/DataTestKit.h"
#include "tests/kit/MarevoFixture.h"
#include "tests/kit/SampleContent.h"

namespace dailytest {

using jyr::managers::DailyRewardsManager;
using jyr::views::DailyRewardsView;

inline std::int64_t At(const eng::LocalDateTime& moment) { return moment.SecondsSince1970(); }

// The shipped game booted with its views bound, the sample game data, a fresh
// player profile in game mode with the map tutorials done, the rewards phase
// and the daily rewards set up as a launch sets them up. The local clock
// reads 2024-03-10 15:00.
class DailyRewardsFixture : public testing_support::MarevoFixture {
protected:
    static inline const eng::LocalDateTime NOW{2024, 3, 10, 15, 0, 0, 0};
    static inline const eng::LocalDateTime TODAY{2024, 3, 10, 0, 0, 0, 0};
    static inline const eng::LocalDateTime YESTERDAY{2024, 3, 9, 0, 0, 0, 0};

    // The sample game data, with or without its miscellaneous data (which holds the five lists).
    virtual bool WithMiscData() const { return true; }

    void SetUp() override {
        registry = BootShippedGame();
        ASSERT_NE(registry, nullptr);
        views = jyr::managers::GlobalViewsManager::Instance();
        ASSERT_NE(views, nullptr);
        view = views->dailyRewardsView.Get();
        ASSERT_NE(view, nullptr);
        uiRoot = views->GetSceneObjectHierarchyFromUIScene()->GetRootSceneObject();
        ASSERT_NE(uiRoot, nullptr);
        kit.Clock().Set(NOW);
        if (WithMiscData()) {
            datatest::LoadSampleGameData(*registry->dataManager);
        } else {
            LoadSampleGameDataWithoutMisc(*registry->dataManager);
        }
        profile().CreateProfilPlayer(nullptr, false);
        ASSERT_TRUE(profile().IsPlayerProfilBackupExist());
        registry->backendManager->SetGameInGameMode();
        SetMapTutorialsDone(true, true, true);
        // The start-up's fade has gone by the time the player sees the mission list.
        if (eng::SceneObject* fading = Find("Canvas/UI/Fading")) fading->SetActive(false);
        registry->rewardsPhaseManager->InitData();
        daily().InitData();
    }

    static void LoadSampleGameDataWithoutMisc(jyr::managers::DataManager& data) {
        using jyr::managers::DataManager;
        const auto game = datatest::SourceDir() / "content" / "Game";
        EXPECT_TRUE(data.SetData_Cards(datatest::ReadFileBytes(game / "Cards.xml")));
        EXPECT_TRUE(data.SetData_LocUIGame(datatest::ReadFileBytes(game / "English" / "UIGame_English.xml")));
    }

    DailyRewardsManager& daily() { return *registry->dailyRewardsManager; }
    jyr::managers::PlayerProfilBackupManager& profile() { return *registry->playerProfilBackupManager; }

    void SetMapTutorialsDone(bool first, bool second, bool third) {
        jyr::managers::TutorialManager& tutorial = *registry->tutorialManager;
        tutorial.tutorialMap1IsDone = first;
        tutorial.tutorialMap2IsDone = second;
        tutorial.tutorialMap3IsDone = third;
    }

    // The profile as a claim of that day index at that moment leaves it.
    void SetLastClaim(int index, std::int64_t seconds) {
        profile().UpdateSavedDailyReward_DayNumber(index);
        profile().UpdateSavedDailyReward_TimeLastUpdateInSeconds(static_cast<int>(seconds));
    }

    eng::SceneObject* Find(const std::string& path) { return uiRoot->FindChild(path); }
    eng::Animator& PopupAnimator() { return *view->popupAnimator; }
    static std::string StateOf(eng::Animator& animator) { return animator.GetCurrentAnimatorStateInfo(0).ShortName(); }
    std::string DayState(int day) { return StateOf(*view->daysAnimator[static_cast<std::size_t>(day)]); }
    std::string DayPath(int dayNumber) { return DailyRewardsView::DAY_PREFIX + std::to_string(dayNumber); }

    bool Logged(const std::string& text) {
        for (const std::string& line : kit.Log().Texts(jyr::utils::LogCategory::ERROR)) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    jyr::managers::GlobalManager* registry = nullptr;
    jyr::managers::GlobalViewsManager* views = nullptr;
    DailyRewardsView* view = nullptr;
    eng::SceneObject* uiRoot = nullptr;
};

}  // namespace dailytest
