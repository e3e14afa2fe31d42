/*
 * Plays a turn's card evaluation against recorded views. A screen call is noted in the shared
 * journal and queues the event that would end its animation; RunUntil then raises those events one
 * by one, presses Next on a waiting tutorial step, or else advances the clock. The constructor
 * swaps managers into the registry, SetUp installs the screens and the catalogue, and
 * StartEvaluationMission must run before cards are laid or linked and ValidateAndRun is called.
 */
#include "tests/mission/evaluation/EvaluationKit.h"

#include <gtest/gtest.h>

#include "engine/object/Lifetime.h"
#include "mission/seams/MissionLinks.h"

namespace evaltest {

using jyr::managers::GamePhaseManager;

// --- Screens ----------------------------------------------------------------------------

void EvaluationScreens::SetCardInGameBoard(eng::SceneObject* card) {
    RecordingScreens::SetCardInGameBoard(card);
    Later(OnAnimationOnGameBoardEnded);
}

void EvaluationScreens::LaunchBonusLinkIndicatorAnimation(eng::SceneObject* card, const std::string& bonusCardID) {
    Note("Deck.LaunchBonusLinkIndicatorAnimation " + Name(card) + " " + bonusCardID);
    Later(OnAnimationBonusLinkEnded);
}

void EvaluationScreens::SetCardMatchingFeedbacks(eng::SceneObject* card, bool isAccepted, bool bLocation,
                                                 bool bCategories, bool bProfil, bool bLengthOfStay) {
    Note("Board.SetCardMatchingFeedbacks " + Name(card) + " " + Flag(isAccepted) + " " + Flag(bLocation) + " " +
         Flag(bCategories) + " " + Flag(bProfil) + " " + Flag(bLengthOfStay));
    Later(OnAnimationMatchingFeedbacksEnded);
}

void EvaluationScreens::PlayCombo(eng::SceneObject* card1, eng::SceneObject* card2) {
    Note("Board.PlayCombo " + Name(card1) + " " + Name(card2));
    // The score event is queued ahead of the end event, so the combo's points are added while its
    // animation still counts as running.
    Later(OnAddScoreDuringCombo);
    Later(OnAnimationComboEnded);
}

void EvaluationScreens::LaunchScoreTurnFeedback(eng::SceneObject* card, const std::string& value) {
    Note("Panel.LaunchScoreTurnFeedback " + Name(card) + " " + value);
    Later(OnEndAnimationScoreTurn);
}

// Shared by both satisfaction feedbacks and the diamond one. The events keep the same order in
// either mode; in the immediate one the handlers run inside the launch call, so the rules must
// have subscribed before they launch.
void EvaluationScreens::Flight() {
    if (flightsEndAtOnce) {
        OnStartAnimation.Invoke();
        OnFirstDestroyAnimation.Invoke();
        OnEndAnimation.Invoke();
        return;
    }
    Later(OnStartAnimation);
    Later(OnFirstDestroyAnimation);
    Later(OnEndAnimation);
}

void EvaluationScreens::LaunchSatisfactionFeedbackGood(eng::SceneObject* card, int satisfactionPoint,
                                                       int coefficientForParticle) {
    Note("Panel.LaunchSatisfactionFeedbackGood " + Name(card) + " " + std::to_string(satisfactionPoint) + " " +
         std::to_string(coefficientForParticle));
    Flight();
}

void EvaluationScreens::LaunchSatisfactionFeedbackBad(int satisfactionPoint, int coefficientForParticle) {
    Note("Panel.LaunchSatisfactionFeedbackBad " + std::to_string(satisfactionPoint) + " " +
         std::to_string(coefficientForParticle));
    Flight();
}

void EvaluationScreens::LaunchFeedbackDiamond(eng::SceneObject* card, int budget) {
    Note("Panel.LaunchFeedbackDiamond " + Name(card) + " " + std::to_string(budget));
    Flight();
}

void EvaluationScreens::SetGaugeHatchingWithLerp(int targetValue, float deltaSpeed) {
    // The speed is written in whole thousandths to keep float formatting out of the compared text:
    // 0.025 gives 25.5 after the added half, cut to 25, hence 25/1000. The added half rounds to
    // the nearest only for speeds of zero or more.
    Note("Panel.SetGaugeHatchingWithLerp " + std::to_string(targetValue) + " " +
         std::to_string(static_cast<int>(deltaSpeed * 1000.0f + 0.5f)) + "/1000");
    Later(OnEndLerpSatisfactionHatching);
}

void EvaluationScreens::SetSatisfactionGaugeWithLerp(int targetValue) {
    Note("Panel.SetSatisfactionGaugeWithLerp " + std::to_string(targetValue));
    Later(OnEndLerpSatisfactionGauge);
}

bool EvaluationScreens::RaiseNext() {
    if (pending.empty()) return false;
    // The event leaves the queue before it is raised, so a handler that starts another animation
    // appends behind the ones still waiting. The queue holds addresses and keeps duplicates: an
    // event queued twice is raised twice.
    eng::Event<>* event = pending.front();
    pending.pop_front();
    event->Invoke();
    return true;
}

void EvaluatingGamePhase::EndTurn_Start() {
    // This override replaces the real step, so it has to take the step's registration off
    // OnWaitTime itself, or it would stay there and run again. The cast and the base method
    // pointer name the handler as the base class does.
    OnWaitTime.Remove(static_cast<GamePhaseManager*>(this), &GamePhaseManager::EndTurn_Start);
    journal.Note("Game.EndTurn_Start");
}

// --- Catalogue ----------------------------------------------------------------------------

std::string ScoredItem(const std::string& id, int cost, int score, int s) {
    // The empty traveller has no location, so that criterion always fails: with the other
    // three held by wildcards the card is accepted with their values, otherwise refused
    // with the value of the location it lacks.
    const bool accepted = s >= 1 || s == 0;
    // For s = 3 the lists hold All and only categoriesSatisfaction is non-zero, at 3. For s = -3
    // they hold None and only locationSatisfaction is, at 3 with the sign dropped. For s = 0 they
    // hold All and the four values are 0.
    const std::string held = accepted ? "All" : "None";
    return "<ItemCard id=\"" + id + "\" cost=\"" + std::to_string(cost) + "\" score=\"" + std::to_string(score) +
           "\" locationId=\"Area_X\" locationSatisfaction=\"" + std::to_string(accepted ? 0 : -s) +
           "\" categoriesSatisfaction=\"" + std::to_string(accepted ? s : 0) +
           "\" profilesSatisfaction=\"0\" lengthOfStaySatisfaction=\"0\"><categoriesIds><string>" + held +
           "</string></categoriesIds><profilesIds><string>" + held +
           "</string></profilesIds><lengthOfStaysIds><string>All</string></lengthOfStaysIds></ItemCard>";
}

std::string Bonus(const std::string& id, const std::string& effect) {
    return "<BonusCard id=\"" + id + "\" cost=\"0\"><effectsIds><string>" + effect +
           "</string></effectsIds></BonusCard>";
}

// --- Fixture ---------------------------------------------------------------------------------

EvaluationTest::EvaluationTest() {
    auto phaseUnderTest = std::make_unique<EvaluatingGamePhase>(journal);
    evaluation = phaseUnderTest.get();
    registry.gamePhaseManager = std::move(phaseUnderTest);
    // The set-up's recording phase is gone with its registry slot.
    phase = nullptr;
    registry.soundManager = std::make_unique<EvaluationSound>(journal);
    auto tutorialStandIn = std::make_unique<ComboTutorial>(journal);
    comboTutorial = tutorialStandIn.get();
    tutorial = comboTutorial;
    registry.tutorialManager = std::move(tutorialStandIn);
}

void EvaluationTest::SetUp() {
    TurnRulesTest::SetUp();
    // More slots than the turn's three, so that a card can carry all its bonus cards.
    auto evaluationScreens = std::make_unique<EvaluationScreens>(journal, 6);
    evalScreens = evaluationScreens.get();
    screens = std::move(evaluationScreens);
    jyr::managers::GetMissionLinks().turnScreens = evalScreens;
    // Effect ids tie the lists together: a bonus card or combo works through the operator whose id
    // it names, and Effect_Unknown has none. Good_3 and Good_2 complete Combo_Pair for 40 points;
    // Combo_Trio also needs Zero.
    LoadCatalogue(
        {.items = {ScoredItem("Good_3", 100, 50, 3), ScoredItem("Good_2", 50, 20, 2), ScoredItem("Bad_3", 30, 90, -3),
                   ScoredItem("Zero", 10, 7, 0)},
         .bonus = {Bonus("Sat_x2", "Card_Mult_Satisfaction_2"), Bonus("Sat_x3", "Card_Mult_Satisfaction_3"),
                   Bonus("Score_x3", "Card_Mult_Score_3"), Bonus("Budget_card", "Card_Mult_Budget_9"),
                   Bonus("Turn_score_x2", "Turn_Mult_Score_2"), Bonus("Turn_budget_x2", "Turn_Mult_Budget_2"),
                   Bonus("Turn_budget_add20", "Turn_Add_Budget_20"), Bonus("Turn_sat_x2", "Turn_Mult_Satisfaction_2"),
                   Bonus("Turn_sat_add_minus4", "Turn_Add_Satisfaction_-4"), Bonus("Turn_unknown", "Effect_Unknown")},
         .combos = {missiontest::ComboXml("Combo_Pair", {"Good_3", "Good_2"}, {"Combo_Add_Score_40"}),
                    missiontest::ComboXml("Combo_Trio", {"Good_3", "Good_2", "Zero"}, {"Combo_Add_Score_100"})},
         .operators = {missiontest::OperatorXml("Card_Mult_Satisfaction_2", 2, "Mult", "Card", "Satisfaction"),
                       missiontest::OperatorXml("Card_Mult_Satisfaction_3", 3, "Mult", "Card", "Satisfaction"),
                       missiontest::OperatorXml("Card_Mult_Score_3", 3, "Mult", "Card", "Score"),
                       missiontest::OperatorXml("Card_Mult_Budget_9", 9, "Mult", "Card", "Budget"),
                       missiontest::OperatorXml("Turn_Mult_Score_2", 2, "Mult", "Turn", "Score"),
                       missiontest::OperatorXml("Turn_Mult_Budget_2", 2, "Mult", "Turn", "Budget"),
                       missiontest::OperatorXml("Turn_Add_Budget_20", 20, "Add", "Turn", "Budget"),
                       missiontest::OperatorXml("Turn_Mult_Satisfaction_2", 2, "Mult", "Turn", "Satisfaction"),
                       missiontest::OperatorXml("Turn_Add_Satisfaction_-4", -4, "Add", "Turn", "Satisfaction"),
                       missiontest::OperatorXml("Combo_Add_Score_40", 40, "Add", "Turn", "Score"),
                       missiontest::OperatorXml("Combo_Add_Score_100", 100, "Add", "Turn", "Score"),
                       missiontest::OperatorXml("Quiz_Add_Score_15", 15, "Add", "Turn", "Score")}});
    cards.InitData();
}

// Sets mission, budget and deck before InitData, then shows and hides the popup to start the first
// turn. The current score is left as it is, so a caller that compares scores over several cases
// resets it first.
void EvaluationTest::StartEvaluationMission(int turns, float satisfactionCoefficient, int startSatisfaction,
                                            const Strings& deckIds) {
    auto mission = std::make_shared<jyr::model::Mission>();
    mission->id = "Mission_Evaluation";
    mission->turns = jyr::model::NewList<std::shared_ptr<jyr::model::Turn>>();
    for (int index = 0; index < turns; ++index) {
        auto turn = std::make_shared<jyr::model::Turn>();
        turn->id = "Turn_" + std::to_string(index);
        turn->numberCardSlotAvailable = 3;
        mission->turns->push_back(turn);
    }
    mission->minNumberCardsPerTurn = 1;
    mission->startSatisfaction = startSatisfaction;
    mission->satisfactionMax = 100;
    mission->satisfactionCoefficient = satisfactionCoefficient;
    game.currentMission = mission;
    game.currentBudget = 1000;
    for (const std::string& id : deckIds) {
        // An id lands in whichever deck list its lookup succeeds for. An id known to neither still
        // gets a card on the screens.
        if (auto item = cards.GetItemCard(id, false)) deck->items->push_back(item);
        if (auto bonus = cards.GetBonusCard(id, false)) deck->bonus->push_back(bonus);
        screens->AddCard(id);
    }
    evaluation->InitData();
    dragAndDrop->onDragContainerGO = dragContainer;
    evaluation->PlaceCards_ShowPopup();
    screens->OnPopupIsHided.Invoke();
}

void EvaluationTest::Lay(const std::string& id, int slot) {
    // Slot 1 is index 0. The fixture's six slots accept 1 to 6; with 0 the cast wraps to a huge
    // index and at() throws.
    Card(id).SetParent(screens->slots.at(static_cast<std::size_t>(slot - 1)));
}

void EvaluationTest::Link(const std::string& bonusId, const std::string& itemId) {
    eng::SceneObject& bonus = Card(bonusId);
    eng::SceneObject& item = Card(itemId);
    // Both directions have to agree: the item keeps a list in linking order, which is the order
    // its bonus cards are applied in, while a bonus card points to a single item.
    dragAndDrop->itemCardIDLinkToListBonusCardGO[itemId].emplace_back(&bonus);
    dragAndDrop->bonusCardIDLinkToItemCardGO[bonusId] = eng::Ref<eng::SceneObject>(&item);
}

void EvaluationTest::RunUntil(const std::function<bool()>& done) {
    // Bounded: a chain that stalls leaves the loop with the predicate false.
    for (int step = 0; step < 2000 && !done(); ++step) {
        // Pending view events go first; the clock moves only when no event and no tutorial
        // continuation is waiting. With 0.1 per tick, the 2000 steps cover at most 200 units of
        // simulated time.
        if (evalScreens->RaiseNext()) continue;
        if (comboTutorial->pressNext) {
            // Moved to a local and cleared before the call, so that next() can store a new
            // continuation without touching the running one. A moved-from std::function has an
            // unspecified state, hence the explicit null.
            std::function<void()> next = std::move(comboTutorial->pressNext);
            comboTutorial->pressNext = nullptr;
            journal.Note("Tutorial.Next");
            next();
            continue;
        }
        kit.Tick(0.1f);
    }
}

void EvaluationTest::ValidateAndRun() {
    // Emptied so that an earlier turn's EndTurn_Start note can't end RunUntil at once, and so that
    // the journal holds this turn alone.
    journal.calls.clear();
    screens->OnValidateTurn.Invoke();
    RunUntil([this] { return journal.Has("Game.EndTurn_Start"); });
    EXPECT_TRUE(journal.Has("Game.EndTurn_Start")) << "the evaluation hands over to the end of turn";
}

Strings EvaluationTest::Chain() const {
    Strings chain;
    for (const std::string& call : journal.calls) {
        for (const char* prefix :
             {"Panel.Launch", "Panel.SetGaugeHatchingWithLerp", "Panel.SetSatisfactionGaugeWithLerp", "Board.PlayCombo",
              "Deck.SetCardWithStamp", "Deck.LaunchBonusLink", "Deck.SetCardInCombo", "Tutorial.", "Game."}) {
            // rfind from position 0 matches only at the start of the call. Panel.SetScore and the
            // sounds match no prefix; tests look those up in the journal itself.
            if (call.rfind(prefix, 0) == 0) {
                chain.push_back(call);
                break;
            }
        }
    }
    return chain;
}

}  // namespace evaltest
