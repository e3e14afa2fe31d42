/*
 * Opens the results screen on the shipped interface scene and turns what it does into strings that
 * tests can compare. SetUp installs a counting tutorial, loads the scene, binds the view and
 * replaces its sound delegates, after which sounds and events land as lines in one shared journal
 * that CountOf and Only search. A test calls OpenScreen next, then adds rows or starts the gauge.
 * Input goes through the event system with Tap, and results are read back by paths under the
 * scene's root. The root, view and tutorial pointers own nothing and are set in SetUp.
 */
#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/managers/GlobalViewsManager.h"
#include "core/sound/Sounds.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "mission_screens/MissionBilanView.h"
#include "progression/TutorialManager.h"
#include "tests/kit/MissionTestKit.h"
#include "tests/kit/UiDriver.h"

namespace results_screen_test {

using jyr::managers::RewardType;
using jyr::managers::Sounds;
using jyr::managers::SoundTable;
using jyr::views::LocString;
using jyr::views::MissionBilanView;

inline const std::string VICTORY = "Canvas/UI/Victory";
inline const std::string CONTENT = VICTORY + "/Popup/Content";
inline const std::string GAUGE_INDICATOR = VICTORY + "/Popup/Footer/GaugeIndicator";
inline const std::string SCORE = VICTORY + "/Popup/Footer/Target_Indicator/Value";
inline const std::vector<RewardType> THREE_KINDS = {RewardType::Gift, RewardType::BusinessHour, RewardType::BonusCard};

// Counts the steps reached through a hook and, as a step does, runs the hook's continuation.
struct RecordingTutorial final : jyr::managers::TutorialManager {
    void NextTutorialStep(std::function<void()> next, std::vector<std::any> /*args*/) override {
        ++steps;
        // The continuation may be empty, and calling an empty std::function throws.
        if (next) next();
    }
    int steps = 0;
};

// The registry's results screen bound to the shipped user-interface scene at
// 1920 x 1080, its sound delegates noted in one journal with its events.
class ResultsScreenFixture : public missiontest::MissionRulesTest {
protected:
    void SetUp() override {
        MissionRulesTest::SetUp();
        auto standIn = std::make_unique<RecordingTutorial>();
        // Taken before the move below, which leaves standIn null; the registry owns the object
        // from then on.
        tutorial = standIn.get();
        registry.tutorialManager = std::move(standIn);
        eng::Screen::SetResolution(1920, 1080);
        eng::CreateObject("EventSystem").AddComponent<eng::EventSystem>();
        root = LoadShippedUiScene();
        ASSERT_NE(root, nullptr);
        view = jyr::managers::GlobalViewsManager::Instance()->missionBilanView.Get();
        ASSERT_NE(view, nullptr);
        jyr::utils::SceneObjectHierarchy hierarchy(*root, 100, '/');
        view->Bind(hierarchy);
        // The fading layer is optional here, unlike the paths read through Object, which must
        // exist.
        if (eng::SceneObject* fading = root->FindChild("Canvas/UI/Fading")) fading->SetActive(false);
        // Lines read "PlayFX clic", or "PlayFX clic loop" for a looping sound.
        view->PlayFX = [this](Sounds sound, bool loop) { Note("PlayFX " + SoundTable::Name(sound) + Loop(loop)); };
        view->AdjustPitch = [this](Sounds sound, float pitch) {
            std::ostringstream text;
            // Streaming prints a pitch such as 1.5 as "1.5", where std::to_string would give
            // "1.500000".
            text << "AdjustPitch " << SoundTable::Name(sound) << " " << pitch;
            Note(text.str());
        };
        view->FadeOut = [this](Sounds sound, bool stop) {
            Note("FadeOut " + SoundTable::Name(sound) + (stop ? " stop" : " keep"));
        };
        view->PlayFXDelayed = [this](Sounds sound, float delay, bool loop) {
            std::ostringstream text;
            text << "PlayFXDelayed " << SoundTable::Name(sound) << " " << delay << Loop(loop);
            Note(text.str());
        };
        view->OnStopGaugeAnimation = [this] { Note("OnStopGaugeAnimation"); };
        view->OnEndAnimation.Add(eng::HandlerKey::Explicit(this, 1), [this] { Note("OnEndAnimation"); }).Release();
        kit.Tick();
    }

    void TearDown() override {
        MissionRulesTest::TearDown();
        // The manager is shared through a static Instance, so it is reset last to keep one test's
        // view from the next.
        jyr::managers::GlobalViewsManager::Reset();
    }

    void Note(const std::string& line) { journal.push_back(line); }
    static std::string Loop(bool loop) { return loop ? " loop" : ""; }
    // Whole lines are compared: "PlayFX clic loop" is not counted as "PlayFX clic".
    std::size_t CountOf(const std::string& line) const {
        return static_cast<std::size_t>(std::count(journal.begin(), journal.end(), line));
    }
    std::vector<std::string> Only(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const std::string& line : journal) {
            // A search from position 0 that may not go further is a prefix test. The prefix
            // "PlayFX" also takes in PlayFXDelayed lines; "PlayFX " with its space does not.
            if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        }
        return lines;
    }

    // A screen of the sample kind: three steps of three kinds on the shipped markers.
    void OpenScreen(std::vector<int> steps, int max, bool victory = true) {
        view->SetVisibilityBilanPopup(true);
        view->SetStateVictoryBilanPopup(victory);
        view->InitPopup({victory ? "VICTORY" : "FAILED", victory ? "VICTORY" : "FAILED"}, THREE_KINDS, steps, max);
        // The markers take their kinds at the frame's end, their animators on the next frame.
        kit.Frames(2);
    }
    // Runs the gauge to its end (at most 60 s of frames).
    void RunGauge() {
        // A failed assertion leaves only this helper, so the calling test goes on to its next
        // line.
        ASSERT_TRUE(kit.UpdateUntil(3600, [&] { return !view->lerpActive; }));
    }

    // Press and release over the object at the path under the scene's root, through the event system.
    bool Tap(const std::string& path) { return ui.Tap("UIScene/" + path); }
    eng::SceneObject& Object(const std::string& path) { return *root->RequireChild(path); }
    std::string TextAt(const std::string& path) { return Object(path).GetComponent<eng::Text>()->text; }
    std::string StateOf(const std::string& path, int layer = 0) {
        return Object(path).GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo(layer).ShortName();
    }
    eng::SceneObject& Marker(const std::string& name) { return Object(GAUGE_INDICATOR + "/" + name); }
    std::vector<std::string> Errors() { return Logged(jyr::utils::LogCategory::ERROR); }
    std::vector<std::string> ChildNames(const std::string& path) {
        std::vector<std::string> names;
        for (eng::SceneObject* child : Object(path).GetChildren()) {
            // A destroyed object can still be listed among its parent's children until the frame
            // is processed, so those are passed over.
            if (!child->IsDestroyPending()) names.push_back(child->Name());
        }
        return names;
    }

    eng::SceneObject* root = nullptr;
    MissionBilanView* view = nullptr;
    RecordingTutorial* tutorial = nullptr;
    // The kit belongs to a base class, so it is built before this member takes it.
    kit::UiDriver ui{kit};
    std::vector<std::string> journal;
};

}  // namespace results_screen_test
