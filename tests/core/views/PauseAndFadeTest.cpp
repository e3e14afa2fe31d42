/*
 * Covers three view components bound to shipped scenes: pausing on loss of focus, the fade panel,
 * and the map toggle with the news badge. The pause tests record what a subscriber sees at the
 * moment of the event, because the order of telling and changing matters. The fade tests step time
 * by fixed amounts and compare exact alpha values. The last tests check that binding twice does
 * not double an event and that an unbound view ignores calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/views/CommunElementsView.h"
#include "core/views/FadeController.h"
#include "core/views/PauseView.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "tests/kit/ShellFixture.h"

namespace {

using jyr::views::CommunElementsView;
using jyr::views::FadeController;
using jyr::views::PauseView;

class PauseViewTest : public testing_support::ShellFixture {
protected:
    void SetUp() override {
        eng::SceneObject& menu = LoadScene("UIMenu_Mobile");
        pause = &eng::CreateObject("Views").AddComponent<PauseView>();
        pause->Bind(*Snapshot(menu));
        // What a subscriber sees when it is told: the time scale and the overlay at that moment.
        pause->OnPause.Add(eng::HandlerKey::Explicit(this), [this](bool paused) {
            // Noted while the event is running, so the text tells whether the scale and the
            // overlay had already changed. The scale is cut to a whole number to make it read 0 or
            // 1.
            heard.push_back(std::string(paused ? "paused" : "resumed") + " scale " +
                            std::to_string(static_cast<int>(kit.Time().timeScale)) + " overlay " +
                            (pause->overlayGO->IsActiveSelf() ? "on" : "off"));
        }).Release();
    }
    void TearDown() override {
        // Focus is application-wide state, and FocusChangesDoNothingBeforePausingIsEnabled ends
        // without it.
        eng::Application::Reset();
        ShellFixture::TearDown();
    }

    PauseView* pause = nullptr;
    std::vector<std::string> heard;
};

TEST_F(PauseViewTest, FocusChangesDoNothingBeforePausingIsEnabled) {
    eng::Application::SetFocus(false);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(kit.Time().timeScale, 1.0f);
    EXPECT_FALSE(pause->isPaused);
    EXPECT_FALSE(pause->overlayGO->IsActiveSelf());
}

TEST_F(PauseViewTest, InTheGameLosingTheFocusTellsFirstThenPausesAndRegainingItUndoes) {
    pause->SetEnabledPause(true);
    eng::Application::SetFocus(false);
    // Subscribers are told while the game still runs at scale 1. The three checks below then show
    // the state after the change.
    EXPECT_EQ(heard, std::vector<std::string>{"paused scale 1 overlay off"});
    EXPECT_TRUE(pause->isPaused);
    EXPECT_TRUE(pause->overlayGO->IsActiveSelf());
    EXPECT_EQ(kit.Time().timeScale, 0.0f);

    eng::Application::SetFocus(true);
    // Regaining the focus keeps the same order: the event comes while the scale is still 0 and the
    // overlay still on.
    EXPECT_EQ(heard.back(), "resumed scale 0 overlay on");
    EXPECT_FALSE(pause->isPaused);
    EXPECT_FALSE(pause->overlayGO->IsActiveSelf());
    EXPECT_EQ(kit.Time().timeScale, 1.0f);
}

class ShellUISceneTest : public testing_support::ShellFixture {
protected:
    void SetUp() override { root = &LoadScene("UIScene_Mobile"); }
    eng::SceneObject* root = nullptr;
};

TEST_F(ShellUISceneTest, AFadeEasesInAndOutAndANewFadeReplacesTheRunningOne) {
    FadeController& fade = eng::CreateObject("Views").AddComponent<FadeController>();
    fade.Bind(*Snapshot(*root));
    ASSERT_TRUE(fade.fadePanel);
    // Binding leaves the panel's root hidden; starting a fade is what shows it.
    EXPECT_FALSE(fade._root->IsActiveSelf());
    int ended = 0;
    fade.OnFadeEnded.Add(eng::HandlerKey::Explicit(this), [&] { ++ended; }).Release();

    fade.StartFadeIn(true);
    EXPECT_TRUE(fade._root->IsActiveSelf());
    kit.Tick(0.375f);
    // The alpha follows 3t² - 2t³ over 1.5 s. After 0.375 s t is 0.25, which gives 0.1875 -
    // 0.03125 = 0.15625; after 0.75 s t is 0.5 and so is the alpha.
    EXPECT_FLOAT_EQ(fade.fadePanel->color.a, 0.15625f);
    kit.Tick(0.375f);
    EXPECT_FLOAT_EQ(fade.fadePanel->color.a, 0.5f);
    EXPECT_EQ(fade.fadePanel->color.r, 0.0f);  // the panel keeps its own colour

    fade.StartFadeOut(false);  // replaces the fade in
    kit.Tick(0.375f);
    // The fade out starts from full alpha, not from the 0.5 reached so far: a quarter of the way
    // through it stands at 1 - 0.15625.
    EXPECT_FLOAT_EQ(fade.fadePanel->color.a, 1.0f - 0.15625f);
    kit.RunFor(1.2, 0.375f);
    // One event, not two: the fade in that was replaced must not report an end.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(fade.fadePanel->color.a, 0.0f);
    EXPECT_TRUE(fade._root->IsActiveSelf());  // no automatic hide

    fade.StartFadeIn(true);
    kit.RunFor(1.6, 0.25f);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(fade.fadePanel->color.a, 1.0f);
    // The argument true asks for the root to be hidden at the end, even after a fade in that
    // leaves the panel opaque.
    EXPECT_FALSE(fade._root->IsActiveSelf());
}

TEST_F(ShellUISceneTest, TheNewsBadgeShowsItsCountAndTheMapToggleReports) {
    CommunElementsView& common = eng::CreateObject("Views").AddComponent<CommunElementsView>();
    common.Bind(*Snapshot(*root));
    // The map toggle starts hidden after binding.
    EXPECT_FALSE(common.mapToggle->Object().IsActiveSelf());
    std::vector<bool> switched;
    int news = 0;
    common.OnSwitch.Add(eng::HandlerKey::Explicit(this), [&](bool on) { switched.push_back(on); }).Release();
    common.OnClickOnNews.Add(eng::HandlerKey::Explicit(this), [&] { ++news; }).Release();

    common.SetNotificationsOnNews(3);
    eng::SceneObject& badge = common.newsNotificationAnimator->Object();
    EXPECT_TRUE(badge.IsActiveSelf());
    EXPECT_EQ(common.newsNotificationText->text, "3");
    // The animator needs a frame before its new state can be read, while the badge and its text
    // change at once.
    kit.Tick();
    EXPECT_EQ(StateOf(*common.newsNotificationAnimator), "Pulse");
    // A count of 0 takes the badge away instead of showing a zero.
    common.SetNotificationsOnNews(0);
    EXPECT_FALSE(badge.IsActiveSelf());

    common.mapToggle->SetIsOn(false);
    common.newsButton->Click();
    EXPECT_EQ(switched, std::vector<bool>{false});
    EXPECT_EQ(news, 1);

    common.Bind(*Snapshot(*root));  // binding again never subscribes twice
    common.mapToggle->SetIsOn(true);
    // A second subscription would have reported true twice.
    EXPECT_EQ(switched, (std::vector<bool>{false, true}));
}

TEST_F(ShellUISceneTest, WithoutAMapToggleItsOperationsDoNothing) {
    // Bind is left out on purpose, so the widget references are empty and each call has to cope
    // with that.
    CommunElementsView& common = eng::CreateObject("Views").AddComponent<CommunElementsView>();
    common.SetVisibilityMapToggle(true);
    common.SetInteractibilityMapToggle(true);
    common.SetNotificationsOnNews(2);
    common.SetVisibilityNews(true);
    EXPECT_FALSE(common.mapToggle);
}

}  // namespace
