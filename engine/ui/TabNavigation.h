#pragma once

namespace eng {

class SceneObject;

// Tab moves the selection: the next selectable (Shift+Tab the previous one)
// in the order the UI is drawn, root canvases by draw order and each canvas
// depth first, wrapping around. Only interactable selectables that are
// enabled on active objects count. From nothing selected, Tab goes to the
// first (Shift+Tab to the last); null when there is none.
SceneObject* NextTabSelection(const SceneObject* from, bool backwards);

}  // namespace eng
