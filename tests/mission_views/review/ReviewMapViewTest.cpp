// The review map on the shipped user-interface scene: played cards put on
// their pins, the pins' looks and counters, the played-cards panel with its
// pages, and the taps the view reports.
#include <functional>

#include <gtest/gtest.h>

#include "core/input/TwoStepsControls.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Console.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mission_views/InteractionCardView.h"
#include "tests/mission_views/review/ReviewMapFixture.h"

namespace reviewtest {
namespace {

using jyr::views::LocString;
using jyr::views::MissionPickersOnMapView;

// Checks the map view by calling it directly, letting frames pass, and reading back animator
// states, counter texts, active flags and the journal of reported events. A card placed on a pin
// unlocks that pin and joins the one panel that the locations share; ShowCards then decides which
// of those cards are visible, and the paging calls move their container. Tests clear the journal
// just before the action they measure, because earlier steps may write to it too. The helper here
// counts a button as shown only if its own object is active and it can also be pressed.
bool Shown(eng::Button* button) { return button->Object().IsActiveSelf() && button->IsInteractable(); }

// --- pins -----------------------------------------------------------------------

TEST_F(ReviewMapTest, TheFirstCardShowsThePinAndTheSecondAddsToItsCounter) {
    view->InitView();
    kit.Frames(2);
    auto& toggle = *Pin(OLD_TOWN).GetComponent<jyr::utils::TwoStepsToggle>();
    // A pin without cards is locked, so placing the first card has to unlock it as well as change
    // its look.
    EXPECT_FALSE(toggle.IsInteractable());
    EXPECT_EQ(Counter(OLD_TOWN), "0");

    eng::SceneObject* first = PlayedCard("Card_Walk");
    view->AddCardToLocationPicker(OLD_TOWN, first, true, 1);
    kit.Frames(3);
    EXPECT_TRUE(toggle.IsInteractable());
    EXPECT_EQ(Counter(OLD_TOWN), "1");
    EXPECT_TRUE(Pin(OLD_TOWN).FindChild("Counter")->IsActiveSelf()) << "the card look shows the counter";
    // StateOf with index 1 gives the pin's look (Cards or Accomodation); without an index it gives
    // the pin's motion (Normal or AddCard). The two change independently, so both are checked.
    EXPECT_EQ(StateOf(Pin(OLD_TOWN), 1), "Cards");
    EXPECT_EQ(StateOf(Pin(OLD_TOWN)), "Normal");
    EXPECT_EQ(first->Parent(), view->cardsContainerGO.Get()) << "the card goes into the panel";
    auto* input = first->GetComponent<jyr::views::InteractionCardView>();
    ASSERT_NE(input, nullptr);
    // A played card lies in the panel for good, so it must end up neither draggable nor hoverable.
    // The component itself has to stay, because zooming a played card goes through its
    // OnClickForZoom.
    EXPECT_FALSE(input->canDrag);
    EXPECT_FALSE(input->canHover);

    view->AddCardToLocationPicker(OLD_TOWN, PlayedCard("Card_Bar"), false, 2);
    // A single frame is enough to enter AddCard, and running more could miss it, whereas the first
    // card was given three frames and read as Normal.
    kit.Frames(1);
    EXPECT_EQ(StateOf(Pin(OLD_TOWN)), "AddCard");
    EXPECT_EQ(Counter(OLD_TOWN), "2");
    EXPECT_EQ(Counter(HARBOUR), "0") << "another pin is left alone";
    EXPECT_TRUE(Logged(jyr::utils::LogCategory::ERROR).empty());
}

TEST_F(ReviewMapTest, TurningAPinOnReportsItsLocationAndTurningItOffOnlyClicks) {
    view->InitView();
    PlayCards(HARBOUR, "Card_", 1);
    journal.clear();
    auto& toggle = *Pin(HARBOUR).GetComponent<jyr::utils::TwoStepsToggle>();

    // Turning on gives the location first and the click second. Turning off gives the click alone,
    // so a listener that opens the panel on a location report is not called again when the pin
    // goes off.
    toggle.SetIsOn(true);
    EXPECT_EQ(journal, (Strings{"Location " + HARBOUR, "click"}));
    journal.clear();
    toggle.SetIsOn(false);
    EXPECT_EQ(journal, (Strings{"click"}));

    // Placing a card again on the pin rewires it: still one report per tap.
    PlayCards(HARBOUR, "More_", 1, 1);
    // Starting from an empty journal makes the count exact: if the second placing had added
    // another handler instead of replacing the first, one tap would give 2 here.
    journal.clear();
    toggle.SetIsOn(true);
    EXPECT_EQ(Count("Location " + HARBOUR), 1);
}

TEST_F(ReviewMapTest, InitViewEmptiesThePanelAndResetsEveryPin) {
    view->InitView();
    PlayCards(OLD_TOWN, "Card_", 3);
    PlayCards(HARBOUR, "Other_", 1);
    // The pin is left on so that the second InitView has a lit toggle to turn off, and not only
    // counters to zero.
    Pin(HARBOUR).GetComponent<jyr::utils::TwoStepsToggle>()->SetIsOn(true);
    kit.Frames(2);

    view->InitView();
    // The panel is checked a frame after InitView, so the children need not be gone within the
    // call itself.
    kit.Frames(1);
    EXPECT_EQ(view->cardsContainerGO->ChildCount(), 0u);
    EXPECT_EQ(view->GetNumberCardsActiveInCardsContainer(), 0);
    // Location_Hills never held a card; it is listed to show that an unused pin ends in the same
    // state as the two used ones.
    for (const std::string& pin : {OLD_TOWN, HARBOUR, std::string("Location_Hills")}) {
        auto& toggle = *Pin(pin).GetComponent<jyr::utils::TwoStepsToggle>();
        EXPECT_EQ(Counter(pin), "0") << pin;
        EXPECT_FALSE(toggle.IsOn()) << pin;
        EXPECT_FALSE(toggle.IsInteractable()) << pin;
    }
}

TEST_F(ReviewMapTest, PinsReportThePointerAndTheirLabelsTakeTheLocationName) {
    view->InitView();
    auto& toggle = *Pin(OLD_TOWN).GetComponent<jyr::utils::TwoStepsToggle>();
    // The toggle's events are raised by hand, without a pointer, so this covers only the wiring
    // from the pin to the view's listeners.
    toggle.OnEnterName.Invoke(OLD_TOWN);
    toggle.OnExitName.Invoke(OLD_TOWN);
    // One exit leaves two entries, a bare one and one with the location's name, in this order.
    EXPECT_EQ(journal, (Strings{"Enter " + OLD_TOWN, "Exit", "Exit " + OLD_TOWN}));

    view->ShowPopup(OLD_TOWN, LocString("Old town", "Loc_Name"));
    EXPECT_EQ(Pin(OLD_TOWN).FindChild<eng::Text>("Look/Label/Text")->text, "Old town");
    EXPECT_EQ(Counter(OLD_TOWN), "0") << "the label, not the counter, takes the name";
    // An unknown pin is logged and the call returns normally. The list below is compared whole, so
    // it also shows that the earlier calls in this test logged no error.
    view->ShowPopup("Location_Nowhere", LocString("Nowhere"));
    EXPECT_EQ(Logged(jyr::utils::LogCategory::ERROR), (Strings{"The pin for Location_Nowhere does not exist !"}));

    // The toggle keeps raising its events after the resets; they must simply reach nobody, and
    // that includes the bare exit entry.
    view->ResetEvent_OnEnterOnLocation();
    view->ResetEvent_OnExitOnLocation();
    journal.clear();
    toggle.OnEnterName.Invoke(OLD_TOWN);
    toggle.OnExitName.Invoke(OLD_TOWN);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ReviewMapTest, PinsGoBackToTheirAccommodationLook) {
    view->InitView();
    PlayCards(OLD_TOWN, "Card_", 1);
    // The harbour holds no card and gets its card look by this call alone, so the way back is
    // tested for both ways into that look.
    view->SetVisibilityLocationPin_Instantly(HARBOUR, true);
    kit.Frames(3);
    EXPECT_EQ(StateOf(Pin(HARBOUR), 1), "Cards");
    auto& hills = *Pin("Location_Hills").GetComponent<jyr::utils::TwoStepsToggle>();
    ASSERT_FALSE(hills.IsInteractable());

    view->ShowAllLocationPinsInAccomodationMode();
    kit.Frames(4);
    for (const std::string& pin : {OLD_TOWN, HARBOUR}) {
        EXPECT_EQ(StateOf(Pin(pin), 1), "Accomodation") << pin;
        EXPECT_EQ(StateOf(Pin(pin)), "Normal") << pin;
        EXPECT_FALSE(Pin(pin).FindChild("Counter")->IsActiveSelf()) << pin;
        EXPECT_FALSE(Pin(pin).FindChild("Group/ON")->IsActiveSelf()) << pin;
        EXPECT_TRUE(Pin(pin).FindChild("Group/OFF")->IsActiveSelf()) << pin;
    }
    // Location_Hills was locked before the switch, as it has no cards. The accommodation look
    // unlocks it all the same, and with no listener on onValueChanged a change of the toggle
    // reports nothing through that event.
    EXPECT_TRUE(hills.IsInteractable());
    EXPECT_EQ(hills.onValueChanged.Count(), 0u);
}

// Between two reviews the pins go back to their accommodation look; the next
// review shows the pins that already hold cards at once, with their counts.
TEST_F(ReviewMapTest, AnEarlierPinShowsItsCountAtOnceInTheNextReview) {
    view->InitView();
    PlayCards(OLD_TOWN, "Card_", 2);
    kit.Frames(3);
    view->ShowAllLocationPinsInAccomodationMode();
    kit.Frames(3);
    ASSERT_FALSE(Pin(OLD_TOWN).FindChild("Counter")->IsActiveSelf());

    // The two cleaning calls are separated by a frame, the same order in which
    // OpenReviewWithOneCard opens the map.
    view->CleanLocationPickers();
    kit.Frames(1);
    view->CleanLocationPickersNormal();
    // Unlike InitView, which sets the counters back to 0, the cleaning calls must keep them: two
    // cards were placed, so the pin has to read 2 as soon as it is visible again.
    view->SetVisibilityLocationPin_Instantly(OLD_TOWN, true);
    kit.Frames(2);
    EXPECT_TRUE(Pin(OLD_TOWN).FindChild("Counter")->IsActiveSelf());
    EXPECT_EQ(Counter(OLD_TOWN), "2");
    EXPECT_FALSE(Pin(HARBOUR).FindChild("Counter")->IsActiveSelf()) << "a pin without cards shows no count";
    EXPECT_TRUE(kit.Console().Texts(eng::ConsoleStream::Warning).empty());
}

TEST_F(ReviewMapTest, TheReviewMapTakesPinsInOneTapAndGivesBackTheTwoSteps) {
    auto& toggle = *Pin(OLD_TOWN).GetComponent<jyr::utils::TwoStepsToggle>();
    // Selection mode changes the pins and the map's animator together. The toggle's flag is read
    // straight after the call, while the animator state is read only after two frames.
    view->SetVisibilityMapSelection(true);
    EXPECT_FALSE(toggle.isTwoSteps);
    kit.Frames(2);
    EXPECT_EQ(StateOf(At(MissionPickersOnMapView::MAP_SELECTION)), "On");
    view->SetVisibilityMapSelection(false);
    EXPECT_TRUE(toggle.isTwoSteps);
    kit.Frames(2);
    EXPECT_EQ(StateOf(At(MissionPickersOnMapView::MAP_SELECTION)), "Off");
}

// --- the panel ---------------------------------------------------------------------

struct PagingCase {
    // Cards played at the one location; a page holds six of them.
    int cards;
    // Whether the page indicators show, which starts with the seventh card.
    bool indicators;
    // Whether the third indicator shows; two pages hold 12 cards, so it takes at least 13.
    bool thirdIndicator;
    // Zero-based index of the last page the next button leads to. It is capped at 2, so 13 and 19
    // cards both end there.
    int lastPage;
};

// Adds a PagingCase to the review map fixture. GoogleTest builds a new fixture object for each
// row, so the rows do not share its members.
class ReviewPagingTest : public ReviewMapTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(ReviewPagingTest, PagesFollowTheNumberOfShownCards) {
    const PagingCase& row = GetParam();
    view->InitView();
    const auto cards = PlayCards(OLD_TOWN, "Card_", row.cards);
    kit.Frames(2);
    // The pickers are built from the very cards just placed, so all of them are shown and the page
    // count depends on row.cards alone.
    view->ShowCards(LocString("Old town"), Pickers(cards, true));
    kit.Frames(2);
    EXPECT_EQ(view->headerPageText->text, "Old town");
    EXPECT_EQ(StateOf(At(MissionPickersOnMapView::PANEL)), "Page1");
    EXPECT_EQ(view->pageIndicatorsContainerGO->IsActiveSelf(), row.indicators);
    EXPECT_EQ(view->lastPageIndicatorGO->IsActiveSelf(), row.thirdIndicator);
    EXPECT_FALSE(Shown(view->previousPageButton.Get()));
    EXPECT_EQ(Shown(view->nextPageButton.Get()), row.cards > 6);

    // The player pages on while the next button is there.
    while (Shown(view->nextPageButton.Get())) {
        // The button's own event is used, as a player would. The loop stops when the next button
        // is gone, so the page it stops on is the result compared with lastPage.
        view->nextPageButton->onClick.Invoke();
        kit.Frames(2);
        EXPECT_TRUE(Shown(view->previousPageButton.Get()));
        // numberPage counts from 0 and the animator states from 1. After one press numberPage is
        // 1, the state is Page2 and the container sits at y = 1600; after two they are 2, Page3
        // and 3200.
        EXPECT_EQ(StateOf(At(MissionPickersOnMapView::PANEL)), "Page" + std::to_string(view->numberPage + 1));
        EXPECT_FLOAT_EQ(eng::RectTransform::Of(*view->cardsContainerGO).anchoredPosition.y,
                        1600.0f * static_cast<float>(view->numberPage));
    }
    EXPECT_EQ(view->numberPage, row.lastPage);
    if (row.lastPage == 2) {
        // The next button is gone by now, so the method is called directly to check that it keeps
        // the upper bound itself.
        view->ClickOnNextPage();
        EXPECT_EQ(view->numberPage, 2) << "no page after the third";
    }

    while (Shown(view->previousPageButton.Get())) {
        view->previousPageButton->onClick.Invoke();
        kit.Frames(2);
        EXPECT_TRUE(Shown(view->nextPageButton.Get()));
    }
    EXPECT_EQ(view->numberPage, 0);
    // Same check at the lower end: the previous button is gone, and a direct call must leave the
    // page, the animator and the container's position at their first-page values.
    view->ClickOnPreviousPage();
    EXPECT_EQ(view->numberPage, 0) << "no page before the first";
    kit.Frames(2);
    EXPECT_EQ(StateOf(At(MissionPickersOnMapView::PANEL)), "Page1");
    EXPECT_FLOAT_EQ(eng::RectTransform::Of(*view->cardsContainerGO).anchoredPosition.y, 0.0f);
}

// The rows sit on the edges of a page of six: 6 fills the first page, 7 opens the second, 13 opens
// the third, and 19 exceeds the 18 that three pages hold.
INSTANTIATE_TEST_SUITE_P(Cards, ReviewPagingTest,
                         ::testing::Values(PagingCase{6, false, false, 0}, PagingCase{7, true, false, 1},
                                           PagingCase{13, true, true, 2}, PagingCase{19, true, true, 2}));

TEST_F(ReviewMapTest, APageShowsOnlyItsLocationsCardsWithTheirStamps) {
    view->InitView();
    const auto oldTown = PlayCards(OLD_TOWN, "Walk_", 2);
    const auto harbour = PlayCards(HARBOUR, "Boat_", 1);
    // The same card played twice at one location: both objects show.
    eng::SceneObject* again = PlayedCard("Walk_0");
    // This object has the same name as oldTown[0], so the view cannot treat a card's name as
    // unique within the panel.
    view->AddCardToLocationPicker(OLD_TOWN, again, true, 3);
    kit.Frames(3);

    // Cards are matched by name, and a name listed twice must bring up both objects. Three pickers
    // therefore give three active cards out of the four in the panel.
    view->ShowCards(LocString("Old town"), {{"Walk_0", true}, {"Walk_1", false}, {"Walk_0", true}});
    kit.Frames(1);
    EXPECT_TRUE(oldTown[0]->IsActiveSelf());
    EXPECT_TRUE(oldTown[1]->IsActiveSelf());
    EXPECT_TRUE(again->IsActiveSelf());
    EXPECT_FALSE(harbour[0]->IsActiveSelf()) << "a card of another location is hidden";
    EXPECT_EQ(view->GetNumberCardsActiveInCardsContainer(), 3);
    EXPECT_EQ(StateOf(*oldTown[0]), "Stamp_Good");
    EXPECT_EQ(StateOf(*oldTown[1]), "Stamp_Bad");
    // The stamp state is brief: one frame after ShowCards the card reads Stamp_Bad, one more and
    // it reads Played. The checks on the stamp states have to come before this frame.
    kit.Frames(1);
    EXPECT_EQ(StateOf(*oldTown[1]), "Played");
    // The stamp stays on the played card.
    EXPECT_TRUE(oldTown[0]->FindChild("Stamp/Good")->IsActiveSelf());
    EXPECT_FALSE(oldTown[0]->FindChild("Stamp/Bad")->IsActiveSelf());
    EXPECT_TRUE(oldTown[1]->FindChild("Stamp/Bad")->IsActiveSelf());
    EXPECT_FALSE(oldTown[1]->FindChild("Stamp/Good")->IsActiveSelf());

    // Opening another location must undo the previous choice, since cards of both locations stay
    // children of the same container.
    view->ShowCards(LocString("Harbour"), {{"Boat_0", false}});
    kit.Frames(1);
    EXPECT_FALSE(oldTown[0]->IsActiveSelf());
    EXPECT_TRUE(harbour[0]->IsActiveSelf());
    EXPECT_EQ(StateOf(*harbour[0]), "Stamp_Bad");
}

TEST_F(ReviewMapTest, APlayedCardOpensTheZoomedCardWithAClick) {
    RecordingZoom& zoom = root->AddComponent<RecordingZoom>();
    // The recorder is set before InitView and before the card is placed, so wiring done in either
    // call already finds it.
    view->zoomCardView = &zoom;
    view->InitView();
    eng::SceneObject* card = PlayCards(OLD_TOWN, "Card_", 1).front();
    journal.clear();
    card->GetComponent<jyr::views::InteractionCardView>()->OnClickForZoom.Invoke(card);
    // The order is part of the check: the card is handed over first, then the left panel view is
    // shown, then the popup is triggered on the right.
    EXPECT_EQ(zoom.calls, (Strings{"Click Card_0", "ShowLeftPanelView", "SetTriggerAnimatorFullPopup Right"}));
    EXPECT_EQ(journal, (Strings{"click"}));
}

// The phase closes the panel on the overlay, the close button or a pin's own
// button: the pin that is on receives a tap, and a pin whose button closes the
// panel too must not have that tap close it a second time.
TEST_F(ReviewMapTest, ClosingThePanelThroughAPinIsHandledOnce) {
    eng::SceneObject& pin = Pin(HARBOUR);
    // The pin now carries a Button next to its toggle, so one tap concerns both. It is added
    // before InitView and before the card is placed, so that either call can find it.
    pin.AddComponent<eng::Button>();
    view->InitView();
    PlayCards(HARBOUR, "Card_", 1);
    int closes = 0;
    // Closing hides the panel and then turns the lit pin off. That second step may itself raise
    // events, so the counter goes up first: a close entered again from inside would show as 2.
    const auto close = [this, &closes] {
        ++closes;
        view->SetVisibilityCardsContainerAnimator(false);
        view->CleanToggleInteractionOnPickers();
    };
    // The local counter's address serves as the key. The handlers capture the counter by
    // reference, so they may run only while this test's body is active.
    const eng::HandlerKey key = eng::HandlerKey::Explicit(&closes);
    view->OnClickClosePage.Add(key, *view, close);
    view->OnClickOverlay.Add(key, *view, close);
    view->SetVisibilityMapSelection(true);
    auto& toggle = *pin.GetComponent<jyr::utils::TwoStepsToggle>();

    for (const char* how : {"overlay", "close button", "pin"}) {
        closes = 0;
        // The pin is lit first and the journal cleared afterwards, so the click and the location
        // report of turning it on are not counted below.
        toggle.SetIsOn(true);
        journal.clear();
        if (std::string(how) == "overlay") {
            view->ClickOnOverlay();
        } else if (std::string(how) == "close button") {
            view->closeButton->onClick.Invoke();
        } else {
            eng::PointerEventData tap;
            // The click is sent straight to the pin object, without a hit test on the screen.
            eng::ExecuteEvents::Execute(&pin, tap, &eng::IPointerClickHandler::OnPointerClick);
        }
        EXPECT_EQ(closes, 1) << how;
        EXPECT_FALSE(toggle.IsOn()) << how;
        EXPECT_EQ(Count("click"), 1) << how << ": the pin turned off makes its sound once";
        EXPECT_EQ(Count("Location " + HARBOUR), 0) << how;
    }
}

// --- the screen and its buttons ---------------------------------------------------------

TEST_F(ReviewMapTest, TheEndOfTurnScreenComesWithItsOverlayAndALockedNext) {
    view->SetVisibilityEndTurnPhase(true);
    view->SetVisibilityLocationPinsContainer(true);
    view->SetActiveOverlayImage(true);
    view->SetActiveNextButton(true);
    // Being visible and being pressable are separate settings: Next must appear on the screen
    // while it is still locked.
    view->SetInteractableNextButton(false);
    kit.Frames(2);
    EXPECT_EQ(StateOf(At(MissionPickersOnMapView::END_TURN)), "Shown");
    EXPECT_TRUE(At(MissionPickersOnMapView::OVERLAY).IsActiveSelf());
    EXPECT_TRUE(view->nextButton->Object().IsActiveSelf());
    EXPECT_FALSE(view->nextButton->IsInteractable());

    view->SetInteractableNextButton(true);
    view->nextButton->onClick.Invoke();
    view->closeButton->onClick.Invoke();
    view->ClickOnOverlay();
    EXPECT_EQ(journal, (Strings{"Next", "ClosePage", "Overlay"}));

    view->SetVisibilityEndTurnPhase(false);
    // The overlay has its own switch, and both are turned off here before the screen and the
    // overlay are checked.
    view->SetActiveOverlayImage(false);
    kit.Frames(2);
    EXPECT_EQ(StateOf(At(MissionPickersOnMapView::END_TURN)), "Hidden");
    EXPECT_FALSE(At(MissionPickersOnMapView::OVERLAY).IsActiveSelf());
    EXPECT_TRUE(Logged(jyr::utils::LogCategory::ERROR).empty());
}

// An unbound view reports each missing part with its own message and goes on.
TEST_F(ReviewMapTest, AnUnboundViewReportsWhatIsMissing) {
    // None of this component's references are bound, while the fixture's own view stays bound and
    // serves the last check.
    auto& bare = root->CreateChild("BareViews").AddComponent<MissionPickersOnMapView>();
    // One call and the complete list of errors it has to log; an empty list means the call must
    // stay silent.
    struct Row {
        const char* operation;
        std::function<void()> call;
        Strings errors;
    };
    // The messages are compared as exact text, spelling included, and repeats count: ShowCards has
    // to log its message twice.
    const std::vector<Row> rows = {
        {"CleanLocationPickers", [&] { bare.CleanLocationPickers(); }, {"LocationsContainerGO is empty"}},
        {"ShowPopup",
         [&] { bare.ShowPopup(OLD_TOWN, LocString("x")); },
         {"The pin for " + OLD_TOWN + " does not exist !"}},
        {"ShowCards",
         [&] { bare.ShowCards(LocString("x"), {}); },
         {"CardsContainerAnimator is empty", "CardsContainerAnimator is empty"}},
        {"SetCardInPlayedMode null", [&] { bare.SetCardInPlayedMode(nullptr, true); }, {"cardGO is empty"}},
        {"SetActiveOverlayImage", [&] { bare.SetActiveOverlayImage(true); }, {"OverlayImage is emtpy"}},
        {"SetActiveNextButton", [&] { bare.SetActiveNextButton(true); }, {"NextButton is empty"}},
        {"SetInteractableNextButton", [&] { bare.SetInteractableNextButton(true); }, {"NextButton is empty"}},
        {"SetVisibilityMapSelection",
         [&] { bare.SetVisibilityMapSelection(true); },
         {"LocationsSelectionAnimator is empty"}},
        {"SetVisibilityLocationPinsContainer", [&] { bare.SetVisibilityLocationPinsContainer(true); }, {}},
    };
    for (const Row& row : rows) {
        // The log is cleared before each call so that a row sees only its own errors.
        kit.Log().Clear();
        row.call();
        EXPECT_EQ(Logged(jyr::utils::LogCategory::ERROR), row.errors) << row.operation;
    }

    // A card without an animator is moved into the panel but not stamped.
    eng::SceneObject& plain = root->CreateChild("Plain_Card");
    kit.Log().Clear();
    // The move into the panel must not depend on the animator; otherwise a card without one would
    // be left outside the container.
    view->SetCardInPlayedMode(&plain, true);
    EXPECT_EQ(plain.Parent(), view->cardsContainerGO.Get());
    EXPECT_EQ(Logged(jyr::utils::LogCategory::ERROR), (Strings{"CardGO Plain_Card doesn't have a component Animator"}));
}

}  // namespace
}  // namespace reviewtest
