/*
 * Connects the UI to the engine: component types are registered for loading, and a hook in the
 * input stage drives the events. The hook captures nothing and works on global state, so all
 * runtimes with it installed share one input state.
 */
#include "engine/ui/UiModule.h"

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpritesheetAnimation.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiScreen.h"

namespace eng {

void RegisterUiComponents() {
    RectTransform::Register();
    Canvas::Register();
    CanvasScaler::Register();
    CanvasGroup::Register();
    Image::Register();
    RawImage::Register();
    SpritesheetAnimation::Register();
    Text::Register();
    Button::Register();
    Toggle::Register();
    ToggleGroup::Register();
    Slider::Register();
    InputField::Register();
    Dropdown::Register();
    ScrollRect::Register();
    HorizontalLayoutGroup::Register();
    VerticalLayoutGroup::Register();
    GridLayoutGroup::Register();
    ContentSizeFitter::Register();
    EventSystem::Register();
}

void InstallUi(Runtime& runtime) {
    [[maybe_unused]] const auto hook = runtime.Hooks().Add(FrameStage::Input, [] {
        InputState& input = Input::State();
        // Must run before Process, so that the event system sees this frame's input.
        input.BeginFrame();
        // Looked up each frame, so a change of event system takes effect at the next one; with
        // none, only the input state advances.
        if (EventSystem* system = EventSystem::Current()) system->Process(input);
    });
}

// Registered components and installed hooks stay in place.
void ResetUi() {
    Input::Reset();
    UiScreen::Reset();
}

}  // namespace eng
