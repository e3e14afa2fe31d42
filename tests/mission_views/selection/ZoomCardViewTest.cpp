// The zoomed card popup on the shipped scene: filling, opening and closing,
// the select toggle, the matching feedback and the previous and next cards.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/log/LogCategory.h"
#include "core/managers/GlobalManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "mission/records/DetailledCard.h"
#include "progression/TutorialManager.h"
#include "tests/mission_views/selection/SelectionViewsFixture.h"

namespace selectiontest {
namespace {

using jyr::views::ZoomCardView;

// Joins the zoom view's outgoing events in one journal, so a test sees which were raised, with
// which ids and in which order. The two query events, IsCardSelected and CanSelect, are different:
// the view asks them for an answer, which a test supplies through Answer().
class ZoomCardViewTest : public SelectionViewsTest {
protected:
    void SetUp() override {
        SelectionViewsTest::SetUp();
        zoom->OnSelectCurrent.Add(eng::HandlerKey::Explicit(this), *zoom, [this](bool on, const std::string& id) {
            reported.push_back((on ? "select " : "unselect ") + id);
        });
        zoom->OnNext.Add(eng::HandlerKey::Explicit(this, 1), *zoom,
                         [this](const std::string& from, const std::string& to) {
                             reported.push_back("next " + from + " -> " + to);
                         });
        zoom->OnPrevious.Add(eng::HandlerKey::Explicit(this, 2), *zoom,
                             [this](const std::string& from, const std::string& to) {
                                 reported.push_back("previous " + from + " -> " + to);
                             });
        // Moving to a neighbour raises two events, one with both ids and one with the new id
        // alone. Each gets its own wording so that neither can stand in for the other.
        zoom->OnClickOnNextID.Add(eng::HandlerKey::Explicit(this, 3), *zoom,
                                  [this](const std::string& id) { reported.push_back("next id " + id); });
        zoom->OnClickOnPreviousID.Add(eng::HandlerKey::Explicit(this, 4), *zoom,
                                      [this](const std::string& id) { reported.push_back("previous id " + id); });
    }

    eng::Animator& PopupAnimator() { return *At(ZoomCardView::POPUP).GetComponent<eng::Animator>(); }
    eng::Toggle& SelectToggle() { return *At(ZoomCardView::SELECT_TOGGLE).GetComponent<eng::Toggle>(); }
    void ShowCard(const jyr::model::Card& card) {
        zoom->SetCard(&card);
        zoom->Show();
        // Twenty ticks are enough for the opening animation to end, so callers find the popup
        // fully open.
        for (int frame = 0; frame < 20; ++frame) kit.Tick();
    }
    // The deck phase's answers.
    void Answer(std::vector<std::string> selected, bool canSelect) {
        // The list is captured by value because the handler is called long after this function has
        // returned. The plain key can be used for both queries, as they are separate events.
        zoom->IsCardSelected.Add(eng::HandlerKey::Explicit(this), [selected](const std::string& id) {
            return std::find(selected.begin(), selected.end(), id) != selected.end();
        });
        zoom->CanSelect.Add(eng::HandlerKey::Explicit(this), [canSelect] { return canSelect; });
    }

    // Starts empty for each test; the row test also clears it between its cases.
    Journal reported;
};

TEST_F(ZoomCardViewTest, ShowOpensWithTheProfileInsideAndHideGivesItBack) {
    int opened = 0;
    std::vector<eng::SceneObject*> hidden;
    zoom->OnEndAnimation.Add(eng::HandlerKey::Explicit(this, 5), *zoom, [&] { ++opened; });
    zoom->OnHide.Add(eng::HandlerKey::Explicit(this, 6), *zoom,
                     [&](eng::SceneObject* card) { hidden.push_back(card); });
    int tutorialSteps = 0;
    jyr::managers::TutorialManager& tutorial = *jyr::managers::GlobalManager::Instance()->tutorialManager;
    // The handler receives a continuation and calls it at once, so whatever the closing leaves to
    // it runs within the same click.
    tutorial.OnCardDetailedViewClosed.Add(eng::HandlerKey::Explicit(this, 7), *zoom,
                                          [&](std::function<void()> next, std::vector<std::any>) {
                                              ++tutorialSteps;
                                              next();
                                          });

    // Closed: Hide does nothing at all.
    zoom->Hide();
    EXPECT_TRUE(hidden.empty());
    EXPECT_TRUE(panel->calls.empty());

    const jyr::model::ItemCard card = Item("ItemCard_Cathedral");
    // Read before opening, because the popup's index changes once it sits under another parent.
    const std::size_t homeIndex = panel->profilePopup->GetSiblingIndex();
    ShowCard(card);
    EXPECT_EQ(StateOf(PopupAnimator()), ZoomCardView::STATE_ON);
    // The end of the opening is reported once, although the popup stayed open for further ticks.
    EXPECT_EQ(opened, 1);
    eng::SceneObject& container = At(ZoomCardView::PROFILE_CONTAINER);
    ASSERT_EQ(panel->profilePopup->Parent(), &container);
    // Index 1 is the second place in the container, the one the view asked the panel for.
    EXPECT_EQ(panel->profilePopup->GetSiblingIndex(), 1u);
    EXPECT_TRUE(At(ZoomCardView::CLOSE_BUTTON).IsActiveSelf());

    // Giving the profile back, telling the listeners and the tutorial step all happen within the
    // click. The animator's state and the close button's disappearance are checked after the ticks
    // below.
    ClickOn(At(ZoomCardView::CLOSE_BUTTON));
    EXPECT_EQ(hidden.size(), 1u);
    EXPECT_EQ(tutorialSteps, 1);
    ASSERT_EQ(panel->profilePopup->Parent(), &At(ZoomCardView::LEFT_PANEL));
    EXPECT_EQ(panel->profilePopup->GetSiblingIndex(), homeIndex);
    // The order matters as much as the calls: the popup is closed before it is moved back, and the
    // overlay takes input again after the move.
    EXPECT_EQ(panel->calls, (Journal{"overlay off", "parent Profil_Popup_Container", "popup close zoom",
                                     "parent LeftPanel back", "overlay on", "close button shown"}));
    for (int frame = 0; frame < 10; ++frame) kit.Tick();
    EXPECT_EQ(StateOf(PopupAnimator()), "OFF");
    EXPECT_FALSE(At(ZoomCardView::CLOSE_BUTTON).IsActiveSelf());

    // Closed again: no second closing.
    zoom->Hide();
    // The counts are the same as after the click, so a repeated Hide tells neither the listeners
    // nor the tutorial a second time.
    EXPECT_EQ(hidden.size(), 1u);
    EXPECT_EQ(tutorialSteps, 1);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ZoomCardViewTest, ABonusCardHidesTheItemHolderAndItsFeedback) {
    // The handler ignores the id and answers with a record that holds no card. The flags are mixed
    // so that both looks, "Good" and "Disabled", occur among the four marks.
    zoom->GetCurrentCardFeedback.Add(eng::HandlerKey::Explicit(this), [](const std::string&) {
        return std::make_shared<jyr::managers::DetailledCard>(nullptr, true, true, false, true, false);
    });
    const jyr::model::ItemCard item = Item("ItemCard_Cathedral");
    zoom->SetCard(&item);
    eng::SceneObject& feedback = At(ZoomCardView::ITEM_HOLDER + "/Feedback");
    EXPECT_TRUE(At(ZoomCardView::ITEM_HOLDER).IsActiveSelf());
    EXPECT_TRUE(feedback.IsActiveSelf());
    // The marks are animators, so their looks can be read one tick after SetCard.
    kit.Tick();
    // isProfil, isCategories, isLengthOfStay, isLocation.
    const std::vector<std::pair<std::string, std::string>> looks = {
        {"Profil", "Good"}, {"Flag", "Disabled"}, {"Stopover", "Disabled"}, {"Localisation", "Good"}};
    for (const auto& [name, look] : looks) {
        EXPECT_EQ(StateOf(*feedback.RequireChild(name)->GetComponent<eng::Animator>()), look) << name;
    }

    const jyr::model::BonusCard bonus = Bonus("BonusCard_Local_Guide");
    zoom->SetCard(&bonus);
    // Checked in the hierarchy and not on the object itself, because the feedback is a child of
    // the item holder and disappears with it whatever its own flag says.
    EXPECT_FALSE(At(ZoomCardView::ITEM_HOLDER).IsActiveInHierarchy());
    EXPECT_FALSE(feedback.IsActiveInHierarchy());
    EXPECT_TRUE(At(ZoomCardView::BONUS_HOLDER).IsActiveSelf());
    // The id follows the new card, which the previous and next controls start from.
    EXPECT_EQ(zoom->currentID, "BonusCard_Local_Guide");
}

// The toggle follows the deck phase's answers without reporting a selection;
// with the deck full only a selected card can be switched (off).
TEST_F(ZoomCardViewTest, TheSelectToggleFollowsTheDeckPhase) {
    // The deck phase's two answers, then what the toggle must show. The position follows selected,
    // and the toggle can be used when the card is selected or there is room.
    struct Case {
        bool selected, canSelect;
        bool on, interactable;
    };
    const jyr::model::ItemCard card = Item("ItemCard_Cathedral");
    zoom->ActivateSelect();
    // The last two cases are both a full deck: an unselected card gives an off toggle that cannot
    // be used (false, false), while a selected one stays on and usable, so that it can be given
    // up.
    for (const Case& c : {Case{true, true, true, true}, Case{false, true, false, true},
                          Case{false, false, false, false}, Case{true, false, true, true}}) {
        // The previous case's answers have to go first, because the new handlers are added under
        // the same key.
        zoom->IsCardSelected.Remove(eng::HandlerKey::Explicit(this));
        zoom->CanSelect.Remove(eng::HandlerKey::Explicit(this));
        Answer(c.selected ? std::vector<std::string>{card.id} : std::vector<std::string>{}, c.canSelect);
        zoom->SetCard(&card);
        EXPECT_EQ(SelectToggle().IsOn(), c.on) << c.selected << c.canSelect;
        EXPECT_EQ(SelectToggle().GetInteractable(), c.interactable) << c.selected << c.canSelect;
    }
    // SetCard moved the toggle several times in the loop, and none of those moves may look like a
    // choice by the player.
    EXPECT_TRUE(reported.empty());

    // The player's own click is reported; switching the control off at the end is not.
    ClickOn(SelectToggle().Object());
    // The last case left the toggle on, so the first click unselects the card and this second one
    // selects it again.
    ClickOn(SelectToggle().Object());
    EXPECT_EQ(reported, (Journal{"unselect ItemCard_Cathedral", "select ItemCard_Cathedral"}));
    zoom->DeactivateSelect();
    EXPECT_FALSE(SelectToggle().IsOn());
    EXPECT_FALSE(SelectToggle().Object().IsActiveSelf());
    // DeactivateSelect turned the toggle from on to off, yet the count is still the two clicks.
    EXPECT_EQ(reported.size(), 2u);
}

// Rows are the active siblings of the card in the first container holding
// it (the hand first); a card found nowhere falls back to the board shown.
TEST_F(ZoomCardViewTest, PreviousAndNextWrapAroundTheRowOfTheCard) {
    // The fourth child is inactive, so the row is A, B, C, and going on from C wraps to A instead
    // of reaching "Hidden".
    Row(At(ZoomCardView::DECK_CONTAINER), {"A", "B", "C", "Hidden"}, 3);
    // "A" lies in this row as well. Going back from A must give C, its neighbour in the hand, and
    // not X, which shows that the first container wins.
    Row(At(ZoomCardView::SELECTION_ITEM_CONTAINER), {"X", "A", "Y"});
    // The end-of-turn cards lie one level deeper, under a child for the turn, so this row is found
    // only if the search goes into those children.
    Row(At(ZoomCardView::END_TURN_CONTAINER).CreateChild("Turn_1"), {"Alone"});
    boards->shownBoard = 2;
    // P and Q have no objects in the scene; they exist as ids on the board and are reached when no
    // container holds the current card.
    boards->idsOnShownBoard = {"P", "Q"};
    struct Case {
        std::string current;
        bool next;
        std::string chosen;
    };
    // Three edges are covered: a row of one leads to itself and still reports, Q wraps to P on the
    // board, and an id found nowhere enters the board's row at its start going forward (P) and at
    // its end going back (Q).
    for (const Case& c : {Case{"C", true, "A"}, Case{"A", false, "C"}, Case{"B", true, "C"}, Case{"B", false, "A"},
                          Case{"Alone", true, "Alone"}, Case{"Alone", false, "Alone"}, Case{"Y", true, "X"},
                          Case{"Q", true, "P"}, Case{"Nowhere", true, "P"}, Case{"Nowhere", false, "Q"}}) {
        reported.clear();
        // Setting the id directly stands for a shown card, so no popup has to be filled or opened.
        zoom->currentID = c.current;
        c.next ? zoom->Next() : zoom->Prev();
        const std::string way = c.next ? "next" : "previous";
        // One step gives exactly two lines, the pair of ids first and the new id alone second.
        EXPECT_EQ(reported, (Journal{way + " " + c.current + " -> " + c.chosen, way + " id " + c.chosen})) << c.current;
    }

    // No board shown and the card nowhere: nothing; no card at all: a warning.
    boards->shownBoard = -1;
    reported.clear();
    zoom->currentID = "Nowhere";
    zoom->Next();
    zoom->Prev();
    zoom->currentID = "";
    zoom->Next();
    zoom->Prev();
    EXPECT_TRUE(reported.empty());
    const Journal warnings = kit.Log().Texts(jyr::utils::LogCategory::WARNING);
    // The two calls with an empty id each log one such warning. The two with "Nowhere" must not
    // add to the count, as they have an id and merely no row.
    EXPECT_EQ(
        std::count_if(warnings.begin(), warnings.end(),
                      [](const std::string& line) { return line.find("currentID is empty") != std::string::npos; }),
        2);
}

TEST_F(ZoomCardViewTest, AClickIsOnlyTakenWhenSomeoneOpensTheCard) {
    eng::SceneObject& small = eng::CreateObject("ItemCard_Cathedral");
    // Nobody listens yet, so the click must leave no trace: the view does not even remember the
    // card.
    zoom->Click(&small);
    EXPECT_EQ(zoom->currentCard.Get(), nullptr);

    std::vector<eng::SceneObject*> asked;
    zoom->OnClickOnCardGO.Add(eng::HandlerKey::Explicit(this, 8), *zoom,
                              [&](eng::SceneObject* card) { asked.push_back(card); });
    // The same click with a listener is passed on, and the card becomes the current one.
    zoom->Click(&small);
    EXPECT_EQ(asked, (std::vector<eng::SceneObject*>{&small}));
    EXPECT_EQ(zoom->currentCard.Get(), &small);
}

// The info button of a selection card opens the zoom beside the traveller's profile.
TEST_F(ZoomCardViewTest, TheInfoButtonOfASelectionCardOpensTheZoom) {
    std::vector<std::string> asked;
    zoom->OnClickOnCardGO.Add(eng::HandlerKey::Explicit(this, 9), *zoom,
                              [&](eng::SceneObject* card) { asked.push_back(card->Name()); });
    selection->InitSelectionCards(5, 0);
    const jyr::model::ItemCard card = Item("ItemCard_Cathedral");
    selection->AddCard(zoom, &card);
    // The small card bears the card's id as its name, which is how it is found in the grid here.
    eng::SceneObject& small = *At(ZoomCardView::SELECTION_ITEM_CONTAINER).RequireChild(card.id);
    // The button was connected when AddCard received the zoom, so clicking it reaches the zoom's
    // own click event.
    ClickOn(*small.RequireChild("Info_Button"));
    EXPECT_EQ(asked, (std::vector<std::string>{card.id}));
    // The profile is opened in its zoom form, and the panel's close button is hidden after that.
    EXPECT_EQ(panel->calls, (Journal{"popup open zoom", "close button hidden"}));

    // Filled from the grid, the popup remembers the grid's card.
    zoom->SetCard(&card);
    EXPECT_EQ(zoom->currentCard.Get(), &small);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace selectiontest
