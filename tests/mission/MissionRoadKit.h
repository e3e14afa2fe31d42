/*
 * Turns calls on a mission's neighbours into lines of text that a test can compare. The recorders
 * override virtual methods of the real interfaces and note each journalled call with its
 * arguments, so one list shows the order across managers and screens. The fixture owns the journal
 * and the screens, while the registry owns the recording managers; those that journal hold a
 * reference to the fixture's journal. Some recorders also answer queries from plain fields that a
 * test sets, or keep the content last shown to them.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "mission/LocationPhaseManager.h"
#include "mission/MissionGameManager.h"
#include "mission/MissionManager.h"
#include "mission/QTEPhaseManager.h"
#include "mission/RewardsPhaseManager.h"
#include "mission/seams/MissionScreens.h"
#include "progression/TournamentManager.h"
#include "progression/TutorialManager.h"
#include "tests/kit/MissionTestKit.h"
#include "world/EnvironmentManager.h"
#include "world/ZoomMapManager.h"

// The mission road's rules (start, build, end, the mission list) on the
// registry's real mission, data, profile and tracking managers, with
// recording stand-ins for the neighbours outside them: the quiz, location and
// rewards phases, the tournaments, the tutorial, the city map and the screens.
// Every stand-in writes "<name>.<call>" into one journal.
namespace roadtest {

using jyr::managers::RewardType;
using jyr::views::LocString;
using missiontest::Strings;

// Entries stay in the order of the calls, whichever recorder wrote them. A test clears the list
// directly when it wants to look at the next stretch alone.
struct Journal {
    Strings calls;
    void Note(const std::string& call) { calls.push_back(call); }
    // Compares the whole entry, arguments included: "Qte.LaunchQTE" alone does not match
    // "Qte.LaunchQTE 2 true".
    bool Has(const std::string& call) const {
        for (const std::string& c : calls) {
            if (c == call) return true;
        }
        return false;
    }
    // Uses the same whole-entry match as Has, and gives 0 when the call was not noted.
    int Count(const std::string& call) const {
        int count = 0;
        for (const std::string& c : calls) count += c == call ? 1 : 0;
        return count;
    }
};

// Spells the value out, since std::to_string would turn a bool into 1 or 0.
inline std::string Flag(bool value) { return value ? "true" : "false"; }

// Notes the launch and does nothing more: no quiz is drawn and no event is raised, so a test that
// needs the quiz to end has to raise that itself.
struct RecordingQte final : jyr::managers::QTEPhaseManager {
    explicit RecordingQte(Journal& journal) : journal(journal) {}
    void LaunchQTE(const std::shared_ptr<jyr::model::Mission>&, const jyr::model::List<std::string>& ids,
                   bool isStartQte) override {
        // A null list counts as 0 and so reads the same as an empty one. Two ids for an opening
        // quiz give "Qte.LaunchQTE 2 true".
        journal.Note("Qte.LaunchQTE " + std::to_string(ids ? ids->size() : 0) + " " + Flag(isStartQte));
    }
    Journal& journal;
};

// Overrides two calls and leaves the rest of the base class as it is.
struct RecordingLocation final : jyr::managers::LocationPhaseManager {
    explicit RecordingLocation(Journal& journal) : journal(journal) {}
    void InitData() override { journal.Note("Location.InitData"); }
    void SetSelectionLocations() override { journal.Note("Location.SetSelectionLocations"); }
    Journal& journal;
};

// Gives the same three types in the same order for any mission, without looking at it, and writes
// nothing into the journal.
struct RecordingRewards final : jyr::managers::RewardsPhaseManager {
    std::vector<RewardType> GetAllRewardsType(const std::shared_ptr<jyr::model::Mission>&) override {
        return {RewardType::BusinessHour, RewardType::BonusCard, RewardType::Gift};
    }
};

struct RecordingTournament final : jyr::managers::TournamentManager {
    explicit RecordingTournament(Journal& journal) : journal(journal) {}
    // The three queries answer without a journal entry, so asking for the mode, the cost or the id
    // does not disturb an exact comparison of calls.
    bool IsInTournamentMode() const override { return inTournament; }
    int GetCurrentTournament_MissionCost() override { return cost; }
    std::string GetCurrentTournament_ID() override { return "Tournament_7"; }
    void GetTournaments() override { journal.Note("Tournament.GetTournaments"); }
    void EndMission() override { journal.Note("Tournament.EndMission"); }
    // Off by default, so a test runs outside tournaments until it sets this.
    bool inTournament = false;
    int cost = 0;
    Journal& journal;
};

struct RecordingTutorial final : jyr::managers::TutorialManager {
    explicit RecordingTutorial(Journal& journal) : journal(journal) {}
    void InitSteps(const jyr::model::List<std::shared_ptr<jyr::model::TutorialStep>>& steps,
                   const std::string& missionId) override {
        // Throws before the entry is written, so a failed installation leaves no trace in the
        // journal.
        if (failInitSteps) throw std::runtime_error("the tutorial steps cannot be installed");
        // The quotes keep an empty mission id visible: no steps and no mission read as
        // "Tutorial.InitSteps 0 ''".
        journal.Note("Tutorial.InitSteps " + std::to_string(steps ? steps->size() : 0) + " '" + missionId + "'");
    }
    // Binds the step to the hook as a waiting step does; raising it notes the
    // hook's name and follows the step at once.
    void Arm(OnNextTutorialStep TutorialManager::*hook, const std::string& name) {
        // There is one name for all hooks. Arming a second hook overwrites it, and both would then
        // be noted under the later name, so arm one at a time.
        armedHook = name;
        (this->*hook).Add(this, &TutorialManager::NextTutorialStep);
    }
    // The entry is written before the continuation runs, so it stands ahead of whatever the
    // continuation causes. The continuation runs within this call and must not be empty, as
    // calling an empty std::function throws.
    void NextTutorialStep(std::function<void()> next, std::vector<std::any> /*args*/) override {
        journal.Note("Tutorial.hook " + armedHook);
        next();
    }
    std::string armedHook;
    bool failInitSteps = false;
    Journal& journal;
};

struct RecordingZoomMap final : jyr::managers::ZoomMapManager {
    explicit RecordingZoomMap(Journal& journal) : journal(journal) {}
    void SetPickersActive() override { journal.Note("ZoomMap.SetPickersActive"); }
    void StopParticleEmitting() override { journal.Note("ZoomMap.StopParticleEmitting"); }
    Journal& journal;
};

struct RecordingEnvironment final : jyr::managers::EnvironmentManager {
    explicit RecordingEnvironment(Journal& journal) : journal(journal) {}
    void SetVisiblityDioramasContainer(bool visibility, bool openClose) override {
        journal.Note("Environment.SetVisiblityDioramasContainer " + Flag(visibility) + " " + Flag(openClose));
    }
    void SetVisibilityAreas(bool visibility, const std::string& mainAreaID,
                            const std::vector<std::string>& areaIDs) override {
        // The main area is quoted and the others follow in the order given: main area M with A and
        // B, made visible, ends in "true 'M' A B".
        std::string call = "Environment.SetVisibilityAreas " + Flag(visibility) + " '" + mainAreaID + "'";
        for (const std::string& id : areaIDs) call += " " + id;
        journal.Note(call);
    }
    void HideAllLocationArea() override { journal.Note("Environment.HideAllLocationArea"); }
    Journal& journal;
};

// --- Screens ------------------------------------------------------------------------

struct AddedRow {
    // Keeps what the tests compare of a row; the reward types and the unnamed number passed to
    // AddMission are dropped.
    std::string id;
    int score = 0;
    bool unlocked = false;
};

// Acts as a small model of the popup: it remembers the page and its rows, so a test can read the
// list as well as the journal.
struct RecordingList final : jyr::managers::MissionListScreen {
    explicit RecordingList(Journal& journal) : journal(journal) {}
    void InitLocalisation(const LocString&, const LocString&, const LocString&) override {}
    void InitPopup(int page, int numberOfPages) override {
        // GetPageNumber returns this value, so the list manager reads back the page it opened
        // last.
        shownPage = page;
        // Opening a page drops the rows of the one before, so rows holds what was added since the
        // last InitPopup.
        rows.clear();
        journal.Note("List.InitPopup " + std::to_string(page) + " " + std::to_string(numberOfPages));
    }
    void AddMission(const std::string& missionId, int score, int, const std::vector<RewardType>&,
                    bool isUnlocked) override {
        // Rows are not journalled; look for them in rows, in the order they were added.
        rows.push_back({missionId, score, isUnlocked});
    }
    // Notes the call without touching the stored row, whose unlocked flag keeps the value it was
    // added with.
    void UnlockMission(const std::string& missionId) override { journal.Note("List.UnlockMission " + missionId); }
    void SetVisibilityPopup(bool visible) override { journal.Note("List.SetVisibilityPopup " + Flag(visible)); }
    void SetVisibilityInstantlyPopup(bool visible) override {
        journal.Note("List.SetVisibilityInstantlyPopup " + Flag(visible));
    }
    int GetPageNumber() override { return shownPage; }
    int shownPage = 0;
    std::vector<AddedRow> rows;
    Journal& journal;
};

struct RecordingDetail final : jyr::managers::MissionDetailScreen {
    explicit RecordingDetail(Journal& journal) : journal(journal) {}
    void InitLocalisation(const LocString&, const LocString&, const LocString&, const LocString&,
                          const LocString&) override {}
    void ShowPopup(const jyr::managers::MissionPopupContent& content) override {
        // A copy of the content is kept, so a test can check it after the caller's object is gone.
        // The next ShowPopup overwrites it.
        shown = content;
        journal.Note("Detail.ShowPopup " + content.missionId);
    }
    void SetVisibilityPopup(bool visible) override { journal.Note("Detail.SetVisibilityPopup " + Flag(visible)); }
    jyr::managers::MissionPopupContent shown;
    Journal& journal;
};

// One object serves the left panel, the deck and the game board; the prefixes Panel, Deck and
// Board tell them apart in the journal.
struct RecordingBoards final : jyr::managers::MissionBoardScreens {
    explicit RecordingBoards(Journal& journal) : journal(journal) {}
    void InitLocalisation(const LocString&, const LocString&, const LocString&) override {}
    void InitLeftPanel(const jyr::managers::MissionPanelContent& content) override {
        panel = content;
        journal.Note("Panel.InitLeftPanel " + content.missionId);
    }
    void SetBudget(int value, bool animate) override {
        // Nothing is animated here even when the flag is true; a test raises the matching end
        // event itself.
        journal.Note("Panel.SetBudget " + std::to_string(value) + " " + Flag(animate));
    }
    void SetScore(int value, bool animate) override {
        journal.Note("Panel.SetScore " + std::to_string(value) + " " + Flag(animate));
    }
    void ShowWithoutPopup() override { journal.Note("Panel.ShowWithoutPopup"); }
    void SetVisibilityLeftPanel(bool visible) override {
        journal.Note("Panel.SetVisibilityLeftPanel " + Flag(visible));
    }
    void SetVisibilityDeck(bool visible) override { journal.Note("Deck.SetVisibilityDeck " + Flag(visible)); }
    void ClearDeck() override { journal.Note("Deck.ClearDeck"); }
    void SetVisibilityGameBoard(bool visible, int slots) override {
        journal.Note("Board.SetVisibilityGameBoard " + Flag(visible) + " " + std::to_string(slots));
    }
    jyr::managers::MissionPanelContent panel;
    Journal& journal;
};

struct RecordingShell final : jyr::managers::MissionShellScreens {
    explicit RecordingShell(Journal& journal) : journal(journal) {}
    void InitLocalisation(const LocString&) override {}
    void SetVisibilityNews(bool visible) override { journal.Note("Shell.SetVisibilityNews " + Flag(visible)); }
    void PlayVideo(const LocString&, const std::string& videoId) override {
        // Only the video id is noted; the text passed along with it is ignored.
        journal.Note("Shell.PlayVideo " + videoId);
    }
    Journal& journal;
};

// A city map whose only content is that many map tutorials of one step each.
std::vector<std::uint8_t> MapWithTutorials(int count);

// The fixture: a real profile over the missions the test adds, and every stand-in above linked.
class MissionRoadTest : public missiontest::MissionRegistryTest {
protected:
    MissionRoadTest();
    void SetUp() override;

    // The defaults describe a complete mission, so a test names the id and just the values its
    // case depends on.
    struct MissionValues {
        std::string id;
        int budget = 40;
        int cost = 3;
        // A negative number leaves the turns element out of the document, whereas 0 writes it
        // empty.
        int turns = 2;
        std::string appetence = "Appetence_Medium";
        std::string stay = "LengthOfStay_Weekend";
        Strings firstQtes{};
        int tutorials = 0;
        int satisfactionMax = 100, satisfactionDefeat = 5, satisfactionThresholdBonus = 80;
    };
    // Adds the mission's game data.
    void AddMission(const MissionValues& values);
    // The ordered missions, each with game data, and a fresh profile over them with that many hours.
    void CreateProfile(const Strings& ordered, int businessHours);
    // Starts the mission and ends the counter's animation, as the screen does.
    void StartAndCountDown(const std::string& missionId);

    // The game's own upload of the game record, through the registry's backend manager.
    std::function<void()> gameUpload;
    // These refer to managers owned by the registry and stay good as long as the test does not
    // replace them there.
    jyr::managers::PlayerProfilBackupManager& profile;
    jyr::managers::MissionGameManager& game;
    jyr::managers::MissionManager& list;
    // Declared ahead of the screens, which bind to it in their initialisers, so it is destroyed
    // after them.
    Journal journal;
    // Borrowed pointers, set in the constructor. The registry owns the objects, so replacing one
    // of these managers leaves its pointer dangling.
    RecordingQte* qte = nullptr;
    RecordingLocation* location = nullptr;
    RecordingTournament* tournament = nullptr;
    RecordingTutorial* tutorial = nullptr;
    RecordingList listScreen{journal};
    RecordingDetail detailScreen{journal};
    RecordingBoards boards{journal};
    RecordingShell shell{journal};
};

}  // namespace roadtest
