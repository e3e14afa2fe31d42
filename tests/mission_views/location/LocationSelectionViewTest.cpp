// The location view on the shipped user-interface scene: its pins, the
// popups' placement and states, the accommodation choice and its failures.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/input/TwoStepsControls.h"
#include "core/ui/AnimationHelpers.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "mission_views/InteractionHover.h"
#include "progression/TutorialManager.h"
#include "tests/mission_views/location/LocationViewFixture.h"

namespace {

using jyr::utils::LogCategory;
using jyr::views::LocString;
using jyr::views::MissionLocationSelectionView;
using locationtest::MakeLocation;
using Strings = std::vector<std::string>;

// The names of the three pins in the scene, which are also their location ids. Passing the whole
// list to the view makes each of them available.
const Strings PINS = {"Location_OldTown", "Location_Harbour", "Location_Hills"};

// Drives the view by its own methods and by toggles set in code, with no mission running behind
// it. What the view raises lands in the fixture's journal, what it asks of the side panel lands in
// panel->calls, and errors are counted in the log. The lists keep growing, so the tests clear them
// before the step they examine.
class LocationSelectionViewTest : public locationtest::LocationViewTest {
protected:
    // Setting this toggle's value directly skips the arming tap that a player's two-step choice
    // needs.
    jyr::utils::TwoStepsToggle& PinToggle(const std::string& name) {
        return *Pin(name).GetComponent<jyr::utils::TwoStepsToggle>();
    }
    // The toggles are named after the accommodation ids. A location has to be set first, as that
    // is what creates them.
    eng::Toggle& AccomodationToggle(const std::string& id) {
        return *view->accomodationContainer->FindChild(id)->GetComponent<eng::Toggle>();
    }
    // The overlay lies behind the popups, so its active state tells whether one of them is open.
    bool OverlayShown() { return view->overlayImage->Object().IsActiveSelf(); }
    // Chooses a location of the shipped pins with two accommodations, as the mission does.
    void ChooseOldTown() {
        view->SetLocation(panel, MakeLocation("Location_OldTown", {{"Acc_A", 30}, {"Acc_B", 20}}), {"Old town", ""},
                          {"By the river", ""}, false);
        view->ShowPopupPart2();
    }
};

// Initialising replaces whatever listened to a pin before, yet it must reconnect the scene's own
// toggle helper. It must also be repeatable, since the pins are set up again for another mission.
TEST_F(LocationSelectionViewTest, InitPinLocationsWiresEveryPinForTheMission) {
    // A listener of an earlier driver and a toggle helper of the scene.
    int foreign = 0;
    // Added before the view is initialised. It counts calls, and the count has to stay 0 once the
    // view has taken over the pin.
    const eng::Connection old =
        PinToggle("Location_Harbour").onValueChanged.Add(eng::HandlerKey::Explicit(this), [&foreign](bool) {
            ++foreign;
        });
    // The helper shows the "Look/Unlocked" object when the toggle is on. If its listener were
    // cleared with the others and not put back, the pin would react to a tap but keep its old
    // look.
    auto& helpers = Pin("Location_Harbour").AddComponent<Assets::Scripts::IntegrationHelpers::ToggleHelpers>();
    helpers.toggle = &PinToggle("Location_Harbour");
    eng::SceneObject& look = *Pin("Location_Harbour").FindChild("Look/Unlocked");
    helpers.SceneObjectsToShowIfON.emplace_back(&look);

    view->InitPinLocations({"Location_OldTown", "Location_Harbour"});
    for (const std::string& pin : PINS) {
        SCOPED_TRACE(pin);
        // Location_Hills is not in the list given to the view, so its pin is locked. It still gets
        // a hover component like the others.
        EXPECT_EQ(PinToggle(pin).IsInteractable(), pin != "Location_Hills");
        EXPECT_NE(Pin(pin).GetComponent<jyr::views::InteractionHover>(), nullptr);
    }

    // One change of the pin has to reach the view's listener and the helper, but not the foreign
    // one.
    PinToggle("Location_Harbour").SetIsOn(true);
    EXPECT_EQ(foreign, 0) << "the earlier listeners are gone";
    EXPECT_TRUE(look.IsActiveSelf()) << "the toggle helper listens again";
    EXPECT_EQ(journal, (Strings{"Click Location_Harbour", "click"}));

    journal.clear();
    eng::PointerEventData pointer;
    Pin("Location_OldTown").GetComponent<jyr::views::InteractionHover>()->OnPointerEnter(pointer);
    Pin("Location_OldTown").GetComponent<jyr::views::InteractionHover>()->OnPointerExit(pointer);
    EXPECT_EQ(journal, (Strings{"Enter Location_OldTown", "Exit"})) << "the exit drops the id";

    // Initialising again keeps one listener of ours.
    view->InitPinLocations({"Location_OldTown", "Location_Harbour"});
    journal.clear();
    // Turning a pin off raises no click, so the journal holds the entries of the second pin alone.
    // Listeners added twice would show as doubled entries.
    PinToggle("Location_Harbour").SetIsOn(false);
    PinToggle("Location_OldTown").SetIsOn(true);
    EXPECT_EQ(journal, (Strings{"Click Location_OldTown", "click"}));
}

// Follows the pins through the states of a visit: all offered, one left over, and the mission's
// selection again.
TEST_F(LocationSelectionViewTest, ShowAllPinLocationsTapsTheOnPinsOffAndReInitLimitsThem) {
    view->InitPinLocations(PINS);
    PinToggle("Location_Hills").SetIsOn(true);
    journal.clear();
    // The pin that is on gets tapped off by the view. The journal then has "Exit" and no "Click",
    // so this does not count as a player's choice.
    view->ShowAllPinLocations();
    EXPECT_FALSE(PinToggle("Location_Hills").IsOn());
    EXPECT_EQ(journal, (Strings{"Exit"}));

    view->HideAllPinLocationsButOne("Location_Harbour");
    for (const std::string& pin : PINS) EXPECT_EQ(PinToggle(pin).IsInteractable(), pin == "Location_Harbour") << pin;
    // The given list decides alone: Location_Harbour, the one pin that was free before, is locked,
    // and the other two are opened.
    view->ReInitPinLocations({"Location_OldTown", "Location_Hills"});
    for (const std::string& pin : PINS) EXPECT_EQ(PinToggle(pin).IsInteractable(), pin != "Location_Harbour") << pin;

    // The pin's own label takes the title passed along with its name.
    view->ShowPopup("Location_Hills", {"The hills", "Loc_Hills"});
    EXPECT_EQ(Pin("Location_Hills").GetComponentInChildren<eng::Text>(true)->text, "The hills");
}

// Each missing object must lead to a log entry and not stop the view. The counts at the end are
// totals over the whole test, so an added call to one of the pin methods changes them.
TEST_F(LocationSelectionViewTest, MissingSceneObjectsAreReportedWithTheirTexts) {
    // A pin with neither toggle nor animator.
    At(MissionLocationSelectionView::PINS).CreateChild("Pin_Bare");
    // The view's four pin methods run over the bare pin in turn. They have to report it and go on
    // to the remaining pins.
    view->InitPinLocations(PINS);
    view->ReInitPinLocations(PINS);
    view->HideAllPinLocationsButOne("Location_OldTown");
    view->ShowAllPinLocations();
    // Neither id belongs to a pin. Showing the popup and setting the location each report this
    // with a text of their own.
    view->ShowPopup("Location_Nowhere", {"x", ""});
    view->SetLocation(panel, MakeLocation("Location_Unknown", {}), {}, {}, false);

    // A popup animator without its end marker: a waiting tutorial step goes on at once.
    auto& tutorial = *registry.tutorialManager;
    int tutorialSteps = 0;
    const eng::Connection step = tutorial.OnAccommodationPopupShown.Add(
        eng::HandlerKey::Explicit(this),
        [&tutorialSteps](std::function<void()>, std::vector<std::any>) { ++tutorialSteps; });
    // The map's animator is lent to the popup because it has no end marker. The view then has no
    // way to learn when the appearance ends, and no time is run before the check, so the tutorial
    // step must come from the call itself.
    view->popupPart2Animator = view->mapSelectionAnimator.Get();
    view->ShowPopupPart2();
    EXPECT_EQ(tutorialSteps, 1);

    // From here on the animators are taken away one by one. The pins are initialised and the map
    // is shown without them, with one error for each.
    view->locationsPinsContainerAnimator = nullptr;
    view->InitPinLocations(PINS);
    view->mapSelectionAnimator = nullptr;
    view->SetVisibilityMapSelection(true);

    // Having no toggle and having no animator are reported separately, and not by the same set of
    // methods, hence the different totals.
    EXPECT_EQ(CountLogged(LogCategory::ERROR, "Component button is missing on pin Pin_Bare"), 3U);
    EXPECT_EQ(CountLogged(LogCategory::ERROR, "Component animator is missing on pin Pin_Bare"), 2U);
    for (const char* text : {"The pin for Location_Nowhere does not exist !",
                             "SetLocation - There is no pin with name Location_Unknown in pinContainer",
                             "FeedbackEndStateMachine is missing on animator Map_Selection",
                             "locationsPinsContainerAnimator is empty", "LocationsSelectionAnimator is empty"}) {
        EXPECT_EQ(CountLogged(LogCategory::ERROR, text), 1U) << text;
    }
}

// The rise depends on the height of the pin: 130 up to and including a local y of 200, and 90
// above it. The case of 200.5 pins down that edge.
TEST_F(LocationSelectionViewTest, OutsideThePhoneLayoutTheNeighbourhoodPopupRisesAboveItsPin) {
    view->isPhoneLayout = false;
    eng::RectTransform& hood = eng::RectTransform::Of(*view->popup);
    eng::SceneObject& anchor = *Pin("Location_OldTown").FindChild("DummyForPopup");
    struct Case {
        float y;
        float raised;
    };
    // The expected heights are 200 + 130 = 330, 200.5 + 90 = 290.5 and -300 + 130 = -170. A
    // negative height is treated like a low one.
    for (const Case c : {Case{200.0f, 130.0f}, Case{200.5f, 90.0f}, Case{-300.0f, 130.0f}}) {
        SCOPED_TRACE(c.y);
        // The anchor where the popup's local y is the case's once moved there.
        hood.SetLocalPosition({15.0f, c.y, 0.0f});
        // The popup is first moved to the wanted place so that its world position can be given to
        // the anchor. This spares the test its own conversion between the two parents'
        // coordinates.
        eng::RectTransform::Of(anchor).SetPosition(hood.GetPosition());
        // Moved away again, so the position found later can only come from ShowPopup.
        hood.SetLocalPosition({0.0f, 0.0f, 0.0f});
        view->SetLocation(panel, MakeLocation("Location_OldTown", {}), {}, {}, true);
        view->ShowPopup();
        EXPECT_FLOAT_EQ(hood.GetLocalPosition().x, 15.0f);
        EXPECT_FLOAT_EQ(hood.GetLocalPosition().y, c.y + c.raised);
    }
    view->ShowPopupPart2();
    // The accommodation popup is put right on the anchor, without the rise of the neighbourhood
    // popup.
    EXPECT_EQ(eng::RectTransform::Of(*view->popupPart2).GetPosition(), eng::RectTransform::Of(anchor).GetPosition());
}

// On the phone the popups keep their layout positions, and the profile popup of the side panel is
// borrowed for as long as the accommodation popup is open.
TEST_F(LocationSelectionViewTest, ThePhoneLayoutLeavesThePopupsWhereTheLayoutPutThemAndLendsTheProfilePopup) {
    ASSERT_TRUE(view->isPhoneLayout);
    // Both positions are taken before a popup is opened, so they are those of the layout.
    const glm::vec3 hood = eng::RectTransform::Of(*view->popup).GetPosition();
    const glm::vec3 accomodation = eng::RectTransform::Of(*view->popupPart2).GetPosition();
    ChooseOldTown();
    // Lending takes three steps: the panel's popup goes under the location view's container, is
    // shown, and its close button is switched off.
    EXPECT_EQ(panel->calls, (Strings{"setParent Profil_Popup_Container false -1", "SetVisilityLeftPopup true false",
                                     "setCloseLeftPanelButtonActive false"}));
    panel->calls.clear();
    view->ClosePopup();
    // Giving back hides the popup before it returns to its old parent, and then restores the close
    // button.
    EXPECT_EQ(panel->calls, (Strings{"SetVisilityLeftPopup false false", "setParent LeftPanel true -1",
                                     "setCloseLeftPanelButtonActive true"}));
    view->ShowPopup();
    EXPECT_EQ(eng::RectTransform::Of(*view->popup).GetPosition(), hood);
    EXPECT_EQ(eng::RectTransform::Of(*view->popupPart2).GetPosition(), accomodation);

    // Leaving hides the panel's location line once, however often the location was set.
    ChooseOldTown();
    panel->calls.clear();
    view->ClickOnOverlay();
    // The location has been set twice in this test. A listener added at each setting would give
    // two entries here.
    EXPECT_EQ(std::count(panel->calls.begin(), panel->calls.end(), "ClearLocation"), 1);
}

// The chosen id may be raised only while the accommodation popup is open, and it must name a
// toggle of the present location.
TEST_F(LocationSelectionViewTest, TheStartButtonRaisesTheChosenAccommodationOnlyFromTheAccommodationPopup) {
    ChooseOldTown();
    eng::Button& start = *view->startMissionButton;
    EXPECT_FALSE(start.IsInteractable());
    AccomodationToggle("Acc_A").SetIsOn(true);
    EXPECT_EQ(view->accomodationSelectedID, "Acc_A");
    EXPECT_TRUE(start.IsInteractable());
    // Turning Acc_B on also turns Acc_A off through the group, which makes two change events. The
    // one for Acc_A must not clear the new choice.
    AccomodationToggle("Acc_B").SetIsOn(true);
    EXPECT_EQ(view->accomodationSelectedID, "Acc_B") << "switching keeps the second one";
    EXPECT_TRUE(start.IsInteractable());

    // Another location in the same frame: the old toggles, still on until they go, name nothing.
    view->SetLocation(panel, MakeLocation("Location_Harbour", {{"Acc_Boat", 25}}), {}, {}, false);
    view->ShowPopupPart2();
    EXPECT_EQ(AccomodationNames(), (Strings{"Acc_Boat"}));
    // No frame has run since the change, so the old Acc_B toggle still exists and is on. The
    // choice must be empty all the same, or start could raise an accommodation of the previous
    // location.
    EXPECT_EQ(view->accomodationSelectedID, "");
    view->accomodationContainer->FindChild("Acc_Boat")->GetComponent<eng::Toggle>()->SetIsOn(true);
    EXPECT_EQ(view->accomodationSelectedID, "Acc_Boat");

    journal.clear();
    // Start raises the id first and closes the popups afterwards, which takes the permission to
    // start away again.
    start.onClick.Invoke();
    EXPECT_EQ(journal, (Strings{"Selected Acc_Boat", "click"}));
    EXPECT_FALSE(OverlayShown());
    journal.clear();
    view->ClickStartMission();
    EXPECT_EQ(journal, (Strings{"click"})) << "closed: nothing is raised, the popups close again";

    // Start is allowed only while the accommodation popup is open, whichever way it is reached.
    struct Step {
        const char* name;
        void (MissionLocationSelectionView::*handler)();
        bool allowed;
    };
    // The steps build on one another, as each begins in the popup that the previous one opened.
    // "next" and "hotels" reach the same popup through different methods, and both must allow the
    // start.
    for (const Step s : {Step{"next", &MissionLocationSelectionView::ShowPopupPart2, true},
                         Step{"back", &MissionLocationSelectionView::PrevClick, false},
                         Step{"hotels", &MissionLocationSelectionView::NextClick, true},
                         Step{"details", &MissionLocationSelectionView::DetailsClick, false},
                         Step{"close", &MissionLocationSelectionView::ClosePopup, false}}) {
        (view->*s.handler)();
        EXPECT_EQ(view->canStartMission, s.allowed) << s.name;
        // The comparison is turned round: the overlay has to be visible after each step except
        // "close".
        EXPECT_NE(OverlayShown(), std::string(s.name) == "close") << s.name;
    }
}

// Back and next close every popup and open one in the same frame: that one ends open.
TEST_F(LocationSelectionViewTest, BackAndNextEndWithTheirPopupOpen) {
    // An open popup has a scale of 1 and a closed one 0, which makes the scale the measure for how
    // an animation ended.
    const auto scale = [](eng::SceneObject* popup) { return eng::RectTransform::Of(*popup).localScale.x; };
    ChooseOldTown();
    // The first appearance is allowed to finish, so the steps below start from a settled popup.
    kit.RunFor(0.5);
    EXPECT_FLOAT_EQ(scale(view->popupPart2.Get()), 1.0f);
    struct Step {
        const char* name;
        std::function<void()> press;
        // The scales expected for the three popups once the animations have ended; in each step
        // one is 1 and the others are 0.
        float hood, accomodation, buildings;
    };
    const std::vector<Step> steps = {Step{"back", [this] { view->PrevClick(); }, 1, 0, 0},
                                     Step{"hotels", [this] { view->NextClick(); }, 0, 1, 0},
                                     Step{"details", [this] { view->DetailsClick(); }, 0, 0, 1}};
    for (const Step& s : steps) {
        s.press();
        // Closing and opening are started in the same frame, so the result can be judged only
        // after both have run out. A late closing animation would leave the new popup at 0.
        kit.RunFor(0.5);
        EXPECT_FLOAT_EQ(scale(view->popup.Get()), s.hood) << s.name;
        EXPECT_FLOAT_EQ(scale(view->popupPart2.Get()), s.accomodation) << s.name;
        EXPECT_FLOAT_EQ(scale(view->popupPart3.Get()), s.buildings) << s.name;
        // The overlay has to survive the closing of the popups that each step begins with.
        EXPECT_TRUE(OverlayShown()) << s.name;
    }
}

// Here an off event does mean that nothing is chosen, unlike the off event that comes with
// switching to another toggle.
TEST_F(LocationSelectionViewTest, TurningTheOnlyChosenAccommodationOffClearsTheChoice) {
    ChooseOldTown();
    // Lets the group go without an active toggle, so that the last one can be turned off.
    view->toggleGroup->allowSwitchOff = true;
    AccomodationToggle("Acc_A").SetIsOn(true);
    journal.clear();
    AccomodationToggle("Acc_A").SetIsOn(false);
    EXPECT_EQ(view->accomodationSelectedID, "");
    EXPECT_FALSE(view->startMissionButton->IsInteractable());
    // The toggle gives its click, but no selection is raised with it.
    EXPECT_EQ(journal, (Strings{"click"}));
}

// Both hooks hand over a continuation. Running it removes NextTutorialStep from the hook, so the
// same step cannot be taken twice.
TEST_F(LocationSelectionViewTest, TheTutorialHooksFireAtTheirMomentsAndTheirContinuationUnbindsTheStep) {
    using jyr::managers::TutorialManager;
    TutorialManager& tutorial = *registry.tutorialManager;
    Strings steps;
    // Each hook gets two listeners: NextTutorialStep itself, and an observer that notes the call
    // and then runs the continuation as a finished tutorial step would.
    for (auto [hook, name] : {std::pair{&TutorialManager::OnAccommodationPopupShown, "shown"},
                              std::pair{&TutorialManager::OnAccommodationSelected, "selected"}}) {
        (tutorial.*hook).Add(&tutorial, &TutorialManager::NextTutorialStep);
        (tutorial.*hook)
            .Add(eng::HandlerKey::Explicit(this), tutorial,
                 [this, &steps, name](std::function<void()> next, std::vector<std::any> args) {
                     // Notes the hook, the number of arguments and the accommodation selected at
                     // that moment. The id shows whether the view had updated its choice before it
                     // fired the hook.
                     steps.push_back(std::string(name) + " " + std::to_string(args.size()) + " '" +
                                     view->accomodationSelectedID + "'");
                     next();
                 });
    }
    ChooseOldTown();
    EXPECT_TRUE(steps.empty()) << "not before the popup's appearance ends";
    // Here the end marker of the popup's animator is in place, so the hook waits for the
    // appearance to end.
    kit.RunFor(0.5);
    EXPECT_EQ(steps, (Strings{"shown 0 ''"}));
    // The continuation has removed the tutorial's own listener. The observer is a separate one and
    // stays, which is why later changes are still recorded.
    EXPECT_FALSE(tutorial.OnAccommodationPopupShown.Contains(&tutorial, &TutorialManager::NextTutorialStep));

    steps.clear();
    AccomodationToggle("Acc_A").SetIsOn(true);
    EXPECT_EQ(steps, (Strings{"selected 0 'Acc_A'"}));
    EXPECT_FALSE(tutorial.OnAccommodationSelected.Contains(&tutorial, &TutorialManager::NextTutorialStep));
    steps.clear();
    AccomodationToggle("Acc_B").SetIsOn(true);
    // The group turns Acc_A off as Acc_B goes on, and both changes fire the hook. Neither entry
    // names Acc_A, because the view looks up the toggle that is on instead of using the one that
    // changed.
    EXPECT_EQ(steps, (Strings{"selected 0 'Acc_B'", "selected 0 'Acc_B'"}))
        << "the old toggle's change and the new one's, each naming the toggle that is on";
}

// Compares the neighbourhood popup in a mission with that of the free map, and checks the texts
// and the events of its buttons.
TEST_F(LocationSelectionViewTest, TheNeighbourhoodButtonsAndTheExploreButton) {
    view->SetLocation(panel, MakeLocation("Location_Harbour", {{"Acc_H", 5}}), {"Harbour", ""}, {"Boats", ""}, false);
    EXPECT_TRUE(view->backPart1Button->Object().IsActiveSelf()) << "the mission shows its back button";
    EXPECT_FALSE(view->exploreButton->Object().IsActiveSelf());
    EXPECT_FALSE(view->detailsButton->Object().IsActiveSelf());
    // One title argument feeds the headings of all three popups, so they agree whichever is
    // opened.
    EXPECT_EQ(view->title->text, "Harbour");
    EXPECT_EQ(view->titlePart2->text, "Harbour");
    EXPECT_EQ(view->titlePart3->text, "Harbour");
    EXPECT_EQ(view->description->text, "Boats");

    // A null location makes the call return without effect: the title passed with it is ignored as
    // well.
    view->SetLocation(panel, nullptr, {"Nowhere", ""}, {}, false);
    EXPECT_EQ(view->title->text, "Harbour") << "no location changes nothing";
    // The last argument is now true, for the free map, where the back button of the mission is
    // hidden.
    view->SetLocation(panel, MakeLocation("Location_Harbour", {}), {}, {}, true);
    EXPECT_FALSE(view->backPart1Button->Object().IsActiveSelf()) << "the free map has none";
    view->InitLocalisation(nullptr, {"EXPLORE", ""});
    EXPECT_EQ(view->exploreButton->Object().GetComponentInChildren<eng::Text>(true)->text, "EXPLORE");
    journal.clear();
    // The zoom is asked for by a direct call, while the third popup is closed through its button,
    // which also proves that the button is connected.
    view->ZoomOnLocation();
    view->closePart3Button->onClick.Invoke();
    EXPECT_EQ(journal, (Strings{"Zoom", "click", "Leave"}));
}

}  // namespace
