// The location rules and the real location view together on the shipped
// user-interface scene: a pin tapped, the accommodation popup filled, an
// accommodation chosen and the mission started.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/managers/ComponentTypes.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/MissionViewLinks.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/views/PopupView.h"
#include "engine/Engine.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "mission/DeckPhaseManager.h"
#include "mission_views/MissionLeftPanelView.h"
#include "mission_views/MissionLocationSelectionView.h"
#include "tests/kit/DataTestKit.h"
#include "tests/mission/MissionRoadKit.h"

namespace {

using jyr::managers::LocationPhaseManager;
using missiontest::OperatorXml;
using missiontest::Strings;

// Copies the characters one for one into bytes, without a closing zero, because the data setters
// below take a byte vector and not a string.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Builds the XML of one accommodation with a single effect and a fixed Three_Stars type. The texts
// go in unescaped, so ids must not contain quotes, angle brackets or ampersands.
std::string Accomodation(const std::string& id, int cost, const std::string& effect) {
    return "<Accomodation id=\"" + id + "\" cost=\"" + std::to_string(cost) +
           "\" accomodationType=\"Three_Stars\"><effectsIds><string>" + effect +
           "</string></effectsIds></Accomodation>";
}

// Wraps ready-made accommodation fragments, joined without a separator, into one location. The
// appetence list stays empty, so these locations carry no link to the profile's Appetence_Low.
std::string Location(const std::string& id, const std::string& accomodations) {
    return "<Location id=\"" + id + "\"><accomodations>" + accomodations +
           "</accomodations><locationByAppetenceIds></locationByAppetenceIds></Location>";
}

// Takes the place of the deck phase and counts launches instead of running one. The count tells a
// test both that the mission got through to its next phase and that it did so once.
struct RecordingDeck final : jyr::managers::DeckPhaseManager {
    void LaunchPhase() override { ++launches; }
    int launches = 0;
};

// Joins the real LocationPhaseManager to the real view and leaves a recording deck at the far end.
// A test calls StartPhase, taps pins and toggles through the event system, and raises by hand the
// end events of the popup and of the left panel. It then reads the outcome from the game state,
// the view's fields and the deck's count.
class LocationChoiceOnTheSceneTest : public roadtest::MissionRoadTest {
protected:
    // Goes from the engine to the data: modules and component types, assets, scene, phase
    // managers, views, then the catalogue, map and names. The scene has to come before the
    // binding, since the hierarchy is built from its root. A failed ASSERT here leaves SetUp at
    // once, and the test body is then skipped while TearDown still runs.
    void SetUp() override {
        MissionRoadTest::SetUp();
        eng::InstallModules(kit.Engine());
        jyr::managers::RegisterMarevoComponents();
        // getenv gives null when the variable is unset. The path then falls back to the working
        // directory, which must hold the assets folder.
        const char* source = std::getenv("MAREVO_SOURCE_DIR");
        // The recursive option brings the subfolders along. Without overwrite_existing the copy
        // would throw as soon as a file was already present in the kit's assets root.
        std::filesystem::copy(
            std::filesystem::path(source ? source : ".") / "assets", kit.AssetsRoot(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        auto loading = kit.Engine().Scenes().LoadSceneAsync("UIScene_Mobile");
        // Loading is asynchronous, so the engine has to be updated until the operation reports
        // that it is done. The scene is looked up by name after that.
        ASSERT_TRUE(kit.UpdateUntil(60, [&] { return loading->IsDone(); }));
        eng::Scene* scene = kit.Engine().Scenes().GetSceneByName("UIScene_Mobile");
        ASSERT_TRUE(scene && !scene->GetRootObjects().empty());
        root = scene->GetRootObjects().front();

        auto real = std::make_unique<LocationPhaseManager>();
        // The raw pointer is taken before the move, because the unique_ptr is null afterwards. The
        // registry owns the manager from then on, and the deck below is handled the same way.
        phase = real.get();
        registry.locationPhaseManager = std::move(real);
        auto recordingDeck = std::make_unique<RecordingDeck>();
        deck = recordingDeck.get();
        registry.deckPhaseManager = std::move(recordingDeck);

        views = jyr::managers::GlobalViewsManager::Instance();
        auto hierarchy = std::make_unique<jyr::utils::SceneObjectHierarchy>(*root, 100, '/');
        ASSERT_TRUE(hierarchy);
        views->missionLocationSelectionView->Bind(*hierarchy);
        jyr::managers::LinkMissionViews(*views);

        // The two operators add 50 and 10 to the score. Acc_Hostel uses the second, which gives
        // the 30 + 10 = 40 expected at the end of the first test.
        LoadCatalogue({.operators = {OperatorXml("Score_Add_50", 50, "Add", "Card", "Score"),
                                     OperatorXml("Score_Add_10", 10, "Add", "Card", "Score")}});
        // The three ids are also the names of pins in the scene, which is how a location and its
        // pin are matched. Location_Hills is in the data but in neither test's mission, so its pin
        // shows what happens to a location that is not offered.
        const std::string locations = Location("Location_OldTown", Accomodation("Acc_Castle", 60, "Score_Add_50") +
                                                                       Accomodation("Acc_Hostel", 15, "Score_Add_10")) +
                                      Location("Location_Harbour", Accomodation("Acc_Boat", 25, "Score_Add_10")) +
                                      Location("Location_Hills", Accomodation("Acc_Farm", 5, "Score_Add_10"));
        ASSERT_TRUE(data.SetData_Map(
            Bytes(datatest::DataDocument("Map", "<locations>" + locations + "</locations><Tutorials></Tutorials>"))));
        ASSERT_TRUE(data.SetData_LocMap(Bytes(datatest::LocalisationDocument({
            {"LocMarevoConsts+Loc_Location", "Location_OldTown", "Name", "Old town"},
            {"LocMarevoConsts+Loc_Location", "Location_Harbour", "Name", "Harbour"},
        }))));
    }

    // The views manager is reached through a static instance and would outlive the test. It is
    // reset after the base fixture has been taken down, so the next SetUp does not meet views tied
    // to this scene.
    void TearDown() override {
        MissionRoadTest::TearDown();
        jyr::managers::GlobalViewsManager::Reset();
    }

    // Fills the game state first and then lets the phase read it: InitData, then
    // SetSelectionLocations. The profile is replaced by an empty one, so no location is selected
    // at the start. The budget of 100 and score of 30 are the starting values for the sums checked
    // later.
    void StartPhase(const Strings& locationIds) {
        auto mission = std::make_shared<jyr::model::Mission>();
        mission->id = "Mission_Loc";
        mission->availableLocationIds = std::make_shared<std::vector<std::string>>(locationIds);
        game.currentMission = mission;
        game.currentProfil = {};
        game.currentProfil.appetenceToTravelId = "Appetence_Low";
        game.currentBudget = 100;
        game.currentScore = 30;
        phase->InitData();
        phase->SetSelectionLocations();
    }
    // A tap through the event system, as the player's.
    static void Tap(eng::SceneObject& object) {
        // The click is handed to the object's own click handler, so a pin goes through its
        // two-step logic instead of having its value set directly.
        eng::PointerEventData click;
        eng::ExecuteEvents::Execute(&object, click, &eng::IPointerClickHandler::OnPointerClick);
    }
    // The path starts below the scene's first root object. The name must be that of an existing
    // pin, as the result is dereferenced at once.
    eng::SceneObject& Pin(const std::string& name) {
        return *root->FindChild("Canvas/UI/Map_Selection/Pins_Container/" + name);
    }
    jyr::views::MissionLocationSelectionView& View() { return *views->missionLocationSelectionView; }

    // These four pointers own nothing. They are set in SetUp and point to objects held by the
    // scene, the static views manager and the registry.
    eng::SceneObject* root = nullptr;
    jyr::managers::GlobalViewsManager* views = nullptr;
    LocationPhaseManager* phase = nullptr;
    RecordingDeck* deck = nullptr;
};

TEST_F(LocationChoiceOnTheSceneTest, APinAnAccommodationAndStartTakeTheMissionToItsDeck) {
    StartPhase({"Location_OldTown", "Location_Harbour"});
    // Raised by hand in place of the popup's real closing. The pins are looked at and tapped after
    // this event.
    views->popupView->OnPopupIsHided.Invoke();
    EXPECT_FALSE(Pin("Location_Hills").GetComponent<eng::Toggle>()->IsInteractable()) << "not in this mission";

    // The two-step pin: the first tap arms it, the second turns it on.
    Tap(Pin("Location_OldTown"));
    Tap(Pin("Location_OldTown"));
    ASSERT_TRUE(game.currentProfil.selectedLocation);
    EXPECT_EQ(game.currentProfil.selectedLocation->id, "Location_OldTown");
    // Choosing one location locks the mission's other pin, so a second location cannot be picked
    // while the popup is open.
    EXPECT_FALSE(Pin("Location_Harbour").GetComponent<eng::Toggle>()->IsInteractable());
    EXPECT_TRUE(View().canStartMission);
    EXPECT_EQ(View().titlePart2->text, "Old town");
    Strings shown;
    // The toggles are named after the accommodation ids, so the children's names give both the
    // content and the order. Costs of 60 and 15 already stand dearest first in the data.
    for (eng::SceneObject* toggle : View().accomodationContainer->GetChildren()) shown.push_back(toggle->Name());
    EXPECT_EQ(shown, (Strings{"Acc_Castle", "Acc_Hostel"}));

    eng::Button& start = *View().startMissionButton;
    EXPECT_FALSE(start.IsInteractable());
    Tap(*View().accomodationContainer->FindChild("Acc_Hostel"));
    EXPECT_TRUE(start.IsInteractable());
    Tap(start.Object());
    kit.RunFor(0.75);
    // Acc_Hostel costs 15, so 100 becomes 85. The score has not been checked yet: it follows once
    // the budget animation reports its end.
    EXPECT_EQ(game.currentBudget, 85);
    // The panel's end events are raised by the test, one after the other, with time run in
    // between. Budget end leads to the score, and score end leads to the launch of the deck phase.
    views->missionLeftPanelView->OnEndAnimationBudget.Invoke();
    kit.RunFor(0.25);
    EXPECT_EQ(game.currentScore, 40);
    views->missionLeftPanelView->OnEndAnimationScore.Invoke();
    kit.RunFor(1.5);
    EXPECT_EQ(deck->launches, 1);
    EXPECT_FALSE(View().overlayImage->Object().IsActiveSelf()) << "the popups closed on start";
}

// Follows the way back out of a chosen location. "Every pin" means those of the mission:
// Location_Hills was not offered before and stays locked afterwards.
TEST_F(LocationChoiceOnTheSceneTest, LeavingALocationOffersEveryPinAgain) {
    StartPhase({"Location_OldTown", "Location_Harbour"});
    views->popupView->OnPopupIsHided.Invoke();
    Tap(Pin("Location_Harbour"));
    Tap(Pin("Location_Harbour"));
    ASSERT_TRUE(game.currentProfil.selectedLocation);
    // Calls the overlay's handler directly. It has to undo the choice on three sides: the start
    // permission, the chosen pin's state and the lock on the other pin.
    View().ClickOnOverlay();
    EXPECT_FALSE(View().canStartMission);
    EXPECT_FALSE(Pin("Location_Harbour").GetComponent<eng::Toggle>()->IsOn()) << "the chosen pin is tapped off";
    EXPECT_TRUE(Pin("Location_OldTown").GetComponent<eng::Toggle>()->IsInteractable());
    EXPECT_FALSE(Pin("Location_Hills").GetComponent<eng::Toggle>()->IsInteractable());

    // The pin needs its two taps here as well. The new choice replaces Location_Harbour in the
    // profile, and the deck count stays 0 because start was not pressed.
    Tap(Pin("Location_OldTown"));
    Tap(Pin("Location_OldTown"));
    EXPECT_EQ(game.currentProfil.selectedLocation->id, "Location_OldTown");
    EXPECT_EQ(deck->launches, 0);
}

}  // namespace
