#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/managers/BaseManager.h"
#include "data/model/Card.h"
#include "data/model/List.h"
#include "data/model/Mission.h"
#include "data/model/Qte.h"
#include "data/views/LocString.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "mission/records/DetailledTurn.h"
#include "mission/records/ExtraPoint.h"

namespace jyr::managers {

class ResultsScreens;

// The results of a mission: one row per played turn and a row of extra
// points, one every ROW_INTERVAL seconds, then the score gauge; the stars the
// final score reaches; the result saved into the profile and the tracking
// record; the detailed page of any turn; and, on Next, the rewards phase.
//
// The rows come from a routine on the registry; a tap on the results
// screen's overlay shows the remaining rows at once. The result is saved and
// the screen unlocked when the gauge reaches the score (at once for a total
// below 1, or when no screen can run the gauge).
class BilanPhaseManager : public BaseManager {
public:
    using OnWaitTimeEvent = eng::Event<>;

    // Seconds between two rows, and between the last row and the gauge.
    static constexpr float ROW_INTERVAL = 2.0f;

    // Before each launch: binds the screens' events, empties the played ids and reads the texts.
    virtual void InitData();
    void Localize();
    // Opens the results screen and starts the rows. The turns are taken over:
    // the caller's list is left empty.
    virtual void LaunchBilan(std::vector<DetailledTurn>& detailledTurns, const ExtraPoint& extraPoint, bool victory,
                             const views::LocString& loc_profile);
    // Shows or hides the selected location's background behind the mission screens.
    virtual void SetVisibilityBackground(bool visibility);
    // How many of the mission's three thresholds the score reaches, counting
    // in order and stopping at the first one missed (0 to 3).
    virtual int GetNumberRewards(int score);
    void SkipAddTurnAnimation();
    void UnlockPhase();
    void OpenDetailledView(int turnID);
    void CloseDetailledView();
    // Printing a turn's page produces nothing.
    void PrintScreen() {}
    void FinishPhase();

    views::LocString GetQTEQuestion(const std::shared_ptr<model::Qte>& qte);
    // The answers in the quiz's order; idArray gets their ids, in the same order.
    std::vector<views::LocString> GetQTEAnswers(const std::shared_ptr<model::Qte>& qte,
                                                std::vector<std::string>& idArray);
    views::LocString GetQTEName(const std::shared_ptr<model::Qte>& qte);
    // The item card of that id, else the bonus card, else none.
    std::shared_ptr<model::Card> GetCard(const std::string& id);

    // The collectors of the played ids, in turn order; duplicates are kept.
    model::List<std::string> GetAllSelectedPlayedItemCards();
    model::List<std::string> GetAllPlayedBonusCards();
    model::List<std::string> GetAllPlayedQtes(const std::vector<DetailledTurn>& turns, bool success);
    model::List<std::string> GetAllPlayedCombos(const std::vector<DetailledTurn>& turns);

    // Adds the next row; true when every row is shown.
    bool AddTurnToPopup();
    eng::Routine WaitACertainTime(float timeToWait);

    OnWaitTimeEvent OnWaitTime;

    std::shared_ptr<model::Mission> mission;
    views::LocString loc_profile;
    bool victory = false;
    // The turns still to be shown, taken from the front.
    std::vector<DetailledTurn> detailledTurns;
    // The turns shown, in order, over the whole run: the last record of a
    // turn number is the current mission's.
    std::vector<DetailledTurn> detailledTurnExpandedView;
    int maxTurnNumber = 0;
    int maxTurnCount = 0;
    ExtraPoint extraPoint;
    int currentScore = 0;
    int currentViewedTurn = 0;
    // New lists at every InitData: the rewards phase keeps the previous ones.
    model::List<std::string> selectedItemCardsPlayed = model::NewList<std::string>();
    model::List<std::string> bonusCardsPlayed = model::NewList<std::string>();
    model::List<std::string> qtesFailurePlayed = model::NewList<std::string>();
    model::List<std::string> qtesSuccesPlayed = model::NewList<std::string>();
    model::List<std::string> combosPlayed = model::NewList<std::string>();
    views::LocString loc_victory;
    views::LocString loc_failed;
    views::LocString loc_turn;
    views::LocString loc_extraPoint;

private:
    ResultsScreens* screens() const;
    bool IsInTournament() const;
    // One row every ROW_INTERVAL seconds, then the gauge or the unlock.
    eng::Routine AddElement();
    void FillPlayedIds();
    void Subscribe(ResultsScreens& results);

    // Kept apart from the extra points' score, which the rows mark with -1
    // once shown: a genuine total of -1 must still get its row. True while no
    // launch waits for its rows, so a stray skip adds nothing.
    bool isExtraPointShown = true;
    // The Next button stays pressable while the screen hides: a second press
    // must not pay the rewards out twice. Set by LaunchBilan, cleared by FinishPhase.
    bool isWaitingForNext = false;
};

}  // namespace jyr::managers
