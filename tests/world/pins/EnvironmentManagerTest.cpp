/*
 * Calls the environment manager on a loaded map screen and reads back what changed: which objects
 * are active, which state each animator reached, and which calls arrived in the zoom map, sound,
 * settings and diorama code. Those calls are collected in a journal that Taken() hands over and
 * empties, so a test calls it once to drop earlier entries and again to get the ones it wants to
 * compare. Animator states are read only after some frames have run. The tests go from the map and
 * diorama switch through area highlights, tooltips, the fade back to the map and a key chord to a
 * manager without its scene.
 */
#include <gtest/gtest.h>

#include "core/managers/SceneManager.h"
#include "core/utils/HotkeysConsts.h"
#include "core/views/FadeController.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/views/ShowTextID.h"
#include "data/views/UITextLocalisable.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/world/pins/MapScreenFixture.h"

namespace mapscreen {
namespace {

using jyr::views::LocString;

// One row of the switch table: the first two fields are the arguments of the call, the others what
// must hold afterwards. The journal is compared as a whole, so a missing, extra or reordered call
// fails the row.
struct ScreenSwitch {
    bool visibility;
    bool openCloseDiorama;
    bool zoomMapShown;
    bool flatPictureShown;
    bool canPanAndZoom;
    bool dioramaUIShown;
    std::string pinsLayerState;
    Journal calls;
};

// MapScreenTest is an ordinary fixture, so the parameter interface is added beside it; that gives
// the TEST_P body its GetParam().
class ScreenSwitchTest : public MapScreenTest, public ::testing::WithParamInterface<ScreenSwitch> {};

// Each way of switching the map screen: the layers, the location-pins layer,
// the flat picture, the zoom flags and, in their order, the calls into the
// zoom map, the review map, the music and the achievements.
TEST_P(ScreenSwitchTest, TheSwitchSetsTheLayersFlagsAndMusics) {
    const ScreenSwitch& row = GetParam();
    // Both flags start at the opposite of the expected value, so a switch that leaves them
    // untouched fails.
    zoomMap->canPan = !row.canPanAndZoom;
    zoomMap->canZoom = !row.canPanAndZoom;

    environment->SetVisiblityDioramasContainer(row.visibility, row.openCloseDiorama);

    EXPECT_EQ(At("Canvas/UI/Map/MapZoom").IsActiveSelf(), row.zoomMapShown);
    const eng::Image* flatPicture = At("Canvas/UI/Map").GetComponent<eng::Image>();
    ASSERT_NE(flatPicture, nullptr) << "the map object carries the flat picture";
    EXPECT_EQ(flatPicture->IsEnabled(), row.flatPictureShown);
    EXPECT_EQ(zoomMap->canPan, row.canPanAndZoom);
    EXPECT_EQ(zoomMap->canZoom, row.canPanAndZoom);
    EXPECT_EQ(At("Canvas/UI/Diorama").IsActiveSelf(), row.dioramaUIShown);
    // Taken before the next check runs frames, so calls made during those frames cannot mix with
    // the ones from the switch.
    EXPECT_EQ(Taken(), row.calls);
    EXPECT_EQ(StateAfterFrames("Canvas/UI/Map_Selection"), row.pinsLayerState);
    // The layer's state shows: the pins are drawn and tapped over the map only.
    EXPECT_EQ(eng::CanvasGroup::EffectiveAlpha(At("Canvas/UI/Map_Selection/Pins_Container")),
              row.pinsLayerState == "On" ? 1.0f : 0.0f);
    EXPECT_EQ(eng::CanvasGroup::AllowsRaycasts(At("Canvas/UI/Map_Selection/Pins_Container")),
              row.pinsLayerState == "On");
}

// The rows cover all four combinations of the two arguments. Both map rows begin with the same
// three calls and differ in the music; both flat rows share their first five calls and the closing
// achievement check. Only flat with the diorama shows the diorama's interface and hides the
// settings button.
INSTANTIATE_TEST_SUITE_P(
    Rows, ScreenSwitchTest,
    ::testing::Values(ScreenSwitch{true,
                                   false,
                                   true,
                                   false,
                                   true,
                                   false,
                                   "On",
                                   {"ZoomMap.SetPickersActive", "ZoomMap.SetZoomContainerVisibility true",
                                    "Settings.SetSettingsButton true", "Sound.Play musicDiorama false true",
                                    "Sound.AdjustVolume musicDiorama 0"}},
                      ScreenSwitch{true,
                                   true,
                                   true,
                                   false,
                                   true,
                                   false,
                                   "On",
                                   {"ZoomMap.SetPickersActive", "ZoomMap.SetZoomContainerVisibility true",
                                    "Settings.SetSettingsButton true", "Sound.InitFadeOut musicDiorama false",
                                    "Sound.InitFadeIn musicMenu"}},
                      ScreenSwitch{false,
                                   false,
                                   false,
                                   true,
                                   false,
                                   false,
                                   "Off",
                                   {"ZoomMap.ResetZoom", "Sound.AdjustVolume musicDiorama 0",
                                    "Sound.AdjustVolume musicMenu 1", "ZoomMap.SetZoomContainerVisibility false",
                                    "ReviewMap.ShowAllLocationPinsInAccomodationMode", "Sound.Stop musicDiorama true",
                                    "Sound.AdjustVolume musicMenu 1", "Achievement.CheckCompletedAchievement"}},
                      ScreenSwitch{false,
                                   true,
                                   false,
                                   true,
                                   false,
                                   true,
                                   "Off",
                                   {"ZoomMap.ResetZoom", "Sound.AdjustVolume musicDiorama 0",
                                    "Sound.AdjustVolume musicMenu 1", "ZoomMap.SetZoomContainerVisibility false",
                                    "ReviewMap.ShowAllLocationPinsInAccomodationMode",
                                    "Sound.InitFadeOut musicMenu false", "Sound.InitFadeIn musicDiorama",
                                    "Settings.SetSettingsButton false", "Achievement.CheckCompletedAchievement"}}),
    [](const auto& info) {
        // gtest needs unique names without spaces or punctuation; the rows become Map, MapDiorama,
        // Flat and FlatDiorama.
        return std::string(info.param.visibility ? "Map" : "Flat") + (info.param.openCloseDiorama ? "Diorama" : "");
    });

// The main area shows, the other areas of the list show as appetence areas,
// and a new highlight first puts every area back.
TEST_F(MapScreenTest, AreasHighlightOneMainAreaAndItsAppetenceAreas) {
    const std::string areas = "Canvas/UI/Map/Areas/";
    // Location_OldTown is both the main area and a member of the list, and must end as "Main": the
    // list entry does not turn it into an appetence area.
    environment->SetVisibilityAreas(true, "Location_OldTown", {"Location_OldTown", "Area_OldTown", "Area_Market"});
    kit.Frames(2);
    EXPECT_EQ(StateOf(AnimatorAt(areas + "Location_OldTown")), "Main");
    EXPECT_EQ(StateOf(AnimatorAt(areas + "Area_OldTown")), "Appetence");
    EXPECT_EQ(StateOf(AnimatorAt(areas + "Area_Market")), "Appetence");
    EXPECT_EQ(StateOf(AnimatorAt(areas + "Area_Beach")), "Off");

    // This time the main area is missing from the list and is highlighted all the same. The Old
    // Town and Market areas are not named again, so they have to fall back to "Off".
    environment->SetVisibilityAreas(true, "Location_Harbour", {"Area_Harbour"});
    kit.Frames(2);
    EXPECT_EQ(StateOf(AnimatorAt(areas + "Location_OldTown")), "Off");
    EXPECT_EQ(StateOf(AnimatorAt(areas + "Area_Market")), "Off");
    EXPECT_EQ(StateOf(AnimatorAt(areas + "Location_Harbour")), "Main");
    EXPECT_EQ(StateOf(AnimatorAt(areas + "Area_Harbour")), "Appetence");

    // Puts one more area into a third state, so the hide call has "Main", "Appetence" and
    // "Rollover" to clear.
    environment->ShowLocationAreaInRollover("Area_Hills");
    kit.Frames(2);
    // The text passed names no area, yet every child of the areas root must end "Off": the
    // argument does not narrow the call.
    environment->HideAllLocationArea("ignored");
    kit.Frames(2);
    eng::SceneObject& root = At("Canvas/UI/Map/Areas");
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        EXPECT_EQ(StateOf(*root.GetChild(i)->GetComponent<eng::Animator>()), "Off") << root.GetChild(i)->Name();
    }
}

// One operation per state, each ending in its trigger; a value outside the
// states sets none.
TEST_F(MapScreenTest, EachAreaOperationSetsItsState) {
    using Environment = jyr::managers::EnvironmentManager;
    using Operation = std::function<void(Environment&, const std::string&)>;
    // All rows act on the same area in turn, so each state has to be reachable from the one the
    // row before left, for example "Rollover" from "Light" and "Main" from "Off".
    const std::vector<std::pair<Operation, std::string>> rows = {
        {[](Environment& e, const std::string& id) { e.ShowLocationArea(id); }, "Light"},
        {[](Environment& e, const std::string& id) { e.ShowLocationAreaInRollover(id); }, "Rollover"},
        {[](Environment& e, const std::string& id) { e.ShowLocationAreaInRollout(id); }, "Rollout"},
        {[](Environment& e, const std::string& id) { e.HideLocationArea(id); }, "Off"},
        {[](Environment& e, const std::string& id) { e.ShowLocationAreaInMainArea(id); }, "Main"},
        {[](Environment& e, const std::string& id) { e.ShowLocationAreaInAppetenceArea(id); }, "Appetence"},
    };
    for (const auto& [operation, state] : rows) {
        operation(*environment, "Area_Beach");
        EXPECT_EQ(StateAfterFrames("Canvas/UI/Map/Areas/Area_Beach"), state);
    }
    // Hide leads to a state of its own, "Hidden", distinct from the "Off" that HideLocationArea
    // gives.
    environment->SetVisibilityArea(jyr::managers::VisibilityArea::Hide, "Area_Beach");
    EXPECT_EQ(StateAfterFrames("Canvas/UI/Map/Areas/Area_Beach"), "Hidden");
    // 7 matches none of the states, so no trigger is set and the area keeps "Hidden" from the call
    // before.
    environment->SetVisibilityArea(static_cast<jyr::managers::VisibilityArea>(7), "Area_Beach");
    EXPECT_EQ(StateAfterFrames("Canvas/UI/Map/Areas/Area_Beach"), "Hidden");

    // The list forms must apply the state to each id, here starting from two different states: the
    // beach is hidden and the hills are still untouched.
    environment->ShowLocationsAreaInRollover({"Area_Beach", "Area_Hills"});
    kit.Frames(2);
    EXPECT_EQ(StateOf(AnimatorAt("Canvas/UI/Map/Areas/Area_Beach")), "Rollover");
    EXPECT_EQ(StateOf(AnimatorAt("Canvas/UI/Map/Areas/Area_Hills")), "Rollover");
    environment->ShowLocationsArea({"Area_Beach", "Area_Hills"});
    kit.Frames(2);
    EXPECT_EQ(StateOf(AnimatorAt("Canvas/UI/Map/Areas/Area_Beach")), "Light");
    EXPECT_EQ(StateOf(AnimatorAt("Canvas/UI/Map/Areas/Area_Hills")), "Light");
}

TEST_F(MapScreenTest, AnEmptyAreaIdOrAMissingAreasRootIsReportedAndChangesNothing) {
    environment->SetVisibilityArea(jyr::managers::VisibilityArea::MainArea, "");
    EXPECT_TRUE(kit.Log().Contains("SetVisibilityArea - areaID is empty"));
    // From here the manager has no areas root, so both the single call and the list call must
    // return without touching an animator. The last check still finds the area because it looks
    // the object up by its path.
    environment->areasGO = nullptr;
    environment->ShowLocationArea("Area_Beach");
    environment->SetVisibilityAreas(true, "Area_Beach", {});
    EXPECT_TRUE(kit.Log().Contains("SetVisibilityArea - areaRootGO is emtpy"));
    EXPECT_EQ(StateAfterFrames("Canvas/UI/Map/Areas/Area_Beach"), "Off");
}

// The close button leaves the diorama, clicks, then unloads it; a second
// set-up (every launch of the game runs one) does not bind it twice.
TEST_F(MapScreenTest, TheCloseButtonLeavesTheDioramaInOrderAndIsBoundOnce) {
    // Runs the set-up again on a manager that already has its button bound; a second listener
    // would raise the count to 2 and make one click leave the diorama twice.
    environment->InitData();
    eng::Button& close = *At("Canvas/UI/Diorama/Close_Button").GetComponent<eng::Button>();
    EXPECT_EQ(close.onClick.Count(), 1u);
    // Drops what the set-up recorded, so the next journal holds the click's calls only.
    Taken();
    close.onClick.Invoke();
    EXPECT_EQ(Taken(),
              (Journal{"Diorama.ExitDiorama", "Sound.PlayFX clic false", "Diorama.UnloadCurrentDiorama true"}));

    environment->SetExitButton(false);
    EXPECT_FALSE(close.Object().IsActiveSelf());
}

// A row of the tooltip table: a label for failure messages, the pointer call to make, and the
// animator state, text and translator id expected after it.
struct Tooltip {
    std::string name;
    std::function<void(jyr::managers::EnvironmentManager&)> call;
    std::string state;
    std::string content;
    std::string id;
};

// The tooltip of the diorama screen: its state and its text and translator id.
TEST_F(MapScreenTest, TheDioramaTooltipShowsEachPointersText) {
    // The tooltip belongs to the diorama's interface, which this switch makes active, so it has to
    // come before the pointer calls.
    environment->SetVisiblityDioramasContainer(false, true);
    eng::Text& text = *At("Canvas/UI/Diorama/Infos/Text").GetComponent<eng::Text>();
    text.Object().AddComponent<jyr::views::UITextLocalisable>();
    const LocString harbour("Harbour", "Location_Harbour_Name");
    const LocString lighthouse("Lighthouse", "ItemCard_Lighthouse_Name");
    const LocString none("", "");
    // The first row's text builds on this word. Contents are joined without a space, "Visit" and
    // "Harbour" giving "VisitHarbour", while the two ids are joined with one.
    ASSERT_EQ(environment->loc_goTo.content, "Visit");
    // The state follows from the kind of call: a navigation point gives "State2", entering a point
    // of view "State3", leaving one "State1". Where a building is given, both its text and its id
    // follow after " - "; with an empty building the separator is dropped too.
    const std::vector<Tooltip> rows = {
        {"nav point", [&](auto& e) { e.OnPointerEnterNavPoint(harbour); }, "State2", "VisitHarbour",
         environment->loc_goTo.id + " Location_Harbour_Name"},
        {"enter pov", [&](auto& e) { e.OnPointerEnterPOV(harbour, lighthouse); }, "State3", "Harbour - Lighthouse",
         "Location_Harbour_Name - ItemCard_Lighthouse_Name"},
        {"enter unique", [&](auto& e) { e.OnPointerEnterPOVUnique(harbour); }, "State3", "Harbour",
         "Location_Harbour_Name"},
        {"exit pov", [&](auto& e) { e.OnPointerExitPOV(harbour, lighthouse); }, "State1", "Harbour - Lighthouse",
         "Location_Harbour_Name - ItemCard_Lighthouse_Name"},
        {"exit pov, no building", [&](auto& e) { e.OnPointerExitPOV(harbour, none); }, "State1", "Harbour",
         "Location_Harbour_Name"},
        {"exit unique", [&](auto& e) { e.OnPointerExitPOVUnique(harbour); }, "State1", "Harbour",
         "Location_Harbour_Name"},
    };
    for (const Tooltip& row : rows) {
        row.call(*environment);
        EXPECT_EQ(StateAfterFrames("Canvas/UI/Diorama/Infos"), row.state) << row.name;
        EXPECT_EQ(text.text, row.content) << row.name;
        EXPECT_EQ(text.Object().GetComponent<jyr::views::ShowTextID>()->id, row.id) << row.name;
    }
    // The same object went through all the calls above; building the joined texts must not have
    // changed it.
    EXPECT_EQ(harbour, LocString("Harbour", "Location_Harbour_Name"));
}

// The tooltip's bar is drawn only while it has a text: hidden when the diorama
// opens, shown by a pointer's text, hidden again by an empty one; its animator
// keeps taking the triggers meanwhile.
TEST_F(MapScreenTest, TheDioramaTooltipBarIsHiddenWhileItHasNoText) {
    environment->SetVisiblityDioramasContainer(false, true);
    // Only the image component is switched off while the object stays active, so the animator on
    // it can go on changing state behind an invisible bar.
    const eng::Image& bar = *At("Canvas/UI/Diorama/Infos").GetComponent<eng::Image>();
    EXPECT_TRUE(At("Canvas/UI/Diorama/Infos").IsActiveInHierarchy());
    EXPECT_FALSE(bar.IsEnabled()) << "an empty bar when the diorama opens";

    const LocString harbour("Harbour", "Location_Harbour_Name");
    const LocString none("", "");
    environment->OnPointerEnterPOVUnique(harbour);
    EXPECT_EQ(StateAfterFrames("Canvas/UI/Diorama/Infos"), "State3");
    EXPECT_TRUE(bar.IsEnabled());
    // An empty text hides the bar, but the exit trigger still has to arrive, so the state moves
    // from "State3" to "State1" in the same call.
    environment->OnPointerExitPOVUnique(none);
    EXPECT_EQ(StateAfterFrames("Canvas/UI/Diorama/Infos"), "State1");
    EXPECT_FALSE(bar.IsEnabled());
    environment->OnPointerEnterNavPoint(harbour);
    EXPECT_TRUE(bar.IsEnabled()) << "the go-to text before the location's name";
}

// Leaving a diorama through the fade: once, back to the map at the fade's end.
TEST_F(MapScreenTest, Show2DMapFadesBackToTheMapOnce) {
    // Show2DMap goes through the fade, so the controller has to be bound to the screen's objects
    // first.
    views->fadeController->Bind(*Snapshot(*ui));
    // The map is already showing at this point, so the call must do nothing and record nothing.
    environment->Show2DMap();
    EXPECT_TRUE(Taken().empty());
    // Sets up the situation inside a diorama by hand: a current location and a hidden map, which
    // is what lets the next call start a fade.
    environment->currentLocation = "Location_Harbour";
    environment->SetMap2DGO(false);
    environment->Show2DMap();
    // A repeat while the fade is still running must not start another one; the count further down
    // checks that the switch to the map ran once.
    environment->Show2DMap();
    // The location is cleared as soon as the call is made, while the map itself only returns at
    // the end of the fade.
    EXPECT_EQ(environment->currentLocation, "");
    // The time is split in two to catch a map that returns too early: still hidden after the first
    // 1.0, shown after the second.
    kit.RunFor(1.0);
    EXPECT_FALSE(At("Canvas/UI/Map").IsActiveSelf());
    kit.RunFor(1.0);
    EXPECT_TRUE(At("Canvas/UI/Map").IsActiveSelf());
    EXPECT_TRUE(At("Canvas/UI/Map/MapZoom").IsActiveSelf());
    const Journal calls = Taken();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ZoomMap.SetPickersActive"), 1);
    // The callback has to be taken off again after use, or a later fade for another purpose would
    // also switch back to the map.
    EXPECT_EQ(views->fadeController->OnFadeEnded.Count(), 0u);
}

class KeyChordTest : public MapScreenTest {
protected:
    // The developer codes flag is static and outlives the test, so it is put back before the
    // fixture is taken down.
    void TearDown() override {
        jyr::utils::HotkeysConsts::Reset();
        MapScreenTest::TearDown();
    }
    // W and C go down one frame ahead of B, so they already count as held when B is pressed. The
    // keys are left down; a caller that wants a second chord has to release them first.
    void Chord() {
        eng::InputState& input = eng::Input::State();
        input.PressKey(eng::KeyCode::W);
        input.PressKey(eng::KeyCode::C);
        kit.Frames(1);
        input.PressKey(eng::KeyCode::B);
        kit.Frames(3);
    }
    // A missing result counts as zero, so the checks can compare plain numbers before anything has
    // been won.
    int Won() {
        auto won = registry->playerProfilBackupManager->GetSavedVisualElements(0, false);
        return won ? static_cast<int>(won->size()) : 0;
    }
};

// With the developer codes on, B pressed while W and C are held marks every
// reward building won once and rebuilds the pins; off, it does nothing.
TEST_F(KeyChordTest, TheChordMarksEveryBuildingWonOnlyWithTheDeveloperCodes) {
    const int buildings =
        static_cast<int>(registry->playerProfilBackupManager->GetSavedVisualElements(-1, true)->size());
    // With no buildings at all, the later comparison would be 0 against 0 and prove nothing.
    ASSERT_GT(buildings, 0);
    Chord();
    EXPECT_EQ(Won(), 0);

    eng::InputState& input = eng::Input::State();
    // The first chord left all three keys down. They are released and a frame is run, so that the
    // second chord counts as new key presses.
    for (eng::KeyCode key : {eng::KeyCode::W, eng::KeyCode::C, eng::KeyCode::B}) input.ReleaseKey(key);
    kit.Frames(1);
    Taken();
    jyr::utils::HotkeysConsts::cheatCodesEnabled = true;
    Chord();
    EXPECT_EQ(Won(), buildings);
    // These are the first two calls of a switch to the map, and they appear once each: the pins
    // are rebuilt a single time although three frames ran after B was pressed.
    EXPECT_EQ(Taken(), (Journal{"ZoomMap.SetPickersActive", "ZoomMap.SetZoomContainerVisibility true"}));
}

}  // namespace
}  // namespace mapscreen

namespace mapscreen {
namespace {

// Without the user-interface scene nothing is found: the switch and the
// areas do nothing, the texts still load; without the fade the diorama is
// not left half-way.
TEST_F(MapScreenTest, WithoutTheSceneTheEnvironmentDoesNothingButLoadItsTexts) {
    // Assigning the new manager destroys the one registered before, so from here on the test works
    // through fresh.
    registry->environmentManager = std::make_unique<jyr::managers::EnvironmentManager>();
    jyr::managers::EnvironmentManager& fresh = *registry->environmentManager;
    // Erased before the set-up looks for its objects. The scene's objects themselves still exist,
    // which is why the map can be looked up and checked below.
    registry->sceneManager->sceneRootBySceneType.erase(jyr::managers::ESceneType::UIScene);
    fresh.InitData();
    EXPECT_EQ(fresh.loc_goTo.content, "Visit");
    Taken();
    // Runs the same four combinations as the switch table; here none of them may reach the zoom
    // map, sound or settings.
    for (bool visibility : {true, false}) {
        for (bool openClose : {true, false}) fresh.SetVisiblityDioramasContainer(visibility, openClose);
    }
    fresh.SetVisibilityAreas(true, "Area_Beach", {"Area_Market"});
    fresh.SetMap2DGO(false);
    EXPECT_TRUE(Taken().empty());
    // Still active although SetMap2DGO(false) was called: without the scene the manager holds no
    // map object to hide.
    EXPECT_TRUE(At("Canvas/UI/Map").IsActiveSelf());

    fresh.currentLocation = "Location_Hills";
    fresh.Show2DMap();
    // The location is kept because no fade can run. In the fade test above the same call clears it
    // at once, so clearing it here would leave the diorama without ever showing the map.
    EXPECT_EQ(fresh.currentLocation, "Location_Hills");
    EXPECT_TRUE(kit.Log().Contains("Show2DMap - no fade controller"));
}

}  // namespace
}  // namespace mapscreen
