/*
 * Turns taps, drags and typing into changes of the engine's input state, each followed by a tick
 * so the UI sees it in a frame of its own. The path-based calls look up an object, take the centre
 * of its rectangle and hand over to the point-based ones. Those share the last pointer position,
 * which decides whether a mouse press needs a move first.
 */
#include "tests/kit/UiDriver.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace kit {

eng::InputState& UiDriver::Input() { return eng::Input::State(); }

// "Canvas/Popup/Ok" splits into the root name "Canvas" and the rest "Popup/Ok". A root that
// matches but lacks the child does not end the search, since another root may bear the same name.
eng::SceneObject* UiDriver::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (eng::Scene* scene : runtime.Engine().Scenes().SearchOrder()) {
        for (eng::SceneObject* root : scene->GetRootObjects()) {
            if (root->Name() != rootName) continue;
            if (rest.empty()) return root;
            if (eng::SceneObject* found = root->FindChild(rest)) return found;
        }
    }
    ADD_FAILURE() << "no object at '" << path << "' in the loaded scenes";
    return nullptr;
}

glm::vec2 UiDriver::ScreenCentre(std::string_view path) {
    eng::SceneObject* object = Find(path);
    // Find has already failed the test here; the point only gives the caller something to return.
    if (object == nullptr) return glm::vec2(-1.0f);
    return eng::RectTransform::Of(*object).GetWorldRect().Center();
}

void UiDriver::MoveTo(glm::vec2 point) {
    pointer = point;
    if (useTouch) Input().TouchMove(FINGER, point);
    else Input().MoveMouse(point);
    runtime.Tick();
}

void UiDriver::Press(glm::vec2 point) {
    if (useTouch) {
        Input().TouchDown(FINGER, point);
    } else {
        // A mouse arrives over the object before it presses.
        if (point != pointer || !Input().IsMousePresent()) MoveTo(point);
        Input().PressMouseButton(0);
    }
    pointer = point;
    runtime.Tick();
}

void UiDriver::Release() {
    if (useTouch) Input().TouchUp(FINGER);
    else Input().ReleaseMouseButton(0);
    runtime.Tick();
}

void UiDriver::TapAt(glm::vec2 point) {
    Press(point);
    Release();
}

bool UiDriver::Tap(std::string_view path) {
    // Checked first so that a missing object gets no press at the fallback point.
    if (Find(path) == nullptr) return false;
    TapAt(ScreenCentre(path));
    return true;
}

void UiDriver::DragBetween(glm::vec2 from, glm::vec2 to) {
    Press(from);
    const int steps = dragSteps > 0 ? dragSteps : 1;
    // From x 0 to x 100 in 4 steps the pointer visits 25, 50, 75 and 100, so the last move lands
    // on the target.
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Release();
}

bool UiDriver::Drag(std::string_view from, std::string_view to) {
    if (Find(from) == nullptr || Find(to) == nullptr) return false;
    // Both centres are taken before the press, so an object that moves during the drag is not
    // followed.
    DragBetween(ScreenCentre(from), ScreenCentre(to));
    return true;
}

void UiDriver::TypeText(const std::string& utf8) {
    Input().TypeText(utf8);
    runtime.Tick();
}

void UiDriver::PressKey(eng::KeyCode key) {
    // Press and release need a tick between them, or no frame would see the key held.
    Input().PressKey(key);
    runtime.Tick();
    Input().ReleaseKey(key);
    runtime.Tick();
}

UiFixture::UiFixture() {
    eng::InstallModules(kit.Engine());
    eng::CreateObject("EventSystem").AddComponent<eng::EventSystem>();
}

}  // namespace kit
