/*
 * Runs the real location phase from the arrival on the city map to the launch of the deck phase.
 * The screens and the deck phase are replaced by recorders that write each call into one shared
 * journal, so tests can check both what was called and in which order. Tests play the user by
 * raising the screens' events and move time forward with the kit's clock. A choice goes through a
 * fixed chain: popup hidden, pin clicked, accommodation selected, budget, score and name shown,
 * choice closed. A single available location skips the choice and is charged at once.
 */
#include "mission/LocationPhaseManager.h"

#include <gtest/gtest.h>

#include "core/managers/GlobalViewsManager.h"
#include "core/managers/MissionViewLinks.h"
#include "core/views/PopupView.h"
#include "mission/DeckPhaseManager.h"
#include "mission_views/MissionLeftPanelView.h"
#include "mission_views/MissionLocationSelectionView.h"
#include "tests/kit/DataTestKit.h"
#include "tests/mission/MissionRoadKit.h"

namespace {

using jyr::managers::LocationPhaseManager;
using jyr::utils::LogCategory;
using jyr::views::LocString;
using missiontest::OperatorXml;
using missiontest::Strings;
using roadtest::Flag;
using roadtest::Journal;

// The data setters take raw bytes, while the documents are built as text.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The accommodation carries exactly one effect id, which is what the phase applies to the score
// once it is chosen.
std::string Accomodation(const std::string& id, int cost, const std::string& effect) {
    return "<Accomodation id=\"" + id + "\" cost=\"" + std::to_string(cost) +
           "\" accomodationType=\"Apartment\"><effectsIds><string>" + effect + "</string></effectsIds></Accomodation>";
}

// Builds one key with its list of areas. Several results can be joined to give a location areas
// for more than one appetence.
std::string Areas(const std::string& appetence, const Strings& areas) {
    std::string text = "<SerializableKeyValueOfStringListOfString><key>" + appetence + "</key>";
    for (const std::string& area : areas) text += "<value>" + area + "</value>";
    return text + "</SerializableKeyValueOfStringListOfString>";
}

// Both blocks are written even when empty, so a location without areas still has its element.
std::string Location(const std::string& id, const std::string& accomodations, const std::string& areas = "") {
    return "<Location id=\"" + id + "\"><accomodations>" + accomodations + "</accomodations><locationByAppetenceIds>" +
           areas + "</locationByAppetenceIds></Location>";
}

// Stands in for the next phase, so that entering it leaves a line that can be counted and nothing
// of it runs.
struct RecordingDeck final : jyr::managers::DeckPhaseManager {
    explicit RecordingDeck(Journal& journal) : journal(journal) {}
    void LaunchPhase() override { journal.Note("Deck.LaunchPhase"); }
    Journal& journal;
};

// Plays the map, left panel and popup screens in one object. The prefixes "Choice.", "Panel." and
// "Popup." keep them apart in the journal, which matters because SetLocation and ShowPopup exist
// in more than one form. The events it inherits are raised by the tests as the user's actions.
struct RecordingChoice final : jyr::managers::LocationChoiceScreens {
    explicit RecordingChoice(Journal& journal) : journal(journal) {}
    // Each id brings its own leading space, so two ids read " Loc_A Loc_B" and an empty list adds
    // nothing to the line.
    static std::string Ids(const std::vector<std::string>& ids) {
        std::string text;
        for (const std::string& id : ids) text += " " + id;
        return text;
    }
    void InitPinLocations(const std::vector<std::string>& ids) override {
        journal.Note("Choice.InitPinLocations" + Ids(ids));
    }
    void ReInitPinLocations(const std::vector<std::string>& ids) override {
        journal.Note("Choice.ReInitPinLocations" + Ids(ids));
    }
    void HideAllPinLocationsButOne(const std::string& id) override {
        journal.Note("Choice.HideAllPinLocationsButOne " + id);
    }
    void ShowAllPinLocations() override { journal.Note("Choice.ShowAllPinLocations"); }
    void SetVisibilityMapSelection(bool visible) override {
        journal.Note("Choice.SetVisibilityMapSelection " + Flag(visible));
    }
    void SetVisibilityLocationPins(bool visible) override {
        journal.Note("Choice.SetVisibilityLocationPins " + Flag(visible));
    }
    void ShowPopup(const std::string& pinName, const LocString& text) override {
        journal.Note("Choice.ShowPopup " + pinName + " " + text.content);
    }
    void SetLocation(const std::shared_ptr<jyr::model::Location>& location, const LocString& title,
                     const LocString& description, bool isZoomView) override {
        // A missing location is written as "null", so such a call shows up in the journal instead
        // of crashing the recorder.
        journal.Note("Choice.SetLocation " + (location ? location->id : "null") + " " + title.content + " / " +
                     description.content + " " + Flag(isZoomView));
    }
    void ShowPopupPart2() override { journal.Note("Choice.ShowPopupPart2"); }
    void SetLocation(const LocString& name) override { journal.Note("Panel.SetLocation " + name.content); }
    void SetActiveOverlay(bool active) override { journal.Note("Panel.SetActiveOverlay " + Flag(active)); }
    void SetVisilityLeftPopup(bool visible, bool isZoomView) override {
        journal.Note("Panel.SetVisilityLeftPopup " + Flag(visible) + " " + Flag(isZoomView));
    }
    // The texts are left out of the journal. The time is cut to a whole number and the picto is
    // written as its enumerator value, so the choice's popup reads "-1 false 2 -1 -1".
    void ShowPopup(const LocString&, const LocString&, float closeAfterTime, bool isWithDiamond,
                   jyr::views::TypePicto typePicto, int turn, int maxTurn) override {
        journal.Note("Popup.ShowPopup " + std::to_string(static_cast<int>(closeAfterTime)) + " " + Flag(isWithDiamond) +
                     " " + std::to_string(static_cast<int>(typePicto)) + " " + std::to_string(turn) + " " +
                     std::to_string(maxTurn));
    }
    void ShowConsigne(const LocString&, float closeAfterTime) override {
        journal.Note("Popup.ShowConsigne " + std::to_string(static_cast<int>(closeAfterTime)));
    }
    void HideConsigne() override { journal.Note("Popup.HideConsigne"); }
    Journal& journal;
};

// The real phase on the registry's running mission, over a small city map:
// two locations to choose from and two that are charged without a choice.
class LocationPhaseTest : public roadtest::MissionRoadTest {
protected:
    void SetUp() override {
        MissionRoadTest::SetUp();
        auto real = std::make_unique<LocationPhaseManager>();
        // The plain pointer is taken before the registry becomes the owner, since the unique_ptr
        // is empty after the move.
        phase = real.get();
        registry.locationPhaseManager = std::move(real);
        registry.deckPhaseManager = std::make_unique<RecordingDeck>(journal);
        // The phase reaches its screens through this link, so its calls land in the recorder and
        // the recorder's events reach the phase.
        jyr::managers::GetMissionLinks().locationChoice = &choice;
        LoadCatalogue({.operators = {OperatorXml("Score_Add_50", 50, "Add", "Card", "Score"),
                                     OperatorXml("Score_Minus_100", -100, "Add", "Card", "Score"),
                                     OperatorXml("Score_Add_0", 0, "Add", "Card", "Score")}});
        // Loc_A offers a gain of 50 for 30 and a loss of 100 for 10, which covers both directions
        // of the score. Loc_B lists an accommodation at 1000000000 before two at 20, so taking the
        // first entry without comparing costs would show. Loc_C has only one at 1000000000, for
        // which the phase finds no accommodation.
        const std::string locations =
            Location("Loc_A",
                     Accomodation("Acc_A1", 30, "Score_Add_50") + Accomodation("Acc_A2", 10, "Score_Minus_100"),
                     Areas("Appetence_Low", {"Area_9"}) + Areas("Appetence_Low_Stopover", {"Area_1", "Area_2"})) +
            Location("Loc_B", Accomodation("Acc_B0", 1000000000, "Score_Add_0") +
                                  Accomodation("Acc_B1", 20, "Score_Add_50") +
                                  Accomodation("Acc_B2", 20, "Score_Add_0")) +
            Location("Loc_C", Accomodation("Acc_C1", 1000000000, "Score_Add_0"));
        // A failed load stops the set-up here, since without the map the later checks would fail
        // for misleading reasons.
        ASSERT_TRUE(data.SetData_Map(
            Bytes(datatest::DataDocument("Map", "<locations>" + locations + "</locations><Tutorials></Tutorials>"))));
        ASSERT_TRUE(data.SetData_LocMap(Bytes(datatest::LocalisationDocument({
            {"LocMarevoConsts+Loc_Location", "Loc_A", "Name", "Old Town"},
            {"LocMarevoConsts+Loc_Location", "Loc_A", "Description", "By the river"},
            {"LocMarevoConsts+Loc_Location", "Loc_B", "Name", "Harbour"},
        }))));
    }

    void TearDown() override {
        MissionRoadTest::TearDown();
        // The views are global to the process, so they are dropped to keep one test's views out of
        // the next.
        jyr::managers::GlobalViewsManager::Reset();
    }

    void StartPhase(const Strings& locationIds, const std::string& appetence = "Appetence_Low_Stopover",
                    int budget = 100, int score = 30) {
        // Every start gets a new mission and an empty profile, so a test can start the phase again
        // in a loop without keeping the location selected before.
        auto mission = std::make_shared<jyr::model::Mission>();
        mission->id = "Mission_Loc";
        mission->availableLocationIds = std::make_shared<std::vector<std::string>>(locationIds);
        game.currentMission = mission;
        // The profile is emptied before the appetence is set; the other way round the appetence
        // would be lost.
        game.currentProfil = {};
        game.currentProfil.appetenceToTravelId = appetence;
        game.currentBudget = budget;
        game.currentScore = score;
        // InitData comes before SetSelectionLocations, which starts the choice or charges the only
        // location.
        phase->InitData();
        phase->SetSelectionLocations();
    }
    std::string Selected() const {
        return game.currentProfil.selectedLocation ? game.currentProfil.selectedLocation->id : "none";
    }
    // Clicks the popup away and the pin, and starts with that accommodation.
    void Choose(const std::string& locationId, const std::string& accomodationId) {
        // The popup has to be hidden first, because the pins ignore clicks until then, and an
        // accommodation can only be selected in a location already clicked.
        shell.OnPopupIsHided.Invoke();
        choice.OnClickOnLocation.Invoke(locationId);
        choice.OnAccomodationSelected.Invoke(accomodationId);
    }
    // Runs the timed steps, ending each panel animation as soon as it is asked for.
    void RunSteps() {
        // Each wait is a little longer than the step it covers: the budget changes after about 0.7
        // seconds and the score about 0.2 seconds after the budget animation ends. The last wait
        // covers both the name and the closing. The end events are needed in between, because the
        // next step starts from them.
        kit.RunFor(0.75);
        choice.OnEndAnimationBudget.Invoke();
        kit.RunFor(0.25);
        choice.OnEndAnimationScore.Invoke();
        kit.RunFor(1.5);
    }

    // The registry owns the phase; this pointer is only for calling it.
    LocationPhaseManager* phase = nullptr;
    // It writes to the same journal as the other recorders, so the order of calls across screens
    // is kept.
    RecordingChoice choice{journal};
};

TEST_F(LocationPhaseTest, ASingleLocationChargesItsFirstCheapestAccommodationAtOnce) {
    struct Case {
        std::string location;
        int budget;
        bool entersDeck;
        std::string error;
    };
    // The cheapest accommodation of Loc_B costs 20, so 100 becomes 80. In the other cases nothing
    // can be charged: the budget stays at 100, the deck phase is not entered and one error says
    // why.
    const Case cases[] = {
        {"Loc_B", 80, true, ""},
        {"Loc_C", 100, false, "No accomodation found for minimal cost"},
        {"", 100, false, "The only available location is empty"},
        {"Loc_Missing", 100, false, "The only location is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        journal.calls.clear();
        StartPhase({c.location});
        EXPECT_EQ(game.currentBudget, c.budget);
        EXPECT_EQ(game.currentScore, 30) << "no accommodation effect without a choice";
        // The charge does not count as a choice, so no accommodation is kept for later reading.
        EXPECT_EQ(phase->GetAccomodation(), nullptr);
        // This is the popup that opens the choice, and it must not appear when there is nothing to
        // choose.
        EXPECT_FALSE(journal.Has("Popup.ShowPopup -1 false 2 -1 -1"));
        EXPECT_EQ(journal.Count("Deck.LaunchPhase"), c.entersDeck ? 1 : 0);
        if (c.entersDeck) {
            EXPECT_EQ(Selected(), "Loc_B");
            EXPECT_TRUE(journal.Has("Panel.SetLocation Harbour"));
            EXPECT_TRUE(journal.Has("Panel.SetBudget 80 true"));
        } else {
            // Each failing case has its own message, so the count stays exact although the log is
            // not cleared between cases.
            EXPECT_EQ(CountLogged(LogCategory::ERROR, c.error), 1U);
        }
    }
}

TEST_F(LocationPhaseTest, TheChoiceFollowsItsTimeLineToTheDeckPhaseOnce) {
    // The budget of 20 is below the cost of 30 on purpose, so that the clamping at 0 is seen on
    // the way.
    StartPhase({"Loc_A", "Loc_B"}, "Appetence_Low_Stopover", 20, 30);
    EXPECT_TRUE(journal.Has("Choice.InitPinLocations Loc_A Loc_B"));
    EXPECT_TRUE(journal.Has("Popup.ShowPopup -1 false 2 -1 -1"));
    choice.OnClickOnLocation.Invoke("Loc_A");
    EXPECT_EQ(Selected(), "none") << "the pins answer only once the popup is clicked away";

    shell.OnPopupIsHided.Invoke();
    for (const char* call : {"Choice.SetVisibilityMapSelection true", "Choice.SetVisibilityLocationPins true",
                             "Popup.ShowConsigne -1", "Panel.SetActiveOverlay false"}) {
        EXPECT_TRUE(journal.Has(call)) << call;
    }
    choice.OnClickOnLocation.Invoke("Loc_A");
    choice.OnClickOnLocation.Invoke("Loc_A");
    EXPECT_EQ(Selected(), "Loc_A");
    EXPECT_TRUE(journal.Has("Choice.HideAllPinLocationsButOne Loc_A"));
    EXPECT_TRUE(journal.Has("Panel.SetVisilityLeftPopup true false"));
    EXPECT_TRUE(journal.Has("Choice.SetLocation Loc_A Old Town / By the river false"));
    EXPECT_EQ(choice.OnAccomodationSelected.Count(), 1U) << "two clicks keep one subscription";

    // Clearing here means that the lines found below come from the accommodation and the steps
    // after it.
    journal.calls.clear();
    choice.OnAccomodationSelected.Invoke("Acc_A1");
    // The two waits bracket the moment: nothing after 0.68 seconds, the new budget by 0.72. The
    // pairs of waits below do the same for the score and the name.
    kit.RunFor(0.68);
    EXPECT_FALSE(journal.Has("Panel.SetBudget 0 true"));
    kit.RunFor(0.04);
    EXPECT_TRUE(journal.Has("Panel.SetBudget 0 true")) << "30 from 20 is clamped at 0";
    EXPECT_EQ(phase->GetAccomodation()->id, "Acc_A1");

    // The score step counts its time from the end of the budget animation, not from the selection.
    // The score then goes from 30 to 30 + 50 = 80.
    choice.OnEndAnimationBudget.Invoke();
    kit.RunFor(0.18);
    EXPECT_FALSE(journal.Has("Panel.SetScore 80 true"));
    kit.RunFor(0.04);
    EXPECT_TRUE(journal.Has("Panel.SetScore 80 true"));
    EXPECT_EQ(game.currentScore, 80);

    // The next button during the timed steps closes the choice once.
    choice.OnClick.Invoke();
    EXPECT_EQ(journal.Count("Deck.LaunchPhase"), 1);
    // The steps already under way go on after the choice was closed early, so the panel still
    // receives the location's name.
    choice.OnEndAnimationScore.Invoke();
    kit.RunFor(0.38);
    EXPECT_FALSE(journal.Has("Panel.SetLocation Old Town"));
    kit.RunFor(0.04);
    EXPECT_TRUE(journal.Has("Panel.SetLocation Old Town"));
    // This goes past the point where the timed steps would close the choice themselves, which must
    // not launch the deck phase a second time.
    kit.RunFor(1.1);
    EXPECT_EQ(journal.Count("Deck.LaunchPhase"), 1) << "the deck phase is entered once";
    EXPECT_TRUE(journal.Has("Environment.SetVisibilityAreas false ''"));
}

TEST_F(LocationPhaseTest, ValidationClosesTheChoiceAfterTheTimedSteps) {
    StartPhase({"Loc_A", "Loc_B"});
    Choose("Loc_A", "Acc_A1");
    journal.calls.clear();
    RunSteps();
    // The order matters as well as the calls: the areas, panel, pins and instruction are dealt
    // with before the deck phase is launched as the last step.
    const Strings closing = {"Environment.SetVisibilityAreas false ''",
                             "Panel.SetActiveOverlay true",
                             "Panel.SetVisilityLeftPopup false false",
                             "Choice.SetVisibilityLocationPins false",
                             "Popup.HideConsigne",
                             "Deck.LaunchPhase"};
    Strings phaseCalls;
    for (const std::string& call : journal.calls) {
        // Calls whose text starts with "ZoomMap." are dropped, so only the order of the remaining
        // calls is compared.
        if (call.rfind("ZoomMap.", 0) != 0) phaseCalls.push_back(call);
    }
    // Without this check, a shorter list would make the iterator below point before its beginning.
    ASSERT_GE(phaseCalls.size(), closing.size());
    const Strings tail(phaseCalls.end() - static_cast<long>(closing.size()), phaseCalls.end());
    EXPECT_EQ(tail, closing);
    ASSERT_NE(phase->GetAccomodation(), nullptr) << "the end of play reads the chosen accommodation";
    EXPECT_EQ(phase->GetAccomodation()->id, "Acc_A1");
    // With an empty journal, a single reaction to the three events below would show.
    journal.calls.clear();
    choice.OnClickOnLocation.Invoke("Loc_B");
    choice.OnLeaveLocation.Invoke();
    choice.OnClick.Invoke();
    EXPECT_TRUE(journal.calls.empty()) << "the closed choice no longer listens";
}

TEST_F(LocationPhaseTest, TheStoredAndShownScoreNeverGoesBelowZero) {
    struct Case {
        std::string accomodation;
        int budget, score;
    };
    // From a budget of 100 and a score of 30, Acc_A1 leads to 70 and 80. Acc_A2 leads to 90 and to
    // 30 - 100 = -70, which is stored and shown as 0.
    const Case cases[] = {{"Acc_A1", 70, 80}, {"Acc_A2", 90, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accomodation);
        journal.calls.clear();
        // The second case starts the same phase object again. The count of one launch below also
        // shows that no subscription from the first case answers twice.
        StartPhase({"Loc_A", "Loc_B"}, "Appetence_Low_Stopover", 100, 30);
        Choose("Loc_A", c.accomodation);
        RunSteps();
        EXPECT_EQ(game.currentBudget, c.budget);
        EXPECT_EQ(game.currentScore, c.score);
        EXPECT_TRUE(journal.Has("Panel.SetScore " + std::to_string(c.score) + " true"));
        EXPECT_EQ(journal.Count("Deck.LaunchPhase"), 1);
    }
}

TEST_F(LocationPhaseTest, TheNextButtonWaitsForAnAccommodation) {
    StartPhase({"Loc_A", "Loc_B"});
    shell.OnPopupIsHided.Invoke();
    // The button is tried in three states that must not enter the deck phase: with no location,
    // with a location but no accommodation, and after an accommodation that was refused.
    choice.OnClick.Invoke();
    choice.OnClickOnLocation.Invoke("Loc_A");
    choice.OnClick.Invoke();
    EXPECT_FALSE(journal.Has("Deck.LaunchPhase"));

    // The id belongs to no accommodation of Loc_A, so the selection is refused with one error and
    // nothing is charged, even after the time a valid choice would have needed.
    choice.OnAccomodationSelected.Invoke("Acc_Elsewhere");
    kit.RunFor(1.0);
    EXPECT_EQ(CountLogged(LogCategory::ERROR,
                          "AccomodationSelected - accomodation doesn't exists with id "
                          "Acc_Elsewhere in selected location"),
              1U);
    EXPECT_EQ(phase->GetAccomodation(), nullptr);
    EXPECT_EQ(game.currentBudget, 100);
    choice.OnClick.Invoke();
    EXPECT_FALSE(journal.Has("Deck.LaunchPhase"));
}

TEST_F(LocationPhaseTest, TheAreasFollowTheSuffixedAppetence) {
    // The whole appetence id is the key, suffix included: Loc_A has different areas for
    // Appetence_Low and Appetence_Low_Stopover. It has none for Appetence_High, and the empty text
    // marks that case.
    const std::pair<std::string, std::string> cases[] = {
        {"Appetence_Low_Stopover", "Environment.SetVisibilityAreas true 'Loc_A' Area_1 Area_2"},
        {"Appetence_Low", "Environment.SetVisibilityAreas true 'Loc_A' Area_9"},
        {"Appetence_High", ""},
    };
    for (const auto& [appetence, areas] : cases) {
        SCOPED_TRACE(appetence);
        journal.calls.clear();
        StartPhase({"Loc_A", "Loc_B"}, appetence);
        shell.OnPopupIsHided.Invoke();
        choice.OnClickOnLocation.Invoke("Loc_A");
        // Only calls that show areas are counted, since calls that hide them begin with the same
        // name but "false".
        int shown = 0;
        for (const std::string& call : journal.calls)
            shown += call.rfind("Environment.SetVisibilityAreas true", 0) == 0;
        // One click shows the areas once, or not at all when the location has none for this
        // appetence.
        EXPECT_EQ(shown, areas.empty() ? 0 : 1);
        if (!areas.empty()) EXPECT_TRUE(journal.Has(areas));
        EXPECT_TRUE(journal.Has("Choice.ShowPopupPart2")) << "the choice goes on without areas";
    }
}

TEST_F(LocationPhaseTest, HoveringAnswersOnlyAfterALocationWasLeft) {
    StartPhase({"Loc_A", "Loc_B"});
    shell.OnPopupIsHided.Invoke();
    // The popup is already hidden here, so it is the hovering itself that is off and not the pins.
    choice.OnEnterOnLocation.Invoke("Loc_B");
    EXPECT_EQ(Selected(), "none") << "hovering is off when the game starts";

    choice.OnClickOnLocation.Invoke("Loc_A");
    journal.calls.clear();
    // Leaving hides the areas, sets the pins up again and shows them all. It also switches
    // hovering on, as the next event proves.
    choice.OnLeaveLocation.Invoke();
    EXPECT_EQ(journal.calls, (Strings{"Environment.SetVisibilityAreas false ''",
                                      "Choice.ReInitPinLocations Loc_A Loc_B", "Choice.ShowAllPinLocations"}));
    choice.OnEnterOnLocation.Invoke("Loc_B");
    // Hovering does more than show the name: it also makes the location the selected one in the
    // profile.
    EXPECT_EQ(Selected(), "Loc_B");
    EXPECT_TRUE(journal.Has("Choice.ShowPopup Loc_B Harbour"));
    choice.OnExitOnLocation.Invoke();
    EXPECT_TRUE(journal.Has("Environment.HideAllLocationArea"));
    // Neither leaving the pin nor an unknown id clears the selection, so Loc_B stays.
    choice.OnEnterOnLocation.Invoke("Loc_Missing");
    EXPECT_EQ(Selected(), "Loc_B") << "an unknown location is ignored";

    choice.OnClickOnLocation.Invoke("Loc_A");
    // With hovering off again, the pointer crossing another pin cannot replace the location that
    // was clicked.
    choice.OnEnterOnLocation.Invoke("Loc_B");
    EXPECT_EQ(Selected(), "Loc_A") << "a click switches hovering off";
}

TEST_F(LocationPhaseTest, TheRegistrysViewsReachThePhaseThroughTheirLink) {
    const std::string loc =
        datatest::LocalisationDocument({{"LocMarevoConsts+Loc_Media_Video", "Video_OldTown", "Title", "Old town"}});
    ASSERT_TRUE(data.SetData_LocMisc(Bytes(loc)));
    jyr::managers::GlobalViewsManager& views = *jyr::managers::GlobalViewsManager::Instance();
    // The link is made before the phase starts, replacing the recorder set in SetUp. From here on
    // the events are raised on the registry's own views.
    jyr::managers::LinkMissionViews(views);
    jyr::views::MissionLocationSelectionView& pins = *views.missionLocationSelectionView;
    StartPhase({"Loc_A", "Loc_B"});
    // Asserted because the next line calls it.
    ASSERT_TRUE(pins.GetLocTitle);
    EXPECT_EQ(pins.GetLocTitle("Video_OldTown").content, "Old town");
    EXPECT_TRUE(pins.PlayFX);

    // The events now come from three views: the popup, the pins and the left panel. The recorder
    // had stood for all of them at once.
    views.popupView->OnPopupIsHided.Invoke();
    pins.OnClickOnLocation.Invoke("Loc_A");
    EXPECT_EQ(Selected(), "Loc_A");
    // With a location but no accommodation, the panel's next button must do nothing here either.
    views.missionLeftPanelView->OnClick.Invoke();
    EXPECT_FALSE(journal.Has("Deck.LaunchPhase"));
    pins.OnAccomodationSelected.Invoke("Acc_A1");
    kit.RunFor(0.75);
    // The same steps as with the recorder, read from the stored values: 100 - 30 = 70 for the
    // budget, then 30 + 50 = 80 for the score.
    EXPECT_EQ(game.currentBudget, 70);
    views.missionLeftPanelView->OnEndAnimationBudget.Invoke();
    kit.RunFor(0.25);
    EXPECT_EQ(game.currentScore, 80);
    views.missionLeftPanelView->OnEndAnimationScore.Invoke();
    kit.RunFor(1.5);
    EXPECT_EQ(journal.Count("Deck.LaunchPhase"), 1);
}

}  // namespace
