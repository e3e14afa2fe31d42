/*
 * Checks the link between the review map's rules and the on-screen view. The first test boots the
 * game, raises events on the view and watches them arrive at the review face and the phase
 * manager. The second puts a recording view in place, links again, calls the face and compares
 * what the view was given. Both need the boot first, because the face and the views manager are
 * read from global access points that are expected to be filled by then.
 */
#include <gtest/gtest.h>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/MissionViewLinks.h"
#include "engine/object/SceneObject.h"
#include "mission/PickersOnMapPhaseManager.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/ReviewScreens.h"
#include "mission_views/MissionPickersOnMapView.h"
#include "tests/kit/MarevoFixture.h"

namespace {

using jyr::managers::GetMissionLinks;
using jyr::managers::GlobalViewsManager;
using jyr::managers::ReviewScreens;
using Strings = std::vector<std::string>;

std::string Flag(bool value) { return value ? "true" : "false"; }

// The map of played cards, its calls noted.
struct RecordingPickersView final : jyr::views::MissionPickersOnMapView {
    // Notes only whether a localisation view was passed, since a pointer value would differ from
    // run to run and could not be compared as text.
    void InitLocalisation(jyr::views::LocalisationView* view) override {
        calls.push_back(std::string("InitLocalisation ") + (view != nullptr ? "set" : "null"));
    }
    void InitView() override { calls.push_back("InitView"); }
    void AddCardToLocationPicker(const std::string& id, eng::SceneObject* cardGO, bool isSelected,
                                 int nbCards) override {
        // The card object is read by name without a null check, so a caller has to pass a live
        // object; the name shows that the right one came through.
        calls.push_back("AddCardToLocationPicker " + id + " " + cardGO->Name() + " " + Flag(isSelected) + " " +
                        std::to_string(nbCards));
    }
    void ShowCards(const jyr::views::LocString& name, const std::vector<jyr::views::CardPicker>& cards) override {
        // Only the text of the location's name is kept. The name "Beach" with Item_Beach1 selected
        // gives "ShowCards Beach Item_Beach1=true".
        std::string call = "ShowCards " + name.content;
        for (const jyr::views::CardPicker& card : cards) call += " " + card.cardID + "=" + Flag(card.isSelected);
        calls.push_back(call);
    }
    void SetInteractableNextButton(bool value) override { calls.push_back("SetInteractableNextButton " + Flag(value)); }
    Strings calls;
};

class ReviewViewLinksTest : public testing_support::MarevoFixture {};

// The shipped game links the review's map over its view once the views are
// bound: the view's taps reach the rules, and the set-up binds them.
TEST_F(ReviewViewLinksTest, TheShippedGameLinksTheReviewMapToItsView) {
    jyr::managers::GlobalManager* registry = BootShippedGame();
    ASSERT_NE(registry, nullptr);
    ReviewScreens* screens = GetMissionLinks().review;
    ASSERT_NE(screens, nullptr);
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    ASSERT_NE(views, nullptr);
    jyr::views::MissionPickersOnMapView* view = views->missionPickersOnMapView.Get();
    ASSERT_NE(view, nullptr);

    // Has to run before the events below: it subscribes the manager to the map's Next button,
    // without which the count of next would stay at 0.
    registry->pickersOnMapPhaseManager->InitData();
    EXPECT_NE(view->localisationView, nullptr);
    ASSERT_TRUE(view->PlayFX);

    Strings seen;
    eng::SceneObject& owner = eng::CreateObject("Listener");
    // One key, made from the address of seen, serves the subscriptions on four different events.
    const eng::HandlerKey key = eng::HandlerKey::Explicit(&seen);
    screens->OnClickLocation.Add(key, owner, [&seen](const std::string& id) { seen.push_back("click " + id); });
    screens->OnClickClosePage.Add(key, owner, [&seen] { seen.push_back("close"); });
    screens->OnExitOnLocationWithID.Add(key, owner, [&seen](const std::string& id) { seen.push_back("exit " + id); });
    int next = 0;
    // Counted at the manager rather than at the face, so a result of 1 covers the whole way from
    // the view's button to OnClickNext, and a double binding would show as 2.
    registry->pickersOnMapPhaseManager->OnClickNext.Add(key, owner, [&next] { ++next; });
    view->OnClickLocation.Invoke("Location_Hills");
    view->OnClickClosePage.Invoke();
    view->OnExitOnLocationWithID.Invoke("Location_Hills");
    view->OnClickNextButton.Invoke();
    EXPECT_EQ(seen, (Strings{"click Location_Hills", "close", "exit Location_Hills"}));
    EXPECT_EQ(next, 1);
}

// The face's calls reach the view by the view's own names and values.
TEST_F(ReviewViewLinksTest, TheFaceCallsTheViewWithItsValues) {
    ASSERT_NE(BootShippedGame(), nullptr);
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    ASSERT_NE(views, nullptr);
    eng::SceneObject& holder = eng::CreateObject("ReviewMap");
    RecordingPickersView& view = holder.AddComponent<RecordingPickersView>();
    views->missionPickersOnMapView = eng::Ref<jyr::views::MissionPickersOnMapView>(&view);
    // The boot linked the view it found then. Linking again after the swap is what points the face
    // at the recorder.
    jyr::managers::LinkReviewViews(*views);
    ReviewScreens* screens = GetMissionLinks().review;
    ASSERT_NE(screens, nullptr);

    eng::SceneObject& card = eng::CreateObject("Item_Beach1");
    screens->InitLocalisation();
    screens->InitView();
    screens->AddCardToLocationPicker("Area_Beach", &card, true, 2);
    screens->ShowCards(jyr::views::LocString("Beach", "Area_Beach"), {{"Item_Beach1", true}, {"Item_Beach2", false}});
    screens->SetInteractableNextButton(true);
    EXPECT_EQ(view.calls,
              (Strings{"InitLocalisation set", "InitView", "AddCardToLocationPicker Area_Beach Item_Beach1 true 2",
                       "ShowCards Beach Item_Beach1=true Item_Beach2=false", "SetInteractableNextButton true"}));

    // The view's sound requests go through the face's player.
    Strings sounds;
    // Set after the linking, yet the view's player reaches it: the view's function looks up the
    // face's player when a sound is requested, not when the link is made.
    screens->PlayFX = [&sounds](jyr::managers::Sounds id, bool) {
        sounds.push_back(std::to_string(static_cast<int>(id)));
    };
    ASSERT_TRUE(view.PlayFX);
    view.PlayFX(jyr::managers::Sounds::clic, false);
    EXPECT_EQ(sounds, (Strings{std::to_string(static_cast<int>(jyr::managers::Sounds::clic))}));
    // The face outlives the test; its player must not outlive what it captured.
    screens->PlayFX = nullptr;
}

}  // namespace
