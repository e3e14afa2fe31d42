/*
 * Drives the information popup, the big popup and the instruction bar through their timed lives.
 * Showing one fills its widgets and, depending on the time given, starts a timer whose end hides
 * it and raises an event, or gives the standing instruction back. Earlier timers keep running when
 * something new is shown, so several tests overlap them and follow the event counts. The remaining
 * tests cover views with missing widgets and the numbered children of the turn pictogram.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/views/PopupView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/kit/ShellFixture.h"

namespace {

using jyr::views::LocString;
using jyr::views::PopupView;
using jyr::views::TypePicto;

LocString Loc(const std::string& text) { return LocString{text, "id"}; }

// The information popup, the big popup and the instruction bar of the shipped
// user-interface scene, bound to a popup view.
class PopupViewTest : public testing_support::ShellFixture {
protected:
    void SetUp() override {
        root = &LoadScene("UIScene_Mobile");
        popup = &eng::CreateObject("Views").AddComponent<PopupView>();
        popup->Bind(*Snapshot(*root));
        // Both counters count hide events, not popups shown, so one showing can raise them more
        // than once.
        popup->OnPopupIsHided.Add(eng::HandlerKey::Explicit(this), [this] { ++hidden; }).Release();
        popup->OnBigPopupIsHided.Add(eng::HandlerKey::Explicit(this), [this] { ++bigHidden; }).Release();
    }

    // Seconds of 0.05 s frames until the count moves.
    double SecondsUntil(const int& count) {
        // The count is taken by reference because the hide events change it while the frames run.
        // The wait stops after 400 frames, about 20 s, so an event that never comes gives a time
        // far off the expected one.
        const double start = kit.Time().time;
        const int before = count;
        kit.UpdateUntil(400, [&] { return count != before; }, 0.05f);
        return kit.Time().time - start;
    }

    eng::SceneObject* root = nullptr;
    PopupView* popup = nullptr;
    int hidden = 0;
    int bigHidden = 0;
};

TEST_F(PopupViewTest, TheDisplayTimeFollowsTheDiamondTheTextOrTheGivenTime) {
    struct Case {
        bool diamond;
        float closeAfterTime;
        std::string content;
        double seconds;
    };
    // The first row has 40 characters, which would take 4 s at the text rate, so 3 s shows that
    // the diamond decides. In the second, 25 characters at 0.1 s make 2.5 s. The third shows that
    // a time that is not negative is used as given.
    const Case cases[] = {
        {true, -1.0f, std::string(40, 'x'), 3.0},   // the diamond always gives 3 s
        {false, -1.0f, std::string(25, 'x'), 2.5},  // 0.1 s a character
        {false, 1.2f, "x", 1.2},
    };
    for (const Case& c : cases) {
        popup->ShowPopup(Loc("Title"), Loc(c.content), c.closeAfterTime, c.diamond, TypePicto::Deck, 0, 0);
        EXPECT_NEAR(SecondsUntil(hidden), c.seconds, 0.051) << c.content.size();
    }
    EXPECT_EQ(hidden, 3);

    // Only a negative time asks for one to be worked out; 0 is a real time here, unlike in the big
    // popup, where it means no timer.
    popup->ShowPopup(Loc("Title"), Loc("x"), 0.0f, false, TypePicto::Deck, 0, 0);
    kit.Tick();
    EXPECT_EQ(hidden, 4);  // a time of 0 closes at the next frame
}

TEST_F(PopupViewTest, TheDiamondReplacesTheTextAndTheTurnPictogramShowsItsCount) {
    // The last two arguments are the current turn and the maximum: 2 and 4 give the text 2/4, the
    // child numbered 4 and the animator state Turn_2. The content 12 goes to the diamond's number,
    // not to the content text.
    popup->ShowPopup(Loc("Turn"), Loc("12"), -1.0f, true, TypePicto::Turn, 2, 4);
    EXPECT_EQ(popup->titleText->text, "Turn");
    EXPECT_EQ(popup->nbDiamondText->text, "12");
    EXPECT_FALSE(popup->contentText->Object().IsActiveSelf());
    EXPECT_TRUE(popup->diamondIndicatorGO->IsActiveSelf());
    EXPECT_EQ(popup->turnText->text, "2/4");
    EXPECT_TRUE(popup->pictoTurnGO->IsActiveSelf());
    EXPECT_FALSE(popup->pictoDeckGO->IsActiveSelf());
    EXPECT_TRUE(popup->turnGOBynumberMaxTurn.at(4)->IsActiveSelf());
    EXPECT_FALSE(popup->turnGOBynumberMaxTurn.at(3)->IsActiveSelf());
    // The widgets are set at once, but the animators need a frame to reach their states.
    kit.Tick();
    EXPECT_EQ(StateOf(*popup->pictoTurnGO->GetComponent<eng::Animator>()), "Turn_2");
    EXPECT_EQ(StateOf(*popup->popupAnimator), "Shown");
}

// Timers are never cancelled: the earlier one hides the popup shown since,
// and each end raises the hidden event.
TEST_F(PopupViewTest, ShowingAgainKeepsTheEarlierCloseTimer) {
    popup->ShowPopup(Loc("A"), Loc("x"), 1.0f, false, TypePicto::Deck, 0, 0);
    kit.RunFor(0.5, 0.05f);
    popup->ShowPopup(Loc("B"), Loc("x"), 2.0f, false, TypePicto::Deck, 0, 0);
    // A's timer ends 1 s after A was shown, which is 0.5 s after B appeared. The title still reads
    // B, so it was B that got hidden.
    EXPECT_NEAR(SecondsUntil(hidden), 0.5, 0.051);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(popup->titleText->text, "B");
    // B's own timer of 2 s started at 0.5 s and ends at 2.5 s, 1.5 s after the first hide.
    EXPECT_NEAR(SecondsUntil(hidden), 1.5, 0.051);
    EXPECT_EQ(hidden, 2);
    kit.RunFor(3.0, 0.05f);
    EXPECT_EQ(hidden, 2);
}

TEST_F(PopupViewTest, TheBigPopupClosesOnATimerOrAClickOnceAPositiveTimeWasShown) {
    popup->ShowBigPopup(Loc("T"), Loc("M"), Loc(""), -1.0f);
    EXPECT_FALSE(popup->popupBigConsigneText->Object().IsActiveSelf());
    EXPECT_FALSE(popup->popupBigButton);  // time 0: no close, no button
    kit.RunFor(1.0, 0.05f);
    EXPECT_EQ(bigHidden, 0);

    popup->ShowBigPopup(Loc("T"), Loc("M"), Loc(std::string(20, 'c')), -1.0f);
    EXPECT_TRUE(popup->popupBigConsigneText->Object().IsActiveSelf());
    // A negative time with an instruction of 20 characters gives a timer of 6 s; this is the first
    // hide counted.
    EXPECT_NEAR(SecondsUntil(bigHidden), 6.0, 0.051);

    popup->ShowBigPopup(Loc("T"), Loc("M"), Loc("c"), 5.0f);
    ASSERT_TRUE(popup->popupBigButton);
    // The click hides at once but leaves the 5 s timer running, which accounts for the fourth hide
    // at the end.
    popup->popupBigButton->Click();
    EXPECT_EQ(bigHidden, 2);

    popup->ShowBigPopup(Loc("T"), Loc("M"), Loc(""), 0.0f);  // the button stays for a time of 0
    popup->popupBigButton->Click();
    EXPECT_EQ(bigHidden, 3);
    kit.RunFor(6.0, 0.05f);
    EXPECT_EQ(bigHidden, 4);  // the 5 s timer of the earlier showing still ends, and hides again
}

TEST_F(PopupViewTest, AWarningFlashesAndGivesTheStandingInstructionBack) {
    eng::Animator& bar = *popup->consigneAnimator;
    eng::Text& text = *popup->consigneText;

    // A positive time makes this a warning. When its 2 s are over there is nothing to go back to,
    // so its text stays.
    popup->ShowConsigne(Loc("Oops"), 2.0f);  // no standing instruction yet
    kit.RunFor(2.2, 0.05f);
    EXPECT_EQ(text.text, "Oops");

    // A time of 0 makes this the standing instruction, the text that later warnings give back.
    popup->ShowConsigne(Loc("Play a card"), 0.0f);
    kit.Frames(3);
    EXPECT_EQ(StateOf(bar), "Normal");
    popup->ShowConsigne(Loc("Invalid card"), 2.0f);
    EXPECT_EQ(text.text, "Invalid card");
    // The bar and the text go back at different moments. At 1.85 s the warning state still holds,
    // at 1.95 s the bar is Normal but the text remains, and at 2.05 s, past the 2 s given, the
    // text is restored too.
    kit.RunFor(1.85, 0.05f);
    EXPECT_EQ(StateOf(bar), "Warning");
    kit.RunFor(0.1, 0.05f);
    EXPECT_EQ(StateOf(bar), "Normal");
    EXPECT_EQ(text.text, "Invalid card");
    kit.RunFor(0.1, 0.05f);
    EXPECT_EQ(text.text, "Play a card");
}

// An earlier warning's restore timer is not cancelled by a later warning:
// it gives the standing instruction back while the later one still runs.
TEST_F(PopupViewTest, AnEarlierWarningsTimerStillRestoresTheStandingInstruction) {
    eng::Text& text = *popup->consigneText;
    popup->ShowConsigne(Loc("Play a card"), 0.0f);
    popup->ShowConsigne(Loc("First warning"), 1.0f);
    kit.RunFor(0.5, 0.05f);
    popup->ShowConsigne(Loc("Second warning"), 2.0f);
    // This reaches 0.95 s after the first warning, just before its timer of 1 s ends.
    kit.RunFor(0.45, 0.05f);
    EXPECT_EQ(text.text, "Second warning");
    kit.RunFor(0.1, 0.05f);
    EXPECT_EQ(text.text, "Play a card");  // the first timer's end, 1 s after its warning
    // Now 2.55 s have passed. The second warning's timer ended at 2.5 s, and it gives back the
    // same instruction, so the text does not change again.
    kit.RunFor(1.5, 0.05f);
    EXPECT_EQ(text.text, "Play a card");
    EXPECT_EQ(StateOf(*popup->consigneAnimator), "Normal");
}

TEST_F(PopupViewTest, MissingWidgetsAreNamedAndSkipped) {
    // This view is not bound, so each call meets empty widget references. The errors must name the
    // fields in the order listed, and the calls must return without using them.
    PopupView& bare = eng::CreateObject("Bare").AddComponent<PopupView>();
    bare.ShowPopup(Loc("T"), Loc("C"), 1.0f, false, TypePicto::Deck, 0, 0);
    bare.ShowBigPopup(Loc("T"), Loc("M"), Loc("C"), 1.0f);
    bare.ShowConsigne(Loc("C"), 1.0f);
    bare.SetVisibilityPopup(true);
    EXPECT_TRUE(kit.Log().ContainsError(
        "Field(s) empty !!! titleText :  contentText :  pictoColorImage :  pictoImage : "));
    EXPECT_TRUE(kit.Log().ContainsError(
        "Field(s) empty !!! popupBigTitleText :  popupBigMainText :  popupBigConsigneText : "));
    EXPECT_TRUE(kit.Log().ContainsError("Field(s) empty !!! consigneContentText : "));
    EXPECT_TRUE(kit.Log().ContainsError("SetVisibilityPopup - popupAnimator is empty"));
}

// The turn pictogram's numbered children, in a tree of their own.
class PopupTurnPictoTest : public testing_support::ShellFixture {};

TEST_F(PopupTurnPictoTest, NumberedChildrenAreStoredOnceAndAMissingMaximumIsReported) {
    eng::SceneObject& root = eng::CreateObject("UIScene");
    const std::string base = "Canvas/UI/Popups/Info_Popup/Popup/";
    // The widgets are made by hand at the paths that Bind looks up, so these strings must stay in
    // step with it.
    for (const char* leaf : {"Title_Text", "Text", "Color/Turn_Picto/Text"}) At(root, base + leaf).AddComponent<eng::Text>();
    At(root, base + "Color").AddComponent<eng::Image>();
    eng::SceneObject& turn = At(root, base + "Color/Turn_Picto");
    // x5 and x05 both read as 5: the first is stored and the second reported. xabc holds no number
    // and is left out, so only 5 and 3 remain.
    for (const char* name : {"Picto_x5", "Picto_x05", "Picto_x3", "Picto_xabc"}) turn.CreateChild(name);

    PopupView& popup = eng::CreateObject("Views").AddComponent<PopupView>();
    popup.Bind(*Snapshot(root));
    EXPECT_EQ(popup.turnGOBynumberMaxTurn.size(), 2u);
    EXPECT_EQ(popup.turnGOBynumberMaxTurn.at(5)->Name(), "Picto_x5");
    EXPECT_TRUE(kit.Log().ContainsError("Bind - Picto_x05 already exist"));

    // There is no child for a maximum of 4. The error names the number, and neither stored child
    // is shown in its place.
    popup.ShowPopup(Loc("T"), Loc("C"), 1.0f, false, TypePicto::Turn, 1, 4);
    EXPECT_TRUE(kit.Log().ContainsError("SetVisualNumberOfTurns - Number of turn max 4 doesn't exist in turnGOBynumberMaxTurn"));
    EXPECT_FALSE(popup.turnGOBynumberMaxTurn.at(3)->IsActiveSelf());
    EXPECT_FALSE(popup.turnGOBynumberMaxTurn.at(5)->IsActiveSelf());
}

}  // namespace
