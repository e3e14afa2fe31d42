#pragma once

namespace eng {

class Platform;
class Runtime;

// The engine's one boot point. InstallModules makes a runtime what the game
// runs on:
//  - the component types of the UI, animation, audio, platform and 3D
//    libraries, by their names in files;
//  - in the frame loop's input stage: the platform's events and screen size,
//    then the input state and the current UI event system, then the HTTP
//    client's poll;
//  - in its animation stage: the audio backend advancing by the unscaled
//    frame time, then a fresh immediate-mode drawing pass;
//  - in its render stage: the platform's Render;
//  - the 3D world's pointer hits in the UI's hit-testing (world3d);
//  - the platform's audio backend, and the UI's screen size read from
//    eng::Screen.
// Once per runtime: a second call for the same runtime changes nothing. The
// platform must outlive the runtime. Without one, the headless platform.
void InstallModules(Runtime& runtime, Platform& platform);
void InstallModules(Runtime& runtime);

// Puts the statics of those modules back to their starting state: component
// types, the audio backend and mixers, the 3D layer (cameras, colliders,
// render settings), the main HTTP client, drawing, input and
// the UI's screen, the animation registries, and the device services
// (application, screen, device, permission, host page, capture, launch
// settings, preferences, paths, credential store). For tests, between runs.
void ResetModules();

}  // namespace eng
