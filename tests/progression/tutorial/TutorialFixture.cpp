/*
 * Sets up a running user interface with a tutorial ready to be given steps, and offers short ways
 * to build steps, look at the scene and fire hooks. SetUp runs in a strict order: engine modules
 * and component types, assets, scene, game data, profile, and finally the tutorial's InitData.
 * Tests then pass the result of Steps to InitSteps and read the outcome through IsActive, TextOf
 * and SavedHours.
 */
#include "tests/progression/tutorial/TutorialFixture.h"

#include <cstdlib>
#include <filesystem>

#include "core/managers/ComponentTypes.h"
#include "engine/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "tests/kit/SampleContent.h"

namespace tutorialtest {

std::shared_ptr<jyr::model::TutorialStep> Step(const StepValues& values) {
    auto step = std::make_shared<jyr::model::TutorialStep>();
    step->id = values.id;
    step->eventId = values.eventId;
    step->clickableLement = values.clickableElement;
    step->isOverlayActive = values.overlay;
    // The list is copied into an object of its own, so a step without effects has an empty list
    // and not a null one.
    step->effectsIds = std::make_shared<std::vector<std::string>>(values.effects);
    return step;
}

jyr::managers::TutorialManager::Steps Steps(const std::vector<StepValues>& values) {
    auto steps = std::make_shared<std::vector<std::shared_ptr<jyr::model::TutorialStep>>>();
    for (const StepValues& value : values) steps->push_back(Step(value));
    return steps;
}

// The references bind to managers owned by the registry, which belongs to the base class and so is
// constructed before them.
TutorialTest::TutorialTest()
    : tutorial(*registry.tutorialManager), profile(*registry.playerProfilBackupManager) {}

void TutorialTest::SetUp() {
    MissionRegistryTest::SetUp();
    eng::Screen::SetResolution(1920, 1080);
    eng::InstallModules(kit.Engine());
    // Component types are registered before the scene loads, so that the scene's objects can be
    // given them.
    jyr::managers::RegisterMarevoComponents();
    const char* source = std::getenv("MAREVO_SOURCE_DIR");
    // The source folder comes from the environment, or else is the working directory. A missing
    // assets folder makes the copy throw, which fails the test at this point.
    std::filesystem::copy(std::filesystem::path(source ? source : ".") / "assets", kit.AssetsRoot(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    eng::CreateObject("EventSystem").AddComponent<eng::EventSystem>();
    auto loading = kit.Engine().Scenes().LoadSceneAsync("UIScene_Mobile");
    // A fatal failure here ends SetUp, and the test body is then not run on a half-loaded scene.
    ASSERT_TRUE(kit.UpdateUntil(60, [&] { return loading->IsDone(); })) << "UIScene_Mobile did not load";

    // The game data comes before the profile that is created from it, and the profile before
    // InitData, which reads the tutorial flags stored there.
    datatest::LoadSampleGameData(data);
    datatest::LoadSampleMissions(data, {"Mission1", "Mission2", "Mission3"});
    profile.SetDataManager(&data);
    profile.CreateProfilPlayer(nullptr, false);
    ASSERT_TRUE(profile.IsPlayerProfilBackupExist());
    tutorial.InitData();
    // The game's fade has gone by the time the player meets a step.
    Find("UIScene/Canvas/UI/Fading/Game_Fading")->SetActive(false);
    kit.Frames(2);
    // Cleared last, so that checks on the log see just what the test itself caused.
    kit.Log().Clear();
}

bool TutorialTest::IsActive(const std::string& path) {
    eng::SceneObject* object = Find(path);
    return object != nullptr && object->IsActiveInHierarchy();
}

std::string TutorialTest::TextOf(const std::string& path) {
    eng::SceneObject* object = Find(path);
    // A missing object and an object without a Text both read as an empty string.
    eng::Text* text = object ? object->GetComponent<eng::Text>() : nullptr;
    return text ? text->text : "";
}

void TutorialTest::Fire(jyr::managers::TutorialManager::OnNextTutorialStep jyr::managers::TutorialManager::*hook) {
    // The continuation may run many frames after Fire has returned, when the player taps Next, so
    // the manager pointer and the hook are captured by value.
    jyr::managers::TutorialManager* self = &tutorial;
    (tutorial.*hook).Invoke(
        [this, self, hook] {
            ++continuations;
            (self->*hook).Remove(self, &jyr::managers::TutorialManager::NextTutorialStep);
        },
        {});
}

int TutorialTest::SavedHours() { return profile.GetSavedBusinessHour(); }

}  // namespace tutorialtest
