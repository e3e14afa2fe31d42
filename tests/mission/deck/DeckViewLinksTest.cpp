/*
 * Checks both directions of the mission links: events raised on a view must reach the links'
 * subscribers, and calls made on a link must reach the view. The fixture puts two recording views
 * and two ordinary ones on one detached object, registers them in the global views manager and
 * only then links them. The test links a second time, raises one event after another, and then
 * calls the links and reads what the views recorded.
 */
#include <gtest/gtest.h>

#include "core/managers/GlobalViewsManager.h"
#include "core/managers/MissionViewLinks.h"
#include "core/views/CommunElementsView.h"
#include "engine/object/SceneObject.h"
#include "mission/seams/DeckScreens.h"
#include "mission/seams/MissionLinks.h"
#include "mission_views/MissionCardSelectionView.h"
#include "mission_views/MissionDeckView.h"
#include "mission_views/ZoomCardView.h"
#include "tests/kit/MissionTestKit.h"

namespace {

using missiontest::Strings;
using Positioning = jyr::views::PositioningsCards;

struct RecordingSelectionView final : jyr::views::MissionCardSelectionView {
    void AddCard(jyr::views::ZoomCardView* zoomCardView, const jyr::model::Card* card) override {
        // Kept because the link's AddCard takes the card alone, so this shows which zoom view was
        // passed along with it.
        zoomOfAdd = zoomCardView;
        // A null card is recorded as "null", so a lost card fails the comparison instead of being
        // dereferenced.
        added.push_back(card ? card->id : "null");
    }
    void SetPositioningCardsForSelectionBonusCards(Positioning positioning) override { layouts.push_back(positioning); }
    jyr::views::ZoomCardView* zoomOfAdd = nullptr;
    Strings added;
    std::vector<Positioning> layouts;
};

struct RecordingDeckView final : jyr::views::MissionDeckView {
    // Only "In_Hand" gives false, so a test can get both answers without filling a deck.
    bool IsCardNotInDeck(const std::string& cardID) const override { return cardID != "In_Hand"; }
};

// The deck faces over views of the registry's kinds, on objects of the test.
class DeckViewLinksTest : public missiontest::MissionRulesTest {
protected:
    void SetUp() override {
        MissionRulesTest::SetUp();
        views = jyr::managers::GlobalViewsManager::Instance();
        // A failed assertion leaves SetUp here, before the pointer is used below.
        ASSERT_NE(views, nullptr);
        // The components belong to the holder object. The pointers kept here own nothing and must
        // not be used once the holder is gone.
        selectionView = &holder->AddComponent<RecordingSelectionView>();
        deckView = &holder->AddComponent<RecordingDeckView>();
        zoomView = &holder->AddComponent<jyr::views::ZoomCardView>();
        topBar = &holder->AddComponent<jyr::views::CommunElementsView>();
        views->missionCardSelectionView = selectionView;
        views->missionDeckView = deckView;
        views->zoomCardView = zoomView;
        views->communElementsView = topBar;
        // Linking comes after the four assignments, so the manager already holds the views when
        // the relays are made.
        jyr::managers::LinkMissionViews(*views);
    }

    void TearDown() override {
        // The base fixture is torn down while the manager is still there. The holder is a member,
        // so its views outlive both steps.
        MissionRulesTest::TearDown();
        jyr::managers::GlobalViewsManager::Reset();
    }

    jyr::managers::GlobalViewsManager* views = nullptr;
    std::unique_ptr<eng::SceneObject> holder = eng::SceneObject::CreateDetached("Deck_Views");
    RecordingSelectionView* selectionView = nullptr;
    RecordingDeckView* deckView = nullptr;
    jyr::views::ZoomCardView* zoomView = nullptr;
    jyr::views::CommunElementsView* topBar = nullptr;
};

TEST_F(DeckViewLinksTest, TheFacesRelayTheViewsEventsOnceAndForwardTheCalls) {
    jyr::managers::MissionLinks& links = jyr::managers::GetMissionLinks();
    // Asserted together, because the rest of the test dereferences all four.
    ASSERT_TRUE(links.cardSelection && links.hand && links.zoomCard && links.deckShell);
    // Linking again (a new user-interface scene) replaces the relays.
    jyr::managers::LinkMissionViews(*views);

    // The five handlers write to one list, so the final comparison checks the order and the number
    // of events as well as their content.
    Strings heard;
    auto note = [&heard](const std::string& what) { heard.push_back(what); };
    // Each handler has its own number beside the same owner, 1 to 5, which keeps the five keys
    // distinct.
    eng::Connection ticks = links.cardSelection->OnModifyStateSelectCard.Add(
        eng::HandlerKey::Explicit(this, 1), [&](bool on, const std::string& id) { note("tick " + id + (on ? " on" : " off")); });
    eng::Connection arrivals = links.cardSelection->OnEndBonusCardInDeckAnimation.Add(
        eng::HandlerKey::Explicit(this, 2), [&](const std::string& id) { note("arrived " + id); });
    eng::Connection arrows = links.zoomCard->OnNext.Add(
        eng::HandlerKey::Explicit(this, 3),
        [&](const std::string& from, const std::string& to) { note("next " + from + " " + to); });
    eng::Connection zooms = links.zoomCard->OnClickOnCardGO.Add(
        eng::HandlerKey::Explicit(this, 4), [&](eng::SceneObject* card) { note("zoom " + (card ? card->Name() : "null")); });
    eng::Connection map = links.deckShell->OnSwitch.Add(eng::HandlerKey::Explicit(this, 5),
                                                        [&](bool shown) { note(shown ? "map shown" : "map hidden"); });

    selectionView->OnModifyStateSelectCard.Invoke(true, "A1");
    selectionView->OnEndBonusCardInDeckAnimation.Invoke("B1");
    zoomView->OnNext.Invoke("A1", "A2");
    auto card = eng::SceneObject::CreateDetached("A2");
    zoomView->OnClickOnCardGO.Invoke(card.get());
    topBar->OnSwitch.Invoke(true);
    // Five events give exactly five entries. If the second linking had added relays instead of
    // replacing them, "tick A1 on" would stand here twice.
    EXPECT_EQ(heard, (Strings{"tick A1 on", "arrived B1", "next A1 A2", "zoom A2", "map shown"}));

    auto bonus = std::make_shared<jyr::model::BonusCard>();
    bonus->id = "B1";
    links.cardSelection->AddCard(bonus);
    EXPECT_EQ(selectionView->added, (Strings{"B1"}));
    // The caller gave no zoom view, so the link must have supplied the registered one itself.
    EXPECT_EQ(selectionView->zoomOfAdd, zoomView);
    // The link and the view use different enum types, so this also checks the conversion of
    // PutInDeck from one to the other.
    links.cardSelection->SetPositioningCardsForSelectionBonusCards(jyr::managers::SelectionLayout::PutInDeck);
    EXPECT_EQ(selectionView->layouts, (std::vector<Positioning>{Positioning::PutInDeck}));

    // Both answers are asked for, since a link that returned a constant would pass one of these
    // lines.
    EXPECT_FALSE(links.hand->IsCardNotInDeck("In_Hand"));
    EXPECT_TRUE(links.hand->IsCardNotInDeck("A1"));

    // The popup's questions reach the view only while they are supplied.
    links.zoomCard->SetIsCardSelected([](const std::string& id) { return id == "A1"; });
    // Asserted so that Ask is not reached without a supplied answer.
    ASSERT_TRUE(zoomView->IsCardSelected.IsSet());
    EXPECT_TRUE(zoomView->IsCardSelected.Ask("A1"));
    links.zoomCard->SetIsCardSelected(nullptr);
    EXPECT_FALSE(zoomView->IsCardSelected.IsSet());
}

}  // namespace
