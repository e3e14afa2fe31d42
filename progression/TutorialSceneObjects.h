#pragma once

#include <string_view>

namespace eng {
class SceneObject;
}

namespace jyr::managers {

// The scene objects and triggers of the tutorial, as the scenes name them.
inline constexpr std::string_view TUTORIAL_OVERLAY = "OverlayForTutorial";
inline constexpr std::string_view TUTORIAL_CONTAINER = "Tutorial_Container";
inline constexpr std::string_view INVISIBLE_TUTO_BUTTON = "Gui_Assets/Prefabs/Invisible_Tuto_Button";
inline constexpr std::string_view TUTORIAL_STEP_TEXT = "Text";
inline constexpr std::string_view TUTORIAL_NEXT_BUTTON = "NextButton";
inline constexpr std::string_view TUTORIAL_COMBO = "Tutorial_Combo";
inline constexpr std::string_view TRIGGER_SHOW = "Show";
inline constexpr std::string_view TRIGGER_HIDE = "Hide";

// The first object of that name in the loaded scenes, active or not, in the
// engine's search order; null when there is none. The tutorial's own objects
// wait hidden in the scene until the first step shows them.
eng::SceneObject* FindInLoadedScenes(std::string_view name);

// The first active object named `nameOrPath`, or, for a path "A/B/C", the
// active object at B/C below the first active object named A; null when
// there is none.
eng::SceneObject* FindActiveByNameOrPath(std::string_view nameOrPath);

}  // namespace jyr::managers
