#include "tests/mission/endplay/EndPlayKit.h"

#include <gtest/gtest.h>

#include "data/managers/PlayerProfilBackupManager.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "mission/CardManager.h"
#include "mission/seams/MissionLinks.h"
#include "tests/kit/DataTestKit.h"

namespace endplaytest {

using jyr::managers::DetailledCard;
using jyr::managers::GamePhaseManager;

// --- Stand-ins ---------------------------------------------------------------------------

void EndPlayScreens::InitGameBoard(int slotCount) {
    RecordingScreens::InitGameBoard(slotCount);
    for (eng::SceneObject* slot : slots) {
        // Cards are laid as children of the slots, so they are destroyed at once to leave the
        // slots free for the next turn.
        for (eng::SceneObject* card : slot->GetChildren()) eng::DestroyImmediate(*card);
    }
}

// Keeps the address of the caller's list, not a copy, so that list must stay alive and in place
// until PlaceCards has run. The records are added to those of earlier turns.
void PlacingReview::LaunchPhase(std::vector<eng::Ref<eng::SceneObject>>& cards,
                                const jyr::model::List<std::shared_ptr<DetailledCard>>& records) {
    journal.Note("Review.LaunchPhase " + std::to_string(cards.size()));
    if (records) allRecords.insert(allRecords.end(), records->begin(), records->end());
    // Each launch locks Next again until AuthorizeInteraction is called.
    nextUsable = false;
    // With no cards there is nothing to place: the event is raised at once and pending stays null,
    // which PlayTurn relies on.
    if (cards.empty()) {
        pending = nullptr;
        if (!OnNoCardsPlayed.IsEmpty()) OnNoCardsPlayed.Invoke();
        return;
    }
    pending = &cards;
}

// Searches the records of all reviews so far, oldest first, so a card played in two turns gives
// the record of the earlier one. Returns null when no record has the id.
std::shared_ptr<DetailledCard> PlacingReview::GetCardFeedback(const std::string& id) {
    for (const auto& record : allRecords) {
        if (record && record->card && record->card->id == id) return record;
    }
    return nullptr;
}

void PlacingReview::PlaceCards() {
    ASSERT_NE(pending, nullptr) << "no review is placing cards";
    // The cards fly to their pins and leave the board.
    for (eng::Ref<eng::SceneObject>& card : *pending) {
        // A reference may already be empty if its card was destroyed elsewhere.
        if (card) eng::DestroyImmediate(*card.Get());
    }
    // This empties the caller's own list. Both lines come before the event, so a handler that
    // launches another review does not have its pending list wiped afterwards.
    pending->clear();
    pending = nullptr;
    // With subscribers, unlocking Next is left to them; without, it is unlocked here.
    if (!OnEndAnimationPicker.IsEmpty()) {
        OnEndAnimationPicker.Invoke();
        return;
    }
    AuthorizeInteraction();
}

void PlacingReview::PressNext() {
    // Noted before the lock is checked, so a press that has no effect appears in the journal too.
    journal.Note("Review.PressNext");
    if (!nextUsable) return;
    // Locked before the event is raised, so one press counts once and a handler that unlocks Next
    // again is not overruled.
    nextUsable = false;
    if (!OnClickNext.IsEmpty()) OnClickNext.Invoke();
}

void RecordingResults::LaunchBilan(std::vector<jyr::managers::DetailledTurn>& turns,
                                   const jyr::managers::ExtraPoint& extraPoint, bool victory,
                                   const jyr::views::LocString& feedback) {
    journal.Note("Results.LaunchBilan");
    // The results take the turns over, as the results phase does.
    launches.push_back({std::move(turns), extraPoint, victory, feedback.content});
    // A moved-from vector has unspecified content, so clearing it makes sure the caller's list is
    // empty.
    turns.clear();
}

int RecordingResults::GetNumberRewards(int score) {
    starsAskedFor.push_back(score);
    if (!mission) return 0;
    int stars = 0;
    for (int threshold : {mission->thresholdRewards1, mission->thresholdRewards2, mission->thresholdRewards3}) {
        // The thresholds are read in order and the first one above the score ends the count. With
        // 100, 200 and 300, a score of 250 gives 2 stars, and a score of exactly 100 gives 1.
        if (threshold > score) break;
        ++stars;
    }
    return stars;
}

void ScriptedQuiz::LaunchQTE(const std::shared_ptr<jyr::model::Mission>&, const jyr::model::List<std::string>&,
                             bool isStartQte) {
    // The mission and the ids passed in are ignored: the quiz chosen is closingQuiz, stored in the
    // start or the end slot according to the flag.
    journal.Note("Quiz.LaunchQTE " + Flag(isStartQte));
    open = true;
    (isStartQte ? startQteChoosen : endQteChoosen) = closingQuiz;
}

void ScriptedQuiz::EndQuiz(bool answeredRight) {
    ASSERT_TRUE(open) << "no quiz is open";
    open = false;
    // The answer is stored before OnEndQTE is raised, so its subscribers can read it. Without an
    // end quiz the answer is dropped and the event still follows.
    if (endQteChoosen) endQteChoosen->goodAnswer = answeredRight;
    journal.Note("Quiz.OnEndQTE");
    OnEndQTE.Invoke();
}

void HoldingTutorial::FollowStep() {
    ASSERT_FALSE(held.empty()) << "no tutorial step is waiting";
    // The oldest step is moved out and erased before it runs, because it may ask for another step,
    // which adds to the same vector.
    std::function<void()> next = std::move(held.front());
    held.erase(held.begin());
    journal.Note("Tutorial.Follow");
    next();
}

// The types are taken by value, so the coroutine has its own copy whatever happens to the caller's
// list. They are noted as numbers, in the order given.
eng::Routine RecordingAchievements::CheckForAchievement(std::vector<jyr::model::AchievementType> types) {
    std::string kinds;
    for (jyr::model::AchievementType type : types) kinds += " " + std::to_string(static_cast<int>(type));
    journal.Note("Achievements.CheckForAchievement" + kinds);
    co_return;
}

// --- Fixture -------------------------------------------------------------------------------

EndPlayTest::EndPlayTest() {
    auto phaseUnderTest = std::make_unique<GamePhaseManager>();
    end = phaseUnderTest.get();
    registry.gamePhaseManager = std::move(phaseUnderTest);
    // This inherited pointer is null in these tests, which reach the phase manager through end.
    phase = nullptr;
    auto reviewStandIn = std::make_unique<PlacingReview>(journal);
    review = reviewStandIn.get();
    registry.pickersOnMapPhaseManager = std::move(reviewStandIn);
    auto resultsStandIn = std::make_unique<RecordingResults>(journal);
    results = resultsStandIn.get();
    registry.bilanPhaseManager = std::move(resultsStandIn);
    auto quizStandIn = std::make_unique<ScriptedQuiz>(journal);
    quiz = quizStandIn.get();
    registry.qtePhaseManager = std::move(quizStandIn);
    auto tutorialStandIn = std::make_unique<HoldingTutorial>(journal);
    holdingTutorial = tutorialStandIn.get();
    // The inherited pointer is set to the same object, so helpers of the base fixture arm the
    // tutorial that the registry holds.
    tutorial = holdingTutorial;
    registry.tutorialManager = std::move(tutorialStandIn);
    registry.achievementManager = std::make_unique<RecordingAchievements>(journal);
    auto tournamentStandIn = std::make_unique<SwitchedTournament>();
    tournament = tournamentStandIn.get();
    registry.tournamentManager = std::move(tournamentStandIn);
}

void EndPlayTest::SetUp() {
    TurnRulesTest::SetUp();
    auto ownScreens = std::make_unique<EndPlayScreens>(journal, 3);
    endScreens = ownScreens.get();
    screens = std::move(ownScreens);
    // The link is pointed at the new screens, so that calls made through it reach the recorder
    // that the tests read.
    jyr::managers::GetMissionLinks().turnScreens = endScreens;
    // The first three extra operators add 5, 7 and 11, so a total tells which of them applied: 5 +
    // 7 = 12, 5 + 11 = 16, 7 + 11 = 18 and all three 23.
    LoadCatalogue({.items = {turntest::ItemCard("Item_A", 100), turntest::ItemCard("Item_B", 300),
                             turntest::ItemCard("Item_C", 50)},
                   .bonus = {turntest::BonusCard("Bonus_Turn", 30, "Turn_Add_Budget_20")},
                   .operators = {missiontest::OperatorXml("Turn_Add_Budget_20", 20, "Add", "Turn", "Budget"),
                                 missiontest::OperatorXml("Extra_Turn_5", 5, "Add", "Turn", "Score"),
                                 missiontest::OperatorXml("Extra_Satisfaction_7", 7, "Add", "Turn", "Score"),
                                 missiontest::OperatorXml("Extra_Budget_11", 11, "Add", "Turn", "Score"),
                                 missiontest::OperatorXml("Extra_Mult_3", 3, "Mult", "Turn", "Score"),
                                 missiontest::OperatorXml("Accommodation_13", 13, "Add", "Turn", "Score"),
                                 missiontest::OperatorXml("Quiz_Add_15", 15, "Add", "Turn", "Score"),
                                 missiontest::OperatorXml("Quiz_Add_20", 20, "Add", "Turn", "Score"),
                                 missiontest::OperatorXml("Effect_Score_Add_10", 10, "Add", "Turn", "Score"),
                                 missiontest::OperatorXml("Effect_Score_Add_20", 20, "Add", "Turn", "Score")}});
    cards.InitData();
    const auto content = datatest::SourceDir() / "content";
    ASSERT_TRUE(data.SetData_Misc(datatest::ReadFileBytes(content / "Game" / "Misc.xml")));
    // Both missions get their data and English texts here, before LoadMissions names them.
    for (const std::string id : {"Mission1", "Mission2"}) {
        ASSERT_TRUE(data.AddMission(id, datatest::ReadFileBytes(content / "Missions" / (id + ".xml")),
                                    datatest::ReadFileBytes(content / "Missions" / "English" / (id + "_English.xml"))));
    }
    LoadMissions({"Mission1", "Mission2"});
    // A new player: every video never seen.
    registry.playerProfilBackupManager->CreateProfilPlayer(nullptr, false);
}

// Builds the mission in code, so its turns, thresholds and points come from here and from the
// values passed in. The mission, budget and deck are in place before InitData runs.
void EndPlayTest::StartEndMission(const MissionValues& values) {
    auto mission = std::make_shared<jyr::model::Mission>();
    mission->id = "Mission1";
    mission->turns = jyr::model::NewList<std::shared_ptr<jyr::model::Turn>>();
    for (int index = 0; index < values.turns; ++index) {
        auto turn = std::make_shared<jyr::model::Turn>();
        turn->id = "Turn_" + std::to_string(index);
        turn->numberCardSlotAvailable = 3;
        mission->turns->push_back(turn);
    }
    mission->minNumberCardsPerTurn = 1;
    // The start of 40 lies between the defeat value of 10 and the bonus threshold of 90, so a test
    // begins clear of both.
    mission->startSatisfaction = 40;
    mission->satisfactionMax = 100;
    mission->satisfactionDefeat = 10;
    mission->satisfactionThresholdBonus = 90;
    mission->thresholdRewards1 = 100;
    mission->thresholdRewards2 = 200;
    mission->thresholdRewards3 = 300;
    mission->extraPointsByTurnPlayedID = "Extra_Turn_5";
    mission->extraPointsAboveSatisfactionThrsholdID = "Extra_Satisfaction_7";
    mission->extraPointsForBudgetID = "Extra_Budget_11";
    mission->possibleLastTurnQteIds = std::make_shared<Strings>(values.closingQuizzes);
    missionRecord = mission;
    // The results count stars on the very object the game plays, so a threshold changed later
    // through missionRecord counts for both.
    if (results != nullptr) results->mission = mission;
    game.currentMission = mission;
    game.currentBudget = values.budget;
    for (const std::string& id : values.deck) {
        // An id without an item card is skipped, so a bonus listed in the deck adds nothing here.
        if (auto item = cards.GetItemCard(id, false)) deck->items->push_back(item);
    }
    end->InitData();
    dragAndDrop->onDragContainerGO = dragContainer;
    end->PlaceCards_ShowPopup();
    // No player closes the popup, so its closing event is raised by hand to let the first turn go
    // on.
    screens->OnPopupIsHided.Invoke();
}

// Leaves the turn as a finished evaluation would, without running one, and then starts its end.
void EndPlayTest::EndTurn(const TurnPlay& play) {
    std::vector<eng::SceneObject*> laid;
    for (std::size_t index = 0; index < play.laid.size(); ++index) {
        // There must be a slot for every card laid; one card too many makes at() throw.
        laid.push_back(&screens->slots.at(index)->CreateChild(play.laid[index]));
    }
    end->cardGOsSortedByPosition = end->SortCardsFirstItemNextBonus(laid);
    // Must precede the loop, which adds to this record's card list and counters.
    end->InitCurrentDetailledTurn();
    for (const std::string& id : play.laid) {
        std::shared_ptr<jyr::model::ItemCard> item = cards.GetItemCard(id, false);
        // Bonus cards lie on the board but get no record. Laying Item_A and Bonus_Turn with Item_A
        // good gives one record and one selected card.
        if (!item) continue;
        const bool good = std::find(play.good.begin(), play.good.end(), id) != play.good.end();
        // One flag fills all five marks, so a card is either good throughout or bad throughout.
        end->currentDetailledTurn.detailledCards->push_back(
            std::make_shared<DetailledCard>(item, good, good, good, good, good));
        (good ? end->allSelectedItemCardPlayed : end->allUnselectedItemCardPlayed).push_back(item);
        ++(good ? end->currentDetailledTurn.nbSelectedCards : end->currentDetailledTurn.nbUnselectedCards);
    }
    end->turnScore = play.score;
    // Set to the number of sorted cards, one past the last index, so no card is left to evaluate.
    end->positionForEvaluation = static_cast<int>(end->cardGOsSortedByPosition.size());
    end->EndTurn_Start();
}

bool EndPlayTest::RunUntilReview() {
    // Earlier turns have left their own entries, so only a launch that happens after this point
    // counts.
    const int before = static_cast<int>(journal.Starting("Review.LaunchPhase").size());
    // 600 steps of 0.05 s allow 30 simulated seconds before giving up.
    for (int frame = 0; frame < 600; ++frame) {
        if (static_cast<int>(journal.Starting("Review.LaunchPhase").size()) > before) return true;
        kit.Tick(0.05f);
    }
    return false;
}

void EndPlayTest::PlayTurn(const TurnPlay& play) {
    EndTurn(play);
    ASSERT_TRUE(RunUntilReview()) << "the board is cleared and the review starts";
    // A turn without cards leaves nothing pending, and PlaceCards would then fail its assertion.
    if (review->pending != nullptr) review->PlaceCards();
}

void EndPlayTest::PlayTurns(const std::vector<TurnPlay>& plays) {
    for (std::size_t index = 0; index < plays.size(); ++index) {
        PlayTurn(plays[index]);
        // The play has ended: the review waits for the end-of-play steps.
        if (journal.Has("Panel.ListenToClientPopupEnd")) return;
        // Next works only once the review has been unlocked, so it follows PlayTurn; the closing
        // popup then lets the next turn begin.
        review->PressNext();
        screens->OnPopupIsHided.Invoke();
        // A turn without any affordable card ends the play half a second after its set-up.
        kit.RunFor(0.6);
        // Checked again because the wait itself can end the play. The journal is not cleared here,
        // so an entry left by an earlier play would also stop the loop.
        if (journal.Has("Panel.ListenToClientPopupEnd")) return;
    }
}

}  // namespace endplaytest
