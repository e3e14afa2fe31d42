/*
 * Checks how injected mouse, key, text and touch events turn into per-frame state. Events wait in
 * a queue until BeginFrame applies them; down, up and typed text then last for that one frame,
 * while held state stays until a release. An event that would hide an earlier one on the same
 * button or finger is put off to the next frame, so a quick tap is still seen as both down and up.
 */
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

#include "engine/runtime/Console.h"

namespace {

using eng::InputState;
using eng::KeyCode;
using eng::TouchPhase;

TEST(InputStateTest, APressAndItsReleaseInjectedTogetherTakeTwoFrames) {
    InputState input;
    input.MoveMouse({10, 20});
    input.PressMouseButton(0);
    input.ReleaseMouseButton(0);
    input.MoveMouse({30, 40});

    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.GetMousePosition(), glm::vec2(10, 20));  // the later move waits behind the release

    input.BeginFrame();
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.GetMousePosition(), glm::vec2(30, 40));

    // With nothing queued, a frame only clears the one-frame flags; here the button's up flag
    // goes.
    input.BeginFrame();
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.HasPendingEvents());
}

TEST(InputStateTest, KeysAreDownHeldAndUpOncePerChange) {
    InputState input;
    input.PressKey(KeyCode::LeftShift);
    input.PressKey(KeyCode::Tab);
    input.TypeText("ab");
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Tab));
    EXPECT_TRUE(input.GetKey(KeyCode::LeftShift));
    EXPECT_EQ(input.GetInputString(), "ab");

    input.ReleaseKey(KeyCode::Tab);
    // Tab's release shows as up for this frame, the typed text is gone, and LeftShift stays held
    // without a new press.
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Tab));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Tab));
    EXPECT_FALSE(input.GetKey(KeyCode::Tab));
    EXPECT_TRUE(input.GetKey(KeyCode::LeftShift));
    EXPECT_EQ(input.GetInputString(), "");

    // Pressing a key already held changes nothing.
    input.PressKey(KeyCode::LeftShift);
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::LeftShift));
}

TEST(InputStateTest, TouchesGoThroughTheirPhases) {
    InputState input;
    input.TouchDown(7, {5, 5});
    input.BeginFrame();
    ASSERT_EQ(input.GetTouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0)->fingerId, 7);

    // No event for the finger: it is still down, so Began turns into Stationary.
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Stationary);

    input.TouchMove(7, {8, 9});
    // Both moves fold into one frame. The delta runs from the last frame's position, (10, 15) -
    // (5, 5) = (5, 10), not from the move in between.
    input.TouchMove(7, {10, 15});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0)->deltaPosition, glm::vec2(5, 10));
    EXPECT_EQ(input.GetTouch(0)->position, glm::vec2(10, 15));

    input.TouchUp(7);
    input.TouchDown(7, {1, 1});  // the same finger again waits for the next frame
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Ended);
    input.BeginFrame();
    ASSERT_EQ(input.GetTouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0)->position, glm::vec2(1, 1));
    // An index past the last touch answers an empty optional.
    EXPECT_FALSE(input.GetTouch(1).has_value());
}

TEST(InputStateTest, ImpossibleEventsAreReportedAndDropped) {
    eng::ConsoleCapture console;
    InputState input;
    // Each of these three calls costs one error: a button number that isn't accepted, then a move
    // and a release for a finger that never went down.
    input.PressMouseButton(5);
    input.TouchMove(3, {1, 1});
    input.TouchUp(3);
    input.BeginFrame();
    EXPECT_EQ(input.GetTouchCount(), 0);
    EXPECT_EQ(console.Texts(eng::ConsoleStream::Error).size(), 3u);
    EXPECT_TRUE(console.Contains("finger 3 moved without being down"));
}

}  // namespace
