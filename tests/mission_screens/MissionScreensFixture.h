#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "mission_screens/MissionPopupView.h"
#include "mission_screens/MissionSelectionPopupView.h"
#include "mission_screens/MissionSelectionView.h"
#include "tests/kit/ShellFixture.h"
#include "tests/kit/UiDriver.h"

namespace mission_screens_test {

// The shipped phone user-interface scene at 1920 x 1080, the three mission
// list views bound to it as the view registry binds them, and a driver that
// taps through the event system.
class MissionScreensFixture : public testing_support::ShellFixture {
protected:
    MissionScreensFixture() {
        eng::Screen::SetResolution(1920, 1080);
        eng::CreateObject("EventSystem").AddComponent<eng::EventSystem>();
        root = &LoadScene("UIScene_Mobile");
        eng::SceneObject& views = eng::CreateObject("Views");
        selection = &views.AddComponent<jyr::views::MissionSelectionView>();
        list = &views.AddComponent<jyr::views::MissionSelectionPopupView>();
        popup = &views.AddComponent<jyr::views::MissionPopupView>();
        auto snapshot = Snapshot(*root);
        selection->Bind(*snapshot);
        list->Bind(*snapshot);
        popup->Bind(*snapshot);
        // The start-up's fade has gone by the time the player sees the map.
        Object("Canvas/UI/Fading").SetActive(false);
        kit.Tick();
    }

    eng::SceneObject& Object(const std::string& path) { return At(*root, path); }
    eng::Animator& AnimatorAt(const std::string& path) { return *Object(path).GetComponent<eng::Animator>(); }
    static std::string StateOn(eng::Animator& animator, int layer = 0) {
        return animator.GetCurrentAnimatorStateInfo(layer).ShortName();
    }
    // What the views and the engine reported as errors.
    std::vector<std::string> Errors() {
        std::vector<std::string> errors = kit.Log().Texts(jyr::utils::LogCategory::ERROR);
        for (const std::string& line : kit.Console().Texts(eng::ConsoleStream::Error)) errors.push_back(line);
        return errors;
    }

    eng::SceneObject* root = nullptr;
    jyr::views::MissionSelectionView* selection = nullptr;
    jyr::views::MissionSelectionPopupView* list = nullptr;
    jyr::views::MissionPopupView* popup = nullptr;
    kit::UiDriver ui{kit};
};

}  // namespace mission_screens_test
