/*
 * Runs the loading overlay together with the rotating tips. Showing the loading screen opens the
 * overlay and starts the tips: the manager draws one at random from those left in the cycle, and
 * the view signals when its reading time is over. A translator's key chord replaces this rotation
 * by stepping in list order and holds the overlay open until a second chord closes it. Random
 * indexes are queued beforehand and time moves only by ticks, so the order and times are exact to
 * a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/TipsManager.h"
#include "core/views/LoadingView.h"
#include "core/views/TipsView.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "tests/kit/ShellFixture.h"

namespace {

using jyr::views::LocString;

// The registry's loading and tips managers over the shipped menu scene; the
// tips are set directly, each text of 50 characters read at 0.06 s a
// character (3 s a tip).
class LoadingAndTipsTest : public testing_support::ShellFixture {
protected:
    void SetUp() override {
        eng::SceneObject& menu = LoadScene("UIMenu_Mobile");
        CreateMainRoot();
        registry = jyr::managers::GlobalManager::Instance();
        views = jyr::managers::GlobalViewsManager::Instance();
        // One snapshot of the menu serves both views, which must be bound before the tests read
        // their widgets.
        auto snapshot = Snapshot(menu);
        views->tipsView->Bind(*snapshot);
        views->loadingView->Bind(*snapshot);
        loading = registry->loadingManager.get();
        tips = registry->tipsManager.get();
        loading->InitData();
        tips->InitData();
        views->tipsView->timeForReadingAChar = 0.06f;
        for (const char* name : {"A", "B", "C"}) {
            // The letter and 49 dots make the 50 characters. The same letter is the title, which
            // is what Shown() reads.
            tips->loc_Tips_originals.emplace_back(LocString{name, ""}, LocString{name + std::string(49, '.'), ""});
        }
    }
    void TearDown() override {
        // Input state is shared between tests, and TheChordNeedsBothKeysHeld ends with A still
        // held down.
        eng::Input::Reset();
        ShellFixture::TearDown();
    }

    std::string Shown() const { return views->tipsView->titleText->text; }
    std::string Overlay() const { return StateOf(*views->loadingView->loadingAnimator); }
    // Presses and releases the key while A and W stay down. The ticks put the press and the
    // release of the key in separate frames, and A and W are let go only after the frame that sees
    // the release.
    void ReleaseWithChord(eng::KeyCode key) {
        eng::InputState& input = eng::Input::State();
        input.PressKey(eng::KeyCode::A);
        input.PressKey(eng::KeyCode::W);
        input.PressKey(key);
        kit.Tick();
        input.ReleaseKey(key);
        kit.Tick();
        input.ReleaseKey(eng::KeyCode::A);
        input.ReleaseKey(eng::KeyCode::W);
        kit.Tick();
    }

    jyr::managers::GlobalManager* registry = nullptr;
    jyr::managers::GlobalViewsManager* views = nullptr;
    jyr::managers::LoadingManager* loading = nullptr;
    jyr::managers::TipsManager* tips = nullptr;
};

TEST_F(LoadingAndTipsTest, TipsRotateWithoutRepeatWithinACycleAtTheirReadingTime) {
    // Each index counts within the tips still left. From A, B, C index 2 takes C; from A, B index
    // 0 takes A; then B is alone at index 0. The refilled list gives B again at index 1.
    for (int index : {2, 0, 0, 1}) kit.Random().PushIndex(index);
    loading->ShowLoading();
    kit.Tick();
    EXPECT_EQ(Overlay(), "Shown");

    // Each new tip leaves one fewer in the cycle; look at every frame.
    std::vector<std::string> shown = {Shown()};
    std::vector<double> changedAt;
    std::size_t left = tips->loc_Tips.size();
    // 182 frames of 0.05 s are 9.1 s, just enough for three changes at 3 s each. The size of the
    // remaining list is watched instead of the title, since the last change goes from B to B;
    // there the size jumps from 0 to 2.
    for (int frame = 0; frame < 182; ++frame) {
        kit.Tick(0.05f);
        if (tips->loc_Tips.size() == left) continue;
        left = tips->loc_Tips.size();
        shown.push_back(Shown());
        changedAt.push_back(kit.Time().time);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"C", "A", "B", "B"}));  // the fourth starts a new cycle
    ASSERT_EQ(changedAt.size(), 3u);
    // The tolerance is one frame of 0.05 s plus a little for rounding.
    EXPECT_NEAR(changedAt[1] - changedAt[0], 3.0, 0.051);
    EXPECT_NEAR(changedAt[2] - changedAt[1], 3.0, 0.051);
    EXPECT_TRUE(kit.Random().IsExhausted());

    loading->HideLoading();
    kit.Tick();
    EXPECT_EQ(Overlay(), "Hidden");
    EXPECT_FALSE(views->tipsView->enableDebugForTrad);
    // 4 s is longer than one reading time. The queued indexes are already used up, so a new tip
    // must not be drawn here.
    kit.RunFor(4.0, 0.05f);
    EXPECT_EQ(Shown(), "B");  // the pending reading time ends with nothing attached
}

TEST_F(LoadingAndTipsTest, WithoutTipsTheOverlayShowsAlone) {
    tips->loc_Tips_originals.clear();
    loading->ShowLoading();
    kit.RunFor(1.0, 0.05f);
    EXPECT_EQ(Overlay(), "Shown");
    EXPECT_EQ(Shown(), "");
}

TEST_F(LoadingAndTipsTest, TheTranslatorStepsInOrderAndHidingWaitsForTheClose) {
    kit.Random().PushIndex(1);
    loading->ShowLoading();
    kit.Tick();
    EXPECT_EQ(Shown(), "B");

    // The drawn tip was B, but stepping begins at A, the head of the list, and then goes on in
    // order and wraps from C to A.
    ReleaseWithChord(eng::KeyCode::PageDown);
    EXPECT_EQ(Shown(), "A");
    EXPECT_TRUE(tips->passTips);
    kit.RunFor(4.0, 0.05f);
    EXPECT_EQ(Shown(), "A");  // no rotation while stepping
    for (const char* expected : {"B", "C", "A"}) {
        ReleaseWithChord(eng::KeyCode::PageDown);
        EXPECT_EQ(Shown(), expected);
    }

    // While the translator is stepping, the request to hide is kept back; the PageUp chord then
    // ends the stepping and carries it out.
    loading->HideLoading();
    kit.Tick();
    EXPECT_EQ(Overlay(), "Shown");
    ReleaseWithChord(eng::KeyCode::PageUp);
    EXPECT_FALSE(tips->passTips);
    EXPECT_EQ(Overlay(), "Hidden");
    EXPECT_FALSE(views->tipsView->enableDebugForTrad);
}

TEST_F(LoadingAndTipsTest, TheChordNeedsBothKeysHeld) {
    kit.Random().PushIndex(0);
    loading->ShowLoading();
    eng::InputState& input = eng::Input::State();
    input.PressKey(eng::KeyCode::A);
    // W is missing, so releasing PageDown with only A held must not start the stepping.
    input.PressKey(eng::KeyCode::PageDown);
    kit.Tick();
    input.ReleaseKey(eng::KeyCode::PageDown);
    kit.Tick();
    EXPECT_FALSE(tips->passTips);
}

TEST_F(LoadingAndTipsTest, ATipsManagerGoneBeforeItsViewLeavesTheViewsCallbacksHarmless) {
    kit.Random().PushIndex(0);
    tips->LaunchTips();
    jyr::views::TipsView& view = *views->tipsView;
    ASSERT_EQ(view.OnTimeEnded.Count(), 1u);
    // From here the pointer kept in the fixture's tips member is dangling, so the rest of the test
    // works through the view alone.
    registry->tipsManager.reset();
    EXPECT_EQ(view.OnTimeEnded.Count(), 0u);
    // The view still holds the manager's callbacks; they must not reach it.
    view.OnPassTips();
    view.OnCloseTips();
    view.OnTimeEnded.Invoke();
    EXPECT_EQ(view.OnTimeEnded.Count(), 0u);
}

}  // namespace
