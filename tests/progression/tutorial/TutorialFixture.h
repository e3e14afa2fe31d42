#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/model/Tutorial.h"
#include "progression/TutorialManager.h"
#include "tests/kit/MissionTestKit.h"
#include "tests/kit/UiDriver.h"

namespace tutorialtest {

inline const std::string CONTAINER = "UIScene/Canvas/UI/Tutorial_Container";
inline const std::string OVERLAY = "UIScene/Canvas/UI/OverlayForTutorial";

struct StepValues {
    std::string id;
    std::string eventId;
    std::string clickableElement{};
    bool overlay = false;
    std::vector<std::string> effects{};
};
std::shared_ptr<jyr::model::TutorialStep> Step(const StepValues& values);
jyr::managers::TutorialManager::Steps Steps(const std::vector<StepValues>& values);

// The registry's real tutorial on the shipped user-interface scene at
// 1920 x 1080, with the sample game data, the sample missions' texts, a fresh
// profile and the tutorial's InitData run, as at a game launch.
class TutorialTest : public missiontest::MissionRegistryTest {
protected:
    TutorialTest();
    void SetUp() override;

    eng::SceneObject* Find(const std::string& path) { return ui.Find(path); }
    bool IsActive(const std::string& path);
    std::string TextOf(const std::string& path);
    // Fires the hook as its callers do: the continuation counts its runs and unbinds the step.
    void Fire(jyr::managers::TutorialManager::OnNextTutorialStep jyr::managers::TutorialManager::*hook);
    int SavedHours();

    jyr::managers::TutorialManager& tutorial;
    jyr::managers::PlayerProfilBackupManager& profile;
    kit::UiDriver ui{kit};
    int continuations = 0;
};

}  // namespace tutorialtest
