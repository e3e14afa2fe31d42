/*
 * Raises the zoom view's events by hand and checks how the zoom manager answers them. Results are
 * read from the shared call journal, from a recording settings view and from the manager's cardID.
 * The catalogue holds the items A1 and A2 and the bonus B1, so any other name stands for an
 * unknown card. Delays run on the kit's simulated clock.
 */
#include "mission/ZoomCardManager.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "menus/SettingsManager.h"
#include "menus/SettingsView.h"
#include "tests/mission/deck/DeckPhaseKit.h"

namespace {

using decktest::Accepted;
using jyr::managers::TutorialManager;
using jyr::managers::ZoomCardManager;
using missiontest::BonusXml;
using missiontest::Strings;

// Keeps every requested visibility in order, so an empty list (button not touched) differs from a
// single false (button hidden).
struct RecordingSettingsView final : jyr::views::SettingsView {
    void SetSettingsButton(bool visible) override { shown.push_back(visible); }
    std::vector<bool> shown;
};

class ZoomCardManagerTest : public decktest::DeckPhaseTest {
protected:
    void SetUp() override {
        DeckPhaseTest::SetUp();
        LoadCatalogue({.items = {Accepted("A1"), Accepted("A2")}, .bonus = {BonusXml("B1", {})}});
        settingsView = &settingsHolder->AddComponent<RecordingSettingsView>();
        registry.settingsManager->settingsView = settingsView;
        // Init comes last, once the catalogue and the settings view are in place.
        zoomManager.Init();
    }

    // A small card of a screen, named by its card id.
    eng::SceneObject& Card(const std::string& name) {
        // The vector holds pointers, so when it grows the objects stay where they are and
        // references returned earlier remain valid.
        cardObjects.push_back(eng::SceneObject::CreateDetached(name));
        return *cardObjects.back();
    }

    ZoomCardManager& zoomManager = *registry.zoomCardManager;
    std::unique_ptr<eng::SceneObject> settingsHolder = eng::SceneObject::CreateDetached("Settings");
    RecordingSettingsView* settingsView = nullptr;
    std::vector<std::unique_ptr<eng::SceneObject>> cardObjects;
};

TEST_F(ZoomCardManagerTest, ATappedCardOpensInItsFormAndTheSettingsButtonHidesUntilTheClose) {
    struct Case {
        std::string name;
        Strings calls;
        std::vector<bool> settings;
    };
    const std::vector<Case> cases = {
        {"A1", {"Zoom.SetCard A1 item", "Zoom.Show"}, {false}},
        {"B1", {"Zoom.SetCard B1 bonus", "Zoom.Show"}, {false}},
        {"Not_A_Card", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both records are cleared for each case, so calls made for the previous card cannot
        // satisfy this one.
        journal.calls.clear();
        settingsView->shown.clear();
        zoom.OnClickOnCardGO.Invoke(&Card(c.name));
        EXPECT_EQ(journal.calls, c.calls);
        EXPECT_EQ(settingsView->shown, c.settings);
    }
    // The last case was an unknown name, which leaves the id of the card opened before it.
    EXPECT_EQ(zoomManager.cardID, "B1");

    zoom.OnHide.Invoke(nullptr);
    // The unknown card added nothing after the last clear, so the list holds just the true from
    // the close.
    EXPECT_EQ(settingsView->shown, (std::vector<bool>{true}));
    EXPECT_EQ(zoomManager.cardID, "B1");

    zoom.OnClickOnCardGO.Invoke(nullptr);
    EXPECT_TRUE(kit.Log().ContainsError("CardGO is empty"));
}

TEST_F(ZoomCardManagerTest, TheArrowsShowTheNeighbourInTheOpenPopup) {
    zoomManager.Init();  // a second set-up subscribes nothing twice
    zoom.OnClickOnCardGO.Invoke(&Card("A1"));
    // Init has now run twice, and a doubled subscription would show the popup twice for one tap.
    EXPECT_EQ(journal.Count("Zoom.Show"), 1);
    journal.calls.clear();

    zoom.OnClickOnNextID.Invoke("A2");
    zoom.OnClickOnPreviousID.Invoke("Not_A_Card");
    // The arrow changes the card without a second Zoom.Show, and the unknown id causes no call at
    // all.
    EXPECT_EQ(journal.calls, (Strings{"Zoom.SetCard A2 item"}));
    EXPECT_EQ(zoomManager.cardID, "A2");
    zoom.OnClickOnPreviousID.Invoke("");
    EXPECT_TRUE(kit.Log().ContainsError("CardID is empty"));
    EXPECT_EQ(zoomManager.cardID, "A2");
}

TEST_F(ZoomCardManagerTest, TheGridsHoverFollowsTheZoomedCardATenthOfASecondAfterTheOpening) {
    // Before any zoom there is no card to follow.
    zoom.OnEndAnimation.Invoke();
    // Half a second is well past the delay of a tenth, so silence here means that nothing was
    // scheduled.
    kit.RunFor(0.5);
    EXPECT_TRUE(journal.Starting("Selection.switchHoverSelectionCard").empty());

    zoom.OnClickOnCardGO.Invoke(&Card("A2"));
    zoom.OnEndAnimation.Invoke();
    // The two runs straddle the delay: nothing yet at 0.05 s, then the call has come by 0.15 s.
    kit.RunFor(0.05);
    EXPECT_TRUE(journal.Starting("Selection.switchHoverSelectionCard").empty());
    kit.RunFor(0.1);
    EXPECT_EQ(journal.Starting("Selection.switchHoverSelectionCard"), (Strings{"Selection.switchHoverSelectionCard A2"}));
}

TEST_F(ZoomCardManagerTest, TheZoomsTutorialHooksFireOnceEach) {
    tutorial->Arm(&TutorialManager::OnCardDetailedViewShown, "detailShown");
    tutorial->Arm(&TutorialManager::OnCardZoomViewTurnedOver, "turnedOver");
    zoom.OnClickOnCardGO.Invoke(&Card("A1"));
    zoom.OnClickOnCardGO.Invoke(&Card("A2"));
    zoom.OnEndTurnCardEvent.Invoke();
    zoom.OnEndTurnCardEvent.Invoke();
    // Two openings and two turns make four events, yet each armed hook leaves one entry.
    EXPECT_EQ(journal.Starting("Tutorial.hook"), (Strings{"Tutorial.hook detailShown", "Tutorial.hook turnedOver"}));
}

}  // namespace
