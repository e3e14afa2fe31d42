// The hand on the shipped user-interface scene with the sample content's
// cards: its order, the cards' visual positions and their animation ends,
// the hover copy, the bonus link indicators and the permissions.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/object/Lifetime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "mission_views/InteractionCardViewTouch.h"
#include "tests/mission_views/hand/HandFixture.h"

namespace handtest {
namespace {

using jyr::model::Target_Property;
using jyr::views::CardPosition;
using jyr::views::InteractionCardViewTouch;

eng::Toggle* ToggleOf(eng::SceneObject& card) { return card.FindChild<eng::Toggle>("Card_Toggle"); }
eng::Animator& AnimatorOf(eng::SceneObject& card) { return *card.GetComponent<eng::Animator>(); }
std::string StateOf(const eng::Animator& animator) { return animator.GetCurrentAnimatorStateInfo(0).ShortName(); }
glm::vec2 CentreOf(eng::SceneObject& object) { return eng::RectTransform::Of(object).GetWorldRect().Center(); }

// Notes, after the frame's animation and before its deferred destruction,
// each state the hover layer's copies stand in.
class HoverWatcher : public eng::Component {
public:
    eng::SceneObject* layer = nullptr;
    Strings seen;

protected:
    void LateUpdate() override {
        for (eng::SceneObject* copy : layer->GetChildren()) {
            const auto* animator = copy->GetComponent<eng::Animator>();
            const std::string entry = copy->Name() + " " + (animator ? StateOf(*animator) : "no animator");
            if (seen.empty() || seen.back() != entry) seen.push_back(entry);
        }
    }
};

class HandViewTest : public HandTest {
protected:
    // The pointer's frames, 0.1 s each.
    void MoveTo(glm::vec2 point) {
        eng::Input::State().MoveMouse(point);
        kit.Tick(0.1f);
    }
    void Press() {
        eng::Input::State().PressMouseButton(0);
        kit.Tick(0.1f);
    }
    void Release() {
        eng::Input::State().ReleaseMouseButton(0);
        kit.Tick(0.1f);
    }
    int Count(eng::Event<>& event) {
        auto counter = std::make_shared<int>(0);
        connections.push_back(event.Add(eng::HandlerKey::Explicit(this), [counter] { ++*counter; }));
        counters.push_back(counter);
        return static_cast<int>(counters.size()) - 1;
    }
    int Raised(int counter) const { return *counters[static_cast<std::size_t>(counter)]; }

    std::vector<eng::Connection> connections;
    std::vector<std::shared_ptr<int>> counters;
};

// New item cards go to the middle, bonus cards to the end; a card put back
// restores the order in which the cards were added.
TEST_F(HandViewTest, TheHandDealsToTheMiddleAndPutsCardsBackInTheOrderTheyCame) {
    const Strings items = {ItemId(0), ItemId(1), ItemId(2), ItemId(3), ItemId(4)};
    const std::string x = BonusId(0);
    const std::string y = BonusId(1);
    Add({items[0], items[1], items[2], items[3], items[4], x, y});
    EXPECT_EQ(HandOrder(), (Strings{items[0], items[2], items[4], items[3], items[1], x, y}));
    EXPECT_FALSE(deck->IsCardNotInDeck(items[3]));
    EXPECT_TRUE(deck->IsCardNotInDeck("ItemCard_Unknown"));

    deck->SetCardInDeck(Card(items[2]));
    EXPECT_EQ(HandOrder(), (Strings{items[0], items[1], items[2], items[3], items[4], x, y}));
    for (eng::SceneObject* card : deck->deckGO->GetChildren()) {
        EXPECT_TRUE(card->GetComponent<InteractionCardViewTouch>()->canHover) << card->Name();
        EXPECT_EQ(ToggleOf(*card)->GetGroup(), deck->deckToggleGroup.Get());
    }

    // The next mission's first card restarts the order.
    deck->ClearDeck();
    EXPECT_EQ(deck->deckGO->ChildCount(), 0u);
    EXPECT_TRUE(deck->allCardInDeck.empty());
    EXPECT_EQ(zoom->calls, (Strings{"Clear"}));
    Add({items[4]});
    EXPECT_EQ(deck->sortedCards, (Strings{items[4]}));
}

// Each position plays its own state, on the card or on its toggle; only the
// hand lets the card hover.
TEST_F(HandViewTest, EachVisualPositionPlaysItsStateAndOnlyTheHandAllowsHover) {
    struct Case {
        CardPosition position;
        bool onToggle;
        std::string state;
    };
    const std::vector<Case> cases = {
        {CardPosition::OnDrag, false, "OnDrag"},        {CardPosition::BonusLinkWait, false, "BonusLink_Wait"},
        {CardPosition::StampGood, false, "Stamp_Good"}, {CardPosition::StampBad, false, "Stamp_Bad"},
        {CardPosition::StampNone, false, "Stamp_None"}, {CardPosition::Disappear, false, "Disappear"},
        {CardPosition::Played, false, "Played"},        {CardPosition::Combo, false, "Combo"},
        {CardPosition::LetsFloat, true, "Float"},       {CardPosition::DontFloat, true, "Idle"},
        {CardPosition::InDeck, false, "InDeck"},
    };
    eng::SceneObject* card = Add({ItemId(0)});
    ASSERT_NE(card, nullptr);
    auto* input = card->GetComponent<InteractionCardViewTouch>();
    eng::Animator& toggleAnimator = *card->FindChild<eng::Animator>("Card_Toggle");
    for (const Case& c : cases) {
        deck->SetCardInVisualPosition(card, c.position);
        kit.Frames(1);
        EXPECT_EQ(StateOf(c.onToggle ? toggleAnimator : AnimatorOf(*card)), c.state) << c.state;
        EXPECT_EQ(input->canHover, c.position == CardPosition::InDeck) << c.state;
    }
}

// The board phase waits for one end per call: the real end when the card
// leaves its on-board or feedback state, at once when it already stands on
// the board or has no end behaviour, and never twice.
TEST_F(HandViewTest, TheOnBoardAndFeedbackEndsComeOncePerCall) {
    eng::SceneObject* card = Add({ItemId(0)});
    const int onBoard = Count(deck->OnAnimationOnGameBoardEnded);
    const int feedback = Count(deck->OnAnimationMatchingFeedbacksEnded);

    deck->SetCardInGameBoard(card);
    kit.Frames(1);
    EXPECT_EQ(StateOf(AnimatorOf(*card)), "OnGameBoard");
    EXPECT_EQ(Raised(onBoard), 0);
    kit.RunFor(0.5);
    EXPECT_EQ(Raised(onBoard), 1);

    deck->SetCardInFeedback(card);
    kit.Frames(1);
    EXPECT_EQ(Raised(feedback), 0);
    kit.RunFor(0.8);
    EXPECT_EQ(Raised(feedback), 1);

    // Called again while the card still stands in the on-board state.
    deck->SetCardInGameBoard(card);
    kit.Frames(1);
    ASSERT_EQ(StateOf(AnimatorOf(*card)), "OnGameBoard");
    deck->SetCardInGameBoard(card);
    EXPECT_EQ(Raised(onBoard), 2);
    kit.RunFor(0.8);
    EXPECT_EQ(Raised(onBoard), 2);

    // A card whose animator lacks the end behaviour, standing on the board: reported once, and logged.
    eng::Animator& animator = AnimatorOf(*card);
    animator.SetController(nullptr);
    eng::SceneObject* bare = Add({ItemId(1)});
    eng::DestroyImmediate(AnimatorOf(*bare));
    eng::Animator& plain = bare->AddComponent<eng::Animator>();
    plain.controllerPath = "Animations/ShowHide";
    kit.Frames(1);
    deck->SetCardInGameBoard(bare);
    EXPECT_EQ(Raised(onBoard), 3);
    EXPECT_EQ(ErrorsContaining("FeedbackEndStateMachine is missing on animator " + bare->Name()), 1);
    deck->SetCardInFeedback(bare);
    EXPECT_EQ(Raised(feedback), 2);
    EXPECT_EQ(ErrorsContaining("FeedbackStateMachine is missing on animator " + bare->Name()), 1);
}

// A press on a hand card shows a named copy of it in the hover layer, which
// opens; the release closes it and the copy goes.
TEST_F(HandViewTest, APressOnAHandCardShowsItsCopyInTheHoverLayerUntilTheRelease) {
    eng::SceneObject* card = Add({ItemId(0), ItemId(1), ItemId(2)});
    const std::string id = card->Name();
    auto& watcher = eng::CreateObject("Watcher").AddComponent<HoverWatcher>();
    watcher.layer = deck->deckOverGO.Get();
    MoveTo(CentreOf(*card));
    Press();
    ASSERT_EQ(deck->deckOverGO->ChildCount(), 1u);
    eng::SceneObject& copy = *deck->deckOverGO->GetChild(0);
    EXPECT_EQ(copy.Name(), id);
    EXPECT_EQ(glm::vec2(eng::RectTransform::Of(copy).GetPosition()),
              glm::vec2(eng::RectTransform::Of(*card->FindChild("Card_Toggle")).GetPosition()));
    kit.Frames(1);
    EXPECT_EQ(StateOf(*copy.GetComponent<eng::Animator>()), "Open");
    Release();
    EXPECT_EQ(deck->deckOverGO->ChildCount(), 0u);
    std::erase(watcher.seen, id + " Idle");
    EXPECT_EQ(watcher.seen, (Strings{id + " Open", id + " Close"}));
    EXPECT_EQ(zoom->calls, (Strings{"Click " + id, "ShowLeftPanelView", "Trigger Right"}));
}

// A drag out of the hand: the hover layer goes, the interactable toggles are
// switched off while the card travels and on again at its end; with nobody
// listening, the toggles are left alone.
TEST_F(HandViewTest, ADragFromTheHandSwitchesTheHandsTogglesOffUntilItEnds) {
    for (bool listened : {false, true}) {
        SCOPED_TRACE(listened ? "listened" : "not listened");
        deck->ClearDeck();
        Add({ItemId(0), ItemId(1), ItemId(2)});
        deck->SetInteractabilityCard(ItemId(1), false);
        Strings heard;
        std::vector<eng::Connection> listeners;
        if (listened) {
            listeners.push_back(deck->OnDragStart.Add(
                eng::HandlerKey::Explicit(this), [&](eng::SceneObject* c) { heard.push_back("start " + c->Name()); }));
            listeners.push_back(deck->OnDragEnd.Add(eng::HandlerKey::Explicit(this),
                                                    [&](eng::SceneObject* c) { heard.push_back("end " + c->Name()); }));
        }
        eng::SceneObject* dragged = Card(ItemId(0));
        MoveTo({100.0f, 900.0f});
        MoveTo(CentreOf(*dragged));
        Press();
        MoveTo(CentreOf(*dragged) + glm::vec2(0.0f, 40.0f));
        EXPECT_FALSE(deck->deckOverGO->IsActiveSelf());
        EXPECT_EQ(ToggleOf(*Card(ItemId(0)))->IsEnabled(), !listened);
        EXPECT_EQ(ToggleOf(*Card(ItemId(2)))->IsEnabled(), !listened);
        EXPECT_TRUE(ToggleOf(*Card(ItemId(1)))->IsEnabled());  // not interactable: left as it was
        MoveTo({960.0f, 700.0f});
        Release();
        EXPECT_FALSE(deck->deckOverGO->IsActiveSelf());  // the drag end comes 0.1 s after the release
        kit.RunFor(0.2);
        EXPECT_TRUE(deck->deckOverGO->IsActiveSelf());
        for (const std::string& id : {ItemId(0), ItemId(1), ItemId(2)}) EXPECT_TRUE(ToggleOf(*Card(id))->IsEnabled());
        if (listened) EXPECT_EQ(heard, (Strings{"start " + ItemId(0), "end " + ItemId(0)}));
        if (!listened) EXPECT_TRUE(heard.empty());
    }
}

TEST_F(HandViewTest, BonusLinkIndicatorsShowTheirPropertyAndAreRemovedByName) {
    struct Case {
        Target_Property property;
        std::string picto;
    };
    const std::vector<Case> cases = {
        {Target_Property::Score, "Score_Picto"},
        {Target_Property::Budget, "Budget_Picto"},
        {Target_Property::Satisfaction, "Satisfaction_Picto"},
    };
    eng::SceneObject* card = Add({ItemId(0)});
    eng::SceneObject* links = card->FindChild("BonusLinks");
    ASSERT_NE(links, nullptr);
    for (const Case& c : cases) {
        deck->AddBonusLinkIndicatorToCard(card, "Bonus_" + c.picto, "+ 5", c.property);
        eng::SceneObject* indicator = links->FindChild("Bonus_" + c.picto);
        ASSERT_NE(indicator, nullptr) << c.picto;
        EXPECT_EQ(indicator->FindChild<eng::Text>("Value")->text, "+ 5");
        EXPECT_EQ(eng::RectTransform::Of(*indicator).localScale, glm::vec3(1.0f));
        Strings shown;
        for (eng::SceneObject* picto : indicator->FindChild("Pictos")->GetChildren()) {
            if (picto->IsActiveSelf()) shown.push_back(picto->Name());
        }
        EXPECT_EQ(shown, (Strings{c.picto}));
    }
    kit.Frames(1);

    // The highlight plays a sound, and its end is reported when it is over.
    Strings sounds;
    deck->PlayFX = [&](jyr::managers::Sounds id, bool loop) {
        sounds.push_back(std::to_string(static_cast<int>(id)) + (loop ? " loop" : " once"));
    };
    const int ended = Count(deck->OnAnimationBonusLinkEnded);
    deck->LaunchBonusLinkIndicatorAnimation(card, "Bonus_Budget_Picto");
    EXPECT_EQ(sounds, (Strings{std::to_string(static_cast<int>(jyr::managers::Sounds::rewardStars)) + " once"}));
    kit.Frames(1);
    EXPECT_EQ(Raised(ended), 0);
    kit.RunFor(0.8);
    EXPECT_EQ(Raised(ended), 1);

    deck->RemoveBonusLinkIndicator(card, "Bonus_Score_Picto");
    deck->RemoveBonusLinkIndicator(card, "Bonus_Unknown");
    kit.Frames(1);
    EXPECT_EQ(links->ChildCount(), 2u);
    EXPECT_EQ(ErrorsContaining("RemoveBonusLinkIndicatorToCard - bonusIndicator not found with name Bonus_Unknown"), 1);
    deck->RemoveAllBonusLinkIndicator(card);
    kit.Frames(1);
    EXPECT_EQ(links->ChildCount(), 0u);
}

TEST_F(HandViewTest, PermissionsReachEveryLiveHandCard) {
    Add({ItemId(0), ItemId(1), BonusId(0)});
    deck->SetInteractabilityCard(ItemId(1), false);
    EXPECT_FALSE(ToggleOf(*Card(ItemId(1)))->GetInteractable());
    EXPECT_TRUE(ToggleOf(*Card(ItemId(0)))->GetInteractable());
    deck->SetInteractabilityCard("ItemCard_Unknown", false);
    EXPECT_TRUE(kit.Log().Texts(jyr::utils::LogCategory::ERROR).empty());

    deck->RemoveInDeck(Card(ItemId(0)));
    kit.Frames(1);
    deck->EnableDragDeck(false);
    deck->EnableZoomDeck(false);
    for (const std::string& id : {ItemId(1), BonusId(0)}) {
        const auto* input = Card(id)->GetComponent<InteractionCardViewTouch>();
        EXPECT_FALSE(input->canDrag) << id;
        EXPECT_FALSE(input->canZoom) << id;
    }
    EXPECT_TRUE(kit.Log().Texts(jyr::utils::LogCategory::ERROR).empty());

    deck->EnableToggleOnAllCard(false);
    EXPECT_FALSE(ToggleOf(*Card(BonusId(0)))->IsEnabled());
    EXPECT_FALSE(deck->deckOverGO->IsActiveSelf());
    deck->EnableToggleOnAllCard(true);
    EXPECT_TRUE(ToggleOf(*Card(BonusId(0)))->IsEnabled());

    // The overlay of a waiting target card answers a touch as soon as it goes down.
    deck->EnableOverlay(true);
    EXPECT_TRUE(deck->overlayImage->Object().IsActiveSelf());
    Strings touched;
    eng::Connection overlay = deck->OnClickOverlay.Add(eng::HandlerKey::Explicit(this),
                                                       [&](eng::SceneObject* o) { touched.push_back(o->Name()); });
    MoveTo({960.0f, 700.0f});
    Press();
    EXPECT_EQ(touched, (Strings{"OverlayForTargetCard"}));
    Release();
    deck->EnableOverlay(false);
    EXPECT_FALSE(deck->overlayImage->Object().IsActiveSelf());
}

}  // namespace
}  // namespace handtest
