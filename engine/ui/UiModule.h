#pragma once

namespace eng {

class Runtime;

// Registers every UI component type by its name in files ("Button",
// "RectTransform", ...). Safe to call more than once.
void RegisterUiComponents();

// Plugs input and the UI event system into the runtime's frame loop, once
// per runtime: in the input stage, the input state takes the frame's events,
// then the current event system turns them into UI events.
void InstallUi(Runtime& runtime);

// Back to a fresh input state and the default screen, for tests.
void ResetUi();

}  // namespace eng
