#pragma once

namespace eng {

// Registers the animation component types ("Animator", with its fields
// "controller" and "updateMode") so scene and template files can place them.
// Called once at start by the program or the test fixture, like the other
// libraries' registration functions.
void RegisterAnimComponents();

}  // namespace eng
