// The card selection screen on the shipped scene: generations, the cards'
// toggles, the enabling and disabling of unselected cards, the counter and
// the grid following the zoomed card.
#include <gtest/gtest.h>

#include "engine/anim/AnimationEventMethods.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "mission_screens/CardAnimations.h"
#include "tests/mission_views/selection/SelectionViewsFixture.h"

namespace selectiontest {
namespace {

using jyr::managers::Sounds;
using jyr::views::MissionCardSelectionView;
using jyr::views::PositioningsCards;

// The tests name these cards by index, and the ids double as the names of the dealt objects, since
// Card() looks an id up as a child of the item container. Four are enough for one card just
// selected, one selected earlier and two left unselected.
const std::vector<std::string> ITEMS = {"ItemCard_Cathedral", "ItemCard_Old_Town_Walk", "ItemCard_City_Museum",
                                        "ItemCard_Opera_House"};

// Listens to the selection view from outside and turns what it raises into lines of text, so a
// test can compare content and order in one EXPECT_EQ. Both journals start empty for every test,
// as gtest builds a new fixture object each time.
class CardSelectionViewTest : public SelectionViewsTest {
protected:
    void SetUp() override {
        SelectionViewsTest::SetUp();
        // The flag and the id are joined into one line, for example "select ItemCard_Cathedral",
        // so a wrong flag, a wrong card or an extra report all break the same comparison.
        selection->OnModifyStateSelectCard.Add(
            eng::HandlerKey::Explicit(this), *selection,
            [this](bool on, const std::string& id) { events.push_back((on ? "select " : "unselect ") + id); });
        // The number in the key tells this object's handlers apart. SetUp uses the plain key and
        // 1, and the tests below go on from 2.
        selection->PlayFX.Add(eng::HandlerKey::Explicit(this, 1), *selection, [this](Sounds sound, bool loop) {
            // A looping sound gets a suffix, so a test that expects the bare name also checks that
            // the sound was started without looping.
            sounds.push_back(jyr::managers::SoundTable::Name(sound) + (loop ? " loop" : ""));
        });
    }

    // One generation of the given item cards, as the deck phase starts it.
    void Deal(const std::vector<std::string>& ids) {
        // The first number is the limit shown as "Max" and the second the count shown as "Value",
        // so a deal starts at 0 of 5. It has to come before AddCard, because starting a generation
        // clears the cards of the previous one.
        selection->InitSelectionCards(5, 0);
        for (const std::string& id : ids) {
            const jyr::model::ItemCard card = Item(id);
            selection->AddCard(zoom, &card);
        }
    }
    // The container and its cards are looked up afresh at each call and not kept, because a new
    // generation replaces the children.
    eng::SceneObject& ItemContainer() { return At(MissionCardSelectionView::ITEM_CONTAINER); }
    // This searches the item container alone; a bonus card has to be reached through the bonus
    // container.
    eng::SceneObject& Card(const std::string& id) { return *ItemContainer().RequireChild(id); }
    eng::Toggle& ToggleOf(const std::string& id) { return *Card(id).GetComponent<eng::Toggle>(); }
    // The two texts are children of the counter object, named "Value" and "Max".
    eng::Text& Counter(const std::string& name) {
        return *At(MissionCardSelectionView::COUNTER + "/" + name).GetComponent<eng::Text>();
    }
    // The path must lead to an object with an Animator, as the result of GetComponent is
    // dereferenced unchecked.
    std::string StateOfPath(const std::string& path) { return StateOf(*At(path).GetComponent<eng::Animator>()); }

    // Filled by the handlers added in SetUp: events gets one line per toggle change, sounds one
    // per effect the view asks for.
    Journal events;
    Journal sounds;
};

TEST_F(CardSelectionViewTest, AGenerationResetsTheCountersTheButtonAndTheContainers) {
    // The first generation leaves something of each kind to clear: two item cards, a bonus card
    // and an enabled button.
    Deal({ITEMS[0], ITEMS[1]});
    const jyr::model::BonusCard bonus = Bonus("BonusCard_Local_Guide");
    selection->AddCard(zoom, &bonus);
    selection->SetInteractabilitySelectedCardsButton(true);

    // The new generation starts with 2 cards already counted, so "Value" has to show the number
    // passed in and not simply go back to 0.
    selection->InitSelectionCards(5, 2);
    EXPECT_EQ(Counter("Value").text, "2");
    EXPECT_EQ(Counter("Max").text, "5");
    auto& button = *At(MissionCardSelectionView::VALIDATE_BUTTON).GetComponent<eng::Button>();
    EXPECT_FALSE(button.GetInteractable());
    // The id map is emptied at once, but the old card objects are still children at this point and
    // merely inactive. They leave the containers during the next tick, which is why the child
    // counts are checked after it.
    EXPECT_TRUE(selection->selectionGOById.empty());
    EXPECT_FALSE(ItemContainer().GetChild(0)->IsActiveSelf());
    kit.Tick();
    EXPECT_EQ(ItemContainer().ChildCount(), 0u);
    EXPECT_EQ(At(MissionCardSelectionView::BONUS_CONTAINER).ChildCount(), 0u);

    // Several generations later, one click still raises one validation.
    selection->InitSelectionCards(5, 3);
    // This is the fourth generation in the test. If each one added its own listener to the button,
    // the single click below would be counted several times.
    selection->InitSelectionCards(5, 4);
    int validations = 0;
    selection->OnValidateCardsSelected.Add(eng::HandlerKey::Explicit(this, 2), *selection, [&] { ++validations; });
    // A new generation switches the button off, as checked above, so it has to be made
    // interactable again before the click.
    selection->SetInteractabilitySelectedCardsButton(true);
    ClickOn(button.Object());
    EXPECT_EQ(validations, 1);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(CardSelectionViewTest, CardsGoToTheContainerOfTheirKindAndReportTheirToggle) {
    // One card of each kind is added through the same AddCard call; the container it lands in
    // depends on the card passed.
    Deal({ITEMS[0]});
    const jyr::model::BonusCard bonus = Bonus("BonusCard_Local_Guide");
    selection->AddCard(zoom, &bonus);
    selection->SetVisibilitySelectionBonusCards(true);
    ASSERT_EQ(ItemContainer().ChildCount(), 1u);
    EXPECT_EQ(ItemContainer().GetChild(0)->Name(), ITEMS[0]);
    eng::SceneObject& bonusContainer = At(MissionCardSelectionView::BONUS_CONTAINER);
    ASSERT_EQ(bonusContainer.ChildCount(), 1u);
    EXPECT_EQ(bonusContainer.GetChild(0)->Name(), "BonusCard_Local_Guide");

    // The first click switches the item card on and the one after the check switches it off, which
    // gives the select and unselect lines. The bonus card is clicked once and stays on.
    ClickOn(Card(ITEMS[0]));
    EXPECT_TRUE(Card(ITEMS[0]).RequireChild("CardSelected")->IsActiveSelf());
    ClickOn(Card(ITEMS[0]));
    ClickOn(*bonusContainer.GetChild(0));
    EXPECT_EQ(events, (Journal{"select " + ITEMS[0], "unselect " + ITEMS[0], "select BonusCard_Local_Guide"}));
    // The go-to-deck animation flies exactly the cards marked selected.
    EXPECT_FALSE(Card(ITEMS[0]).RequireChild("CardSelected")->IsActiveSelf());
    // The returned ids are those of the cards set flying. The item card was selected and
    // unselected again, so its id must be absent and the bonus card's id is the whole list.
    EXPECT_EQ(selection->DEBUG_MAKE_ANIMATION_PUTINDECK_FOR_BONUS_CARDS(),
              (std::vector<std::string>{"BonusCard_Local_Guide"}));
}

// The limit reached with card C: the two other unselected cards stop taking
// taps at once and are switched off at the third end of frame; the selected
// ones are never touched.
TEST_F(CardSelectionViewTest, DisablingWaitsThreeEndsOfFrameAndEnablingRestores) {
    Deal(ITEMS);
    ClickOn(Card(ITEMS[0]));  // C, just selected
    ClickOn(Card(ITEMS[1]));  // selected before
    // The id names the card whose selection reached the limit. ITEMS[1] is not named but is spared
    // as well, because its toggle is already on.
    selection->EnabledSelectionAllItemCardUnselected(false, ITEMS[0]);

    for (const std::string& id : {ITEMS[0], ITEMS[1]}) {
        // A selected card has to stay usable at the limit, or the player could not take it back to
        // make room for another.
        EXPECT_TRUE(ToggleOf(id).GetInteractable()) << id;
        EXPECT_FALSE(Card(id).RequireChild("Disabled")->IsActiveSelf()) << id;
    }
    for (const std::string& id : {ITEMS[2], ITEMS[3]}) {
        // Two separate flags are at work: interactable drops within the call, while the
        // component's enabled flag stays up until the wait is over.
        EXPECT_FALSE(ToggleOf(id).GetInteractable()) << id;
        EXPECT_TRUE(ToggleOf(id).IsEnabled()) << id;
    }
    // Two ticks are not enough and the third one is: the enabled flag is checked on both sides of
    // that step, so a wait that is too short or too long fails.
    kit.Tick();
    kit.Tick();
    EXPECT_TRUE(ToggleOf(ITEMS[2]).IsEnabled());
    kit.Tick();
    for (const std::string& id : {ITEMS[2], ITEMS[3]}) EXPECT_FALSE(ToggleOf(id).IsEnabled()) << id;
    EXPECT_TRUE(ToggleOf(ITEMS[0]).IsEnabled() && ToggleOf(ITEMS[1]).IsEnabled());

    // No card needs to be singled out when enabling, so the id is empty. The call has to undo all
    // three effects: the enabled flag, the interactable flag and the "Disabled" mark.
    selection->EnabledSelectionAllItemCardUnselected(true, "");
    for (const std::string& id : ITEMS) {
        EXPECT_TRUE(ToggleOf(id).IsEnabled()) << id;
        EXPECT_TRUE(ToggleOf(id).GetInteractable()) << id;
        EXPECT_FALSE(Card(id).RequireChild("Disabled")->IsActiveSelf()) << id;
    }
    // Disabling and enabling must leave the choice itself alone: the two cards picked at the start
    // are still on.
    EXPECT_TRUE(ToggleOf(ITEMS[0]).IsOn() && ToggleOf(ITEMS[1]).IsOn());
}

// An unselection that comes while the switch-off still waits cancels it.
TEST_F(CardSelectionViewTest, AnEnableDuringAPendingSwitchOffWins) {
    Deal(ITEMS);
    ClickOn(Card(ITEMS[0]));
    // This starts the wait of three ends of frame; the tick after it uses up the first, so the
    // switch-off is still pending when the selection is undone.
    selection->EnabledSelectionAllItemCardUnselected(false, ITEMS[0]);
    kit.Tick();
    ClickOn(Card(ITEMS[0]));
    selection->EnabledSelectionAllItemCardUnselected(true, "");
    // Two ticks of the wait were left, so four are more than enough for a switch-off that had not
    // been cancelled to show itself.
    for (int frame = 0; frame < 4; ++frame) kit.Tick();
    for (const std::string& id : ITEMS) {
        EXPECT_TRUE(ToggleOf(id).IsEnabled()) << id;
        EXPECT_TRUE(ToggleOf(id).GetInteractable()) << id;
    }
    // And a later switch-off still happens.
    ClickOn(Card(ITEMS[1]));
    // The cancelled wait must not block or shorten the next one: this call gets its own three
    // ticks, after which an unselected card is off.
    selection->EnabledSelectionAllItemCardUnselected(false, ITEMS[1]);
    for (int frame = 0; frame < 3; ++frame) kit.Tick();
    EXPECT_FALSE(ToggleOf(ITEMS[2]).IsEnabled());
}

TEST_F(CardSelectionViewTest, TappingADisabledCardSoundsInvalidAndShowsTheCounterFull) {
    Deal({ITEMS[0], ITEMS[1]});
    ClickOn(Card(ITEMS[0]));
    // The limit is simulated by this call alone. The counter stands at 1 of 5, so the full look
    // checked below comes from tapping a disabled card and not from the numbers.
    selection->EnabledSelectionAllItemCardUnselected(false, ITEMS[0]);
    // The press goes to the "Disabled" child and uses the pointer-down handler, which is a
    // different path from the click that drives the toggle.
    PressOn(*Card(ITEMS[1]).RequireChild("Disabled"));
    EXPECT_EQ(sounds, (Journal{"invalid"}));
    auto& counter = *At(MissionCardSelectionView::COUNTER).GetComponent<eng::Animator>();
    // The animator's parameter changes within the press, but its state follows on the next tick,
    // hence the Tick before the state is compared.
    EXPECT_TRUE(counter.GetBool("Full"));
    kit.Tick();
    EXPECT_EQ(StateOf(counter), "PulseFull");

    // An ordinary change of the count takes the full look away again: the parameter falls at once
    // and the animator plays "Pulse" instead of "PulseFull" after the tick.
    selection->SetSelectedCardsValueChanged(false);
    kit.Tick();
    EXPECT_FALSE(counter.GetBool("Full"));
    EXPECT_EQ(StateOf(counter), "Pulse");
}

// The grid follows the zoomed card: hover, a move to another card, the select control.
TEST_F(CardSelectionViewTest, TheGridFollowsTheZoomAndIgnoresUnknownIds) {
    Deal({ITEMS[0], ITEMS[1]});
    Journal pointer;
    // Both recorders write to the same journal, so the order of events between the two cards is
    // visible as well.
    for (const std::string& id : {ITEMS[0], ITEMS[1]}) Card(id).AddComponent<PointerRecorder>().journal = &pointer;

    // Hovering enters card 0, and moving from 0 to 1 exits 0 and then enters 1. The three calls
    // with an id that was not dealt add nothing: even the move away from card 1 sends it no exit,
    // so the journal ends with its enter.
    selection->switchHoverSelectionCard(ITEMS[0]);
    selection->switchToggledSelectionCard(ITEMS[0], ITEMS[1]);
    selection->switchToggledSelectionCard(ITEMS[1], "ItemCard_Not_Dealt");
    selection->switchHoverSelectionCard("ItemCard_Not_Dealt");
    selection->switchChosenSelectionCard("ItemCard_Not_Dealt");
    EXPECT_EQ(pointer, (Journal{"enter " + ITEMS[0], "exit " + ITEMS[0], "enter " + ITEMS[1]}));
    EXPECT_TRUE(events.empty());

    // Choosing a known card from the zoom flips its toggle and is reported through the same event
    // as a click on the card in the grid.
    selection->switchChosenSelectionCard(ITEMS[1]);
    EXPECT_TRUE(ToggleOf(ITEMS[1]).IsOn());
    EXPECT_EQ(events, (Journal{"select " + ITEMS[1]}));
}

// A stand-in for the card animations, noting which routine the container's animator starts.
class RoutineRecorder : public eng::Component {
public:
    // Has to be set before the container's animator starts a routine, as both methods write
    // through it without a check.
    Journal* journal = nullptr;
    // The object's name comes first, so the entries of the two containers can be told apart in one
    // shared journal.
    void Deal() { journal->push_back(Object().Name() + " deal"); }
    void GoInDeck() { journal->push_back(Object().Name() + " go in deck"); }
};

TEST_F(CardSelectionViewTest, LayoutsAreSentAsTriggersThatStartTheContainersAnimations) {
    Journal started;
    // The animation events look their methods up by these names, so the names have to match those
    // in the containers' animations for the recorder to be called.
    eng::AnimationEventMethods::Register("Animation_Deal", &RoutineRecorder::Deal);
    eng::AnimationEventMethods::Register("Animation_GoInDeck", &RoutineRecorder::GoInDeck);
    for (const std::string& path :
         {MissionCardSelectionView::ITEM_CONTAINER, MissionCardSelectionView::BONUS_CONTAINER}) {
        At(path).SetActive(true);
        At(path).AddComponent<RoutineRecorder>().journal = &started;
    }
    kit.Tick();

    // A layout to send, with the animator state both containers must be in one tick later.
    struct Case {
        PositioningsCards positioning;
        std::string state;
    };
    // The last case casts a plain 7 to the layout type straight after PutInDeck. The state stays
    // PutInDeck, and the journal below holds a single "go in deck" line per container, so that
    // value starts no second routine.
    for (const Case& c :
         {Case{PositioningsCards::Deal, "Deal"}, Case{PositioningsCards::Wait, "Wait"},
          Case{PositioningsCards::PutInDeck, "PutInDeck"}, Case{static_cast<PositioningsCards>(7), "PutInDeck"}}) {
        selection->SetPositioningCardsForSelectionCards(c.positioning);
        selection->SetPositioningCardsForSelectionBonusCards(c.positioning);
        // The calls only set triggers; the animators act on them in the tick.
        kit.Tick();
        EXPECT_EQ(StateOfPath(MissionCardSelectionView::ITEM_CONTAINER), c.state);
        EXPECT_EQ(StateOfPath(MissionCardSelectionView::BONUS_CONTAINER), c.state);
    }
    // Four layouts went to two containers, yet there are four lines and not eight: Deal and
    // PutInDeck start a routine in each container, while Wait and the cast value start none.
    EXPECT_EQ(started, (Journal{"Cards_Container deal", "BonusCards_Container deal", "Cards_Container go in deck",
                                "BonusCards_Container go in deck"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(CardSelectionViewTest, TheScreenAndTheOverlayShowAndHide) {
    EXPECT_FALSE(At(MissionCardSelectionView::OVERLAY).IsActiveSelf());
    // The overlay is switched by its active flag, so it can be checked without a tick, unlike the
    // screen, whose visibility is an animator state.
    selection->SetVisibilityCardsOverlay(true);
    EXPECT_TRUE(At(MissionCardSelectionView::OVERLAY).IsActiveSelf());
    // The screen and the two containers are switched independently: the screen is shown with the
    // bonus cards visible and the item cards hidden.
    selection->SetVisibilitySelectionCards(true);
    selection->SetVisibilitySelectionBonusCards(true);
    selection->SetVisibilitySelectionItemCards(false);
    kit.Tick();
    EXPECT_EQ(StateOfPath(MissionCardSelectionView::SCREEN), "Shown");
    EXPECT_TRUE(At(MissionCardSelectionView::BONUS_CONTAINER).IsActiveSelf());
    EXPECT_FALSE(At(MissionCardSelectionView::ITEM_CONTAINER).IsActiveSelf());
    selection->SetVisibilitySelectionCards(false);
    kit.Tick();
    EXPECT_EQ(StateOfPath(MissionCardSelectionView::SCREEN), "Hidden");
}

// The container animations' steps come out as the view's own events and sounds.
TEST_F(CardSelectionViewTest, TheContainersAnimationEventsAreRelayed) {
    Journal relayed;
    // Keys 3 to 5 keep these handlers apart from the ones SetUp added for the same object.
    selection->OnEndAnimation.Add(eng::HandlerKey::Explicit(this, 3), *selection, [&] { relayed.push_back("end"); });
    selection->OnEndCardInDeckAnimation.Add(eng::HandlerKey::Explicit(this, 4), *selection,
                                            [&](const std::string& id) { relayed.push_back("item " + id); });
    selection->OnEndBonusCardInDeckAnimation.Add(eng::HandlerKey::Explicit(this, 5), *selection,
                                                 [&](const std::string& id) { relayed.push_back("bonus " + id); });
    // The test raises the events of the containers' animation components by hand, so it checks the
    // relaying without playing an animation.
    auto& items = *selection->cardsContainerCardAnimations.Get();
    auto& bonuses = *selection->bonusCardsContainerCardAnimations.Get();
    // A drawn card and the start of a flight to the deck come out as sounds and add nothing to the
    // relayed journal. The ends of flights carry the card's id and are told apart by container:
    // "A" from the items, "B" from the bonuses.
    items.OnCardDraw.Invoke();
    bonuses.OnBeginCardInDeckAnimation.Invoke();
    items.OnEndCardInDeckAnimation.Invoke("A");
    bonuses.OnEndCardInDeckAnimation.Invoke("B");
    bonuses.OnEndAnimation.Invoke();
    EXPECT_EQ(relayed, (Journal{"item A", "bonus B", "end"}));
    // The order follows the calls above: the draw in the item container first, then the start of
    // the flight in the bonus container.
    EXPECT_EQ(sounds, (Journal{"cardDistribution", "cardPickFromProposal"}));
}

}  // namespace
}  // namespace selectiontest
