/*
 * Prepares the ground on which mission tests run: the constructor puts recorders into the
 * registry, SetUp links the screens and loads minimal data, and the helpers write game data as XML
 * text turned into bytes. Recorders and screens share the fixture's journal, so calls from
 * different managers end up in one ordered list. After SetUp a test adds its data, creates the
 * profile and then starts a mission.
 */
#include "tests/mission/MissionRoadKit.h"

#include <gtest/gtest.h>

#include "data/managers/TrackingManager.h"
#include "tests/kit/DataTestKit.h"

namespace roadtest {

namespace {

// An empty item list still gives the opening and closing wrapper. Items are inserted unescaped, so
// they must hold no XML special characters.
std::string StringList(const std::string& wrapper, const Strings& items) {
    std::string text = "<" + wrapper + ">";
    for (const std::string& item : items) text += "<string>" + item + "</string>";
    return text + "</" + wrapper + ">";
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

// The references bind to the three managers the registry holds now, so those must not be replaced
// afterwards or the references dangle.
MissionRoadTest::MissionRoadTest()
    : profile(*registry.playerProfilBackupManager), game(*registry.missionGameManager), list(*registry.missionManager) {
    auto qteStandIn = std::make_unique<RecordingQte>(journal);
    // The raw pointer is taken before the move, because the unique pointer is null afterwards; the
    // registry then owns the recorder.
    qte = qteStandIn.get();
    registry.qtePhaseManager = std::move(qteStandIn);
    auto locationStandIn = std::make_unique<RecordingLocation>(journal);
    location = locationStandIn.get();
    registry.locationPhaseManager = std::move(locationStandIn);
    auto tournamentStandIn = std::make_unique<RecordingTournament>(journal);
    tournament = tournamentStandIn.get();
    registry.tournamentManager = std::move(tournamentStandIn);
    auto tutorialStandIn = std::make_unique<RecordingTutorial>(journal);
    tutorial = tutorialStandIn.get();
    registry.tutorialManager = std::move(tutorialStandIn);
    registry.zoomMapManager = std::make_unique<RecordingZoomMap>(journal);
    registry.environmentManager = std::make_unique<RecordingEnvironment>(journal);
    registry.rewardsPhaseManager = std::make_unique<RecordingRewards>();
}

std::vector<std::uint8_t> MapWithTutorials(int count) {
    std::string tutorials = "<Tutorials>";
    for (int index = 0; index < count; ++index) {
        // Ids count from 1 here: a count of 2 gives Map_Tuto_1 and Map_Tuto_2, and 0 leaves the
        // Tutorials element empty.
        tutorials += "<TutorialContainer id=\"Map_Tuto_" + std::to_string(index + 1) +
                     "\"><Tutorial_Steps><TutorialStep id=\"Step\" eventId=\"OnMissionOneOver\" "
                     "clickableElement=\"\" isOverlayActive=\"true\"><effectsIds /></TutorialStep>"
                     "</Tutorial_Steps></TutorialContainer>";
    }
    return Bytes(datatest::DataDocument("Map", "<locations />" + tutorials + "</Tutorials>"));
}

void MissionRoadTest::SetUp() {
    jyr::managers::ResetMissionLinks();
    // Copied after the reset and before the base SetUp, so it keeps the upload found at this point
    // even if the base links another one.
    gameUpload = jyr::managers::GetMissionLinks().uploadGameRecord;
    MissionRegistryTest::SetUp();
    jyr::managers::MissionLinks& links = jyr::managers::GetMissionLinks();
    // The registry's own running mission, not the recording one of the rule tests.
    links.missionGame = nullptr;
    links.missionSelectionPopupView = &listScreen;
    links.missionPopupView = &detailScreen;
    links.missionBoards = &boards;
    links.shell = &shell;
    registry.trackingManager->SetTrackingSender([](const std::string&) {});
    LoadSteps({"01:00:00"});
    // The profile is built over the catalogue; these missions need none of its cards.
    LoadCatalogue({});
}

void MissionRoadTest::AddMission(const MissionValues& values) {
    std::string turns = "<turns>";
    for (int turn = 0; turn < values.turns; ++turn) {
        // Turn ids count from 0, so two turns of mission M become M_Turn_0 and M_Turn_1.
        turns += "<Turn id=\"" + values.id + "_Turn_" + std::to_string(turn) + "\" numberCardSlotAvailable=\"3\" />";
    }
    turns += "</turns>";
    std::string tutorials = "<Tutorials>";
    for (int index = 0; index < values.tutorials; ++index) {
        tutorials += "<TutorialContainer id=\"" + values.id + "_Tuto_" + std::to_string(index) +
                     "\"><Tutorial_Steps><TutorialStep id=\"S1\" eventId=\"OnMissionStart\" clickableElement=\"\" "
                     "isOverlayActive=\"true\"><effectsIds /></TutorialStep></Tutorial_Steps></TutorialContainer>";
    }
    tutorials += "</Tutorials>";
    const std::string attributes =
        "id=\"" + values.id + "\" travellerProfilId=\"Profil_Business\" travellerLengthFoStayId=\"" + values.stay +
        "\" appetenceToTravelId=\"" + values.appetence + "\" budget=\"" + std::to_string(values.budget) +
        "\" businessHourCost=\"" + std::to_string(values.cost) + "\" satisfactionMax=\"" +
        std::to_string(values.satisfactionMax) + "\" satisfactionDefeat=\"" +
        std::to_string(values.satisfactionDefeat) + "\" satisfactionThresholdBonus=\"" +
        std::to_string(values.satisfactionThresholdBonus) + "\"";
    // Zero turns writes an empty turns element, while a negative count leaves the element out
    // altogether.
    const std::string body = StringList("travellerMotivationsIds", {"Category_Gastronomy", "Category_Culture"}) +
                             StringList("possibleFirstTurnQteIds", values.firstQtes) + tutorials +
                             (values.turns >= 0 ? turns : "");
    const auto mission = Bytes(datatest::DataDocument("Mission", body, attributes));
    const auto loc = Bytes(datatest::LocalisationDocument({}));
    // A failed ASSERT returns from this helper alone; the calling test carries on with the failure
    // recorded.
    ASSERT_TRUE(data.AddMission(values.id, mission, loc));
}

void MissionRoadTest::CreateProfile(const Strings& ordered, int businessHours) {
    // The missions and the data manager have to be in place before CreateProfilPlayer, as the
    // profile is built over them.
    LoadMissions(ordered);
    profile.SetDataManager(&data);
    profile.CreateProfilPlayer(nullptr, false);
    ASSERT_TRUE(profile.IsPlayerProfilBackupExist());
    // Replace sets the hours to exactly this number, whatever a new profile starts with.
    profile.UpdateSavedBusinessHour(businessHours, jyr::managers::OperationType::Replace);
    registry.trackingManager->SetTrackingDataNewProfile();
}

void MissionRoadTest::StartAndCountDown(const std::string& missionId) {
    game.StartMission(missionId);
    screen.OnAnimationOnBusinessHourEnded.Invoke();
}

}  // namespace roadtest
