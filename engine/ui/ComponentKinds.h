#pragma once

namespace eng {

class Component;

// What a component is to the UI's tree walks (hit-testing, layout). A dynamic
// cast per component and walk would cost most of a walk over a large canvas,
// so the answer is worked out once per concrete type.
enum class UiKind { Other, Rect, Graphic, Group, LayoutGroup, SizeFitter, Canvas };

UiKind KindOf(Component& component);

}  // namespace eng
