// Turning a page of the mission list on the shipped user-interface scene:
// the page frame, ten mission buttons from their template with their
// reward icons, and the frames that complete them; and the mission popup
// filled with seven videos.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/managers/ComponentTypes.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SceneManager.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "engine/Engine.h"
#include "engine/runtime/Runtime.h"
#include "mission_screens/MissionPopupView.h"
#include "mission_screens/MissionSelectionPopupView.h"

namespace {

using jyr::managers::ESceneLoadMode;
using jyr::managers::ESceneType;
using jyr::managers::GlobalManager;
using jyr::managers::GlobalViewsManager;
using jyr::managers::RewardType;

const std::vector<RewardType> KINDS = {RewardType::Gift, RewardType::BusinessHour, RewardType::BonusCard};

// Builds the whole interface for one benchmark and takes it down afterwards, so each benchmark
// function starts from a newly loaded scene.
struct LoadedInterface {
    // As a member it is constructed before the constructor body runs and destroyed after the
    // destructor body, so the managers are reset while the runtime still exists.
    eng::Runtime runtime{eng::Runtime::Settings{MAREVO_ASSETS_DIR}};
    GlobalManager* registry = nullptr;
    GlobalViewsManager* views = nullptr;

    LoadedInterface() {
        eng::InstallModules(runtime);
        jyr::managers::RegisterMarevoComponents();
        eng::CreateObject("MainRoot").AddComponent<jyr::utils::PlayerPreferencesManager>();
        registry = GlobalManager::Instance();
        views = GlobalViewsManager::Instance();
        registry->sceneManager->LoadScene("UIScene_Mobile", ESceneType::UIScene, ESceneLoadMode::Additive);
        // Loading advances with the frames. The loop stops as soon as no scene is pending and
        // gives up after 100 frames, which is 1.6 s of game time.
        for (int frame = 0; frame < 100 && registry->sceneManager->scenesInLoading > 0; ++frame) runtime.Tick(0.016f);
        // Has to follow the loading, since the views it binds belong to the loaded scene. The
        // benchmarks dereference the bound pointers without a further check.
        views->BindViews();
    }
    ~LoadedInterface() {
        GlobalManager::Reset();
        GlobalViewsManager::Reset();
        eng::ResetModules();
    }
};

void BM_MissionListPageOfTen(benchmark::State& state) {
    LoadedInterface loaded;
    jyr::views::MissionSelectionPopupView& list = *loaded.views->missionSelectionPopupView;
    int page = 0;
    for (auto _ : state) {
        // The page runs 0, 1, 2 and back to 0, so each iteration shows a different page from the
        // one before.
        list.InitPopup(page, 3);
        // Adds Mission4 to Mission13 with varied values: the third argument goes from 0 to 90, the
        // fourth cycles through 0 to 3, and the last is true for the first six.
        for (int i = 0; i < 10; ++i) list.AddMission("Mission" + std::to_string(4 + i), i * 10, i % 4, KINDS, i < 6);
        loaded.runtime.Tick(0.016f);  // the buttons are completed at the end of this frame
        loaded.runtime.Tick(0.016f);  // their icons one frame later
        page = (page + 1) % 3;
    }
}
BENCHMARK(BM_MissionListPageOfTen)->Unit(benchmark::kMicrosecond);

void BM_MissionPopupWithSevenVideos(benchmark::State& state) {
    LoadedInterface loaded;
    jyr::views::MissionPopupView& popup = *loaded.views->missionPopupView;
    const std::vector<std::string> videos = {"V1", "V2", "V3", "V4", "V5", "V6", "V7"};
    for (auto _ : state) {
        // The arguments are the same in each iteration, so after the first one the popup is
        // refilled while it already holds seven videos.
        popup.ShowPopup("Mission4", {"Pitch", ""}, "2", 4, {"Stay", ""}, {"Name", ""}, {"Profile", ""},
                        {{"A", ""}, {"B", ""}}, "900", true, 2, KINDS, 80, videos, true);
        // The frame is inside the timing, so work that the popup leaves to the next tick is
        // counted too.
        loaded.runtime.Tick(0.016f);
    }
}
BENCHMARK(BM_MissionPopupWithSevenVideos)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
