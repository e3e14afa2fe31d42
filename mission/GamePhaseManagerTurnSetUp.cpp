/*
 * Prepares the play phase of a mission and opens its turns. InitData connects the mission, the
 * deck lists and the screens and resets the running state, so it has to come first.
 * PlaceCards_ShowPopup then announces a turn, and hiding that popup triggers PlaceCards_InitTurn,
 * which picks the turn, builds the board and stores the turn's budget. If no remaining item card
 * is affordable, the turn skips placement and goes to the review after a short wait. The steps are
 * chained by subscriptions that each handler removes when it runs.
 */
#include <algorithm>
#include <string>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/SoundManager.h"
#include "data/managers/LocalisationManager.h"
#include "engine/runtime/Waits.h"
#include "mission/BilanPhaseManager.h"
#include "mission/ComboManager.h"
#include "mission/DeckPhaseManager.h"
#include "mission/DragAndDropCardManager.h"
#include "mission/GamePhaseManager.h"
#include "mission/MissionGameManager.h"
#include "mission/PickersOnMapPhaseManager.h"
#include "mission/TutorialHooks.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/TurnScreens.h"

namespace jyr::managers {

using model::LocMarevoConsts;
using utils::JLog;

namespace {

TurnScreens* Screens() { return GetMissionLinks().turnScreens; }

// The turn title: line-break sequences written as backslash-n become line
// breaks, and the text is upper-cased by the root locale's rules.
std::string TurnTitle(std::string text) {
    // The two characters shrink to one, so searching from at + 1 resumes just behind the new
    // break. In DAY\nONE the match is at 3 and the next search starts at 4, on the O.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    std::string upper;
    // The case change works on decoded text rather than bytes, so accented letters are converted
    // too, and the result can be longer than the input, as when a German sharp s becomes SS.
    icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(upper);
    return upper;
}

}  // namespace

GamePhaseManager::GamePhaseManager()
    : deckItemCards(model::NewList<std::shared_ptr<model::ItemCard>>()),
      deckBonusCards(model::NewList<std::shared_ptr<model::BonusCard>>()) {}

int GamePhaseManager::NumberOfTurns() const {
    return mission && mission->turns ? static_cast<int>(mission->turns->size()) : 0;
}

int GamePhaseManager::SlotCount() const { return turn ? turn->numberCardSlotAvailable : 0; }

void GamePhaseManager::InitData() {
    if (MissionGameManager* game = missionGameManager()) {
        // Without a game manager the mission and profil of the previous call stay in place.
        mission = game->currentMission;
        profil = game->currentProfil;
    }
    if (DeckPhaseManager* deck = deckPhaseManager()) {
        // The very lists of the deck phase, so that the cards it adds later are seen here.
        if (auto items = deck->GetDeckItemCards()) deckItemCards = items;
        if (auto bonus = deck->GetDeckBonusCards()) deckBonusCards = bonus;
    }
    TurnScreens* screens = Screens();
    if (screens != nullptr) {
        // The sound manager is looked up at each call, not captured. The lambda does capture this,
        // so the screens must not call it once this object is gone.
        screens->PlayFX = [this](Sounds id, bool loop) {
            if (SoundManager* sound = soundManager()) sound->PlayFX(id, loop);
        };
        // Removing before adding keeps a single subscription when InitData runs again for another
        // mission; otherwise one click on validate would start the evaluation several times.
        screens->OnValidateTurn.Remove(this, &GamePhaseManager::EvaluateCards_Start);
        screens->OnValidateTurn.Add(this, &GamePhaseManager::EvaluateCards_Start);
        // The zoomed card asks the review for a played card's record; the registry answers, so the
        // question never outlives the managers.
        screens->SetCurrentCardFeedback([](const std::string& id) -> std::shared_ptr<DetailledCard> {
            GlobalManager* registry = GlobalManager::Instance();
            return registry != nullptr && registry->pickersOnMapPhaseManager
                       ? registry->pickersOnMapPhaseManager->GetCardFeedback(id)
                       : nullptr;
        });
        screens->OnPassFeedback = [this] { PassFeedback(); };
    }
    allFeedbacks.clear();
    loc_feedBack = views::LocString();
    // turnNumber counts from 0 and indexes the mission's turns; the screens are given turnNumber +
    // 1.
    startBudget = budgetByTurn = turnNumber = positionForEvaluation = turnScore = turnSatisfaction = 0;
    cardGOsSortedByPosition.clear();
    combos.clear();
    positionForCombo = 0;
    if (ComboManager* comboRules = comboManager()) comboRules->InitCombos();
    hasGameOverByNoCardsToPlay = false;
    // IsNoCardPlayableDuringTurn takes these lists off the deck, so entries left from an earlier
    // mission would make playable cards look used up.
    allSelectedItemCardPlayed.clear();
    allUnselectedItemCardPlayed.clear();
    allDetailledTurns.clear();
    // A tutorial that took over the closing quiz of a lost mission must not leave the next one waiting.
    hasFeedBackAnimationTutorial = false;
    tutorialClosingQuizOpen = false;
    if (DragAndDropCardManager* dragAndDrop = dragAndDropCardManager()) dragAndDrop->InitData();
    if (screens != nullptr) {
        screens->OnSwitch.Remove(this, &GamePhaseManager::SetVisibilityPhase);
        screens->OnSwitch.Add(this, &GamePhaseManager::SetVisibilityPhase);
        if (SoundManager* sound = soundManager()) {
            screens->PlayFXDelayed.Remove(sound, &SoundManager::PlayFXDelayed);
            screens->PlayFXDelayed.Add(sound, &SoundManager::PlayFXDelayed);
        }
    }
}

// Announces the turn given by turnNumber. It can also be called by the review's next button, hence
// the unsubscription at the start. The budget computed here is only displayed; PlaceCards_InitTurn
// works it out again and stores it.
void GamePhaseManager::PlaceCards_ShowPopup() {
    if (PickersOnMapPhaseManager* review = pickersOnMapPhaseManager()) {
        review->OnClickNext.Remove(this, &GamePhaseManager::PlaceCards_ShowPopup);
    }
    if (SoundManager* sound = soundManager()) sound->Play(Sounds::musicGameplay, true, true);
    if (BilanPhaseManager* results = bilanPhaseManager()) results->SetVisibilityBackground(true);
    MissionGameManager* game = missionGameManager();
    const int currentBudget = game ? game->GetCurrentBudget() : 0;
    // Has to be captured now, because PlaceCards_InitTurn replaces the stored budget with 0 on the
    // first turn. Later turns reuse this amount.
    if (turnNumber == 0) startBudget = currentBudget;
    const int budget = GetBudgetForTurn(turnNumber, NumberOfTurns(), startBudget, currentBudget);
    TurnScreens* screens = Screens();
    if (screens == nullptr) return;
    // Subscribed before the popup is shown, so that its closing cannot be missed.
    screens->OnPopupIsHided.Add(this, &GamePhaseManager::PlaceCards_InitTurn);
    std::string title = "TITLE_PLAY_TURN";
    if (LocalisationManager* loc = localisationManager()) {
        title = loc->GetUIGameLoc_Value(LocMarevoConsts::Loc_Consigne::TITLE_PLAY_TURN).content;
    }
    const views::LocString titleText(TurnTitle(title) + " " + std::to_string(turnNumber + 1));
    const views::LocString content(std::to_string(budget), "NOTHING");
    screens->ShowPopup(titleText, content, -1.0f, true, views::TypePicto::Turn, turnNumber + 1, NumberOfTurns());
}

// Sets up the turn once its popup has gone. It unsubscribes first, because other popups may raise
// the same event later.
void GamePhaseManager::PlaceCards_InitTurn() {
    TurnScreens* screens = Screens();
    if (screens != nullptr) screens->OnPopupIsHided.Remove(this, &GamePhaseManager::PlaceCards_InitTurn);
    const int turns = NumberOfTurns();
    // With 3 turns, numbers 0 to 2 pass and 3 is logged. A missing mission counts as 0 turns and
    // stops here as well, which is why mission can be dereferenced below without another check.
    if (turnNumber >= turns) {
        JLog::Error(*this, "PlayCardsPhase - You try to play turn number " + std::to_string(turnNumber) +
                               " but there are only " + std::to_string(turns) + " turns");
        return;
    }
    turn = turnNumber >= 0 ? (*mission->turns)[static_cast<std::size_t>(turnNumber)] : nullptr;
    if (!turn) {
        JLog::Error(*this, "PlayCardsPhase - Turn is empty");
        return;
    }
    const int slots = SlotCount();
    LocalisationManager* loc = localisationManager();
    if (screens != nullptr) {
        screens->SetVisibilityMapToggle(true);
        screens->SetInteractibilityMapToggle(true);
        screens->SetVisibilityValidateGameboardButton(true);
        screens->InitGameBoard(slots);
        screens->SetVisibilityDeck(true);
        screens->SetVisibilityTurns(true);
        screens->SetVisualNumberOfTurns(turnNumber + 1, turns);
        screens->SetVisibilityGameBoardsButKeepCardsVisible(true);
        screens->SetVisibilityGameBoard(true, slots);
        screens->SetLengthOfStayLogo(turnNumber + 1);
        if (loc != nullptr)
            screens->ShowConsigne(loc->GetUIGameLoc_Value(LocMarevoConsts::Loc_Consigne::PLAY_CARDS), 0);
    }
    // The tutorial step is unsubscribed right after the event is raised, so the start of a later
    // turn does not advance the tutorial through it again.
    if (TutorialManager* tutorial = tutorialManager(); tutorial != nullptr && !tutorial->OnGamePhaseBegin.IsEmpty()) {
        tutorial->OnGamePhaseBegin.Invoke([] {}, {});
        tutorial->OnGamePhaseBegin.Remove(tutorial, &TutorialManager::NextTutorialStep);
    }
    MissionGameManager* game = missionGameManager();
    if (game == nullptr) return;
    if (turnNumber == 0) {
        game->SetCurrentBudget(0, OperationType::Replace, false, true);
        if (screens != nullptr) screens->SetActiveSatisfactionGauge(true);
        // Stored before the gauge is set, because the gauge is filled from the value read back
        // from the game manager.
        game->SetCurrentSatisfaction(mission->startSatisfaction, OperationType::Replace, true);
        if (screens != nullptr) {
            screens->SetApertureSatisfactionGauge(true);
            screens->SetMultiplierSatisfaction(multiplierSatisfaction);
            screens->SetSatisfactionGauge(game->GetCurrentSatisfaction());
        }
    }
    if (screens != nullptr) screens->InitGaugeHatching();
    // On the first turn the current budget has just been replaced with 0, so startBudget is what
    // carries the opening amount into the calculation.
    budgetByTurn = GetBudgetForTurn(turnNumber, turns, startBudget, game->GetCurrentBudget());
    game->SetCurrentBudget(budgetByTurn, OperationType::Replace, true, true);
    // Must follow the budget update: both this call and the check for playable cards read the
    // stored budget.
    ApplyModificationForPositioningCard();
    if (IsNoCardPlayableDuringTurn()) {
        JLog::Error(*this, "Game Over because there is no playable card this turn");
        if (screens != nullptr) screens->SetVisibilityCardsOverlay(true);
        OnWaitTime.Add(this, &GamePhaseManager::Bypass_LaunchGameOverByNoCardsToPlay);
        if (GlobalManager* registry = globalManager())
            registry->StartCoroutine(WaitACertainTime(WAIT_BEFORE_GAME_OVER));
    }
}

// Tells whether every item card still in the deck is too expensive. With costs 30 and 50, the 30
// already played and a budget of 40, the result is true. An empty remainder also gives true, and
// bonus cards are not considered.
bool GamePhaseManager::IsNoCardPlayableDuringTurn() {
    std::vector<std::shared_ptr<model::ItemCard>> remaining;
    if (deckItemCards) remaining = *deckItemCards;
    // One removal per played card, so a deck holding a card twice keeps the second copy.
    for (const auto* played : {&allSelectedItemCardPlayed, &allUnselectedItemCardPlayed}) {
        // Cards are matched by pointer, so the played lists must hold the same objects as the
        // deck. The removal works on a copy and leaves the shared deck list intact.
        for (const std::shared_ptr<model::ItemCard>& card : *played) {
            auto found = std::find(remaining.begin(), remaining.end(), card);
            if (found != remaining.end()) remaining.erase(found);
        }
    }
    MissionGameManager* game = missionGameManager();
    const int budget = game ? game->GetCurrentBudget() : 0;
    return std::none_of(remaining.begin(), remaining.end(),
                        [budget](const auto& card) { return card && card->cost <= budget; });
}

// Ends a turn in which nothing can be played: clears the play screens and starts the review
// directly, leaving a flag that records why.
void GamePhaseManager::Bypass_LaunchGameOverByNoCardsToPlay() {
    OnWaitTime.Remove(this, &GamePhaseManager::Bypass_LaunchGameOverByNoCardsToPlay);
    hasGameOverByNoCardsToPlay = true;
    TurnScreens* screens = Screens();
    if (screens != nullptr) {
        screens->HideConsigne();
        screens->SetVisibilityMapToggle(false);
        screens->SetVisibilityGameBoard(false, 0);
        screens->SetVisibilityTurns(false);
    }
    // Comes before the launch of the review, which is handed currentDetailledTurn's cards.
    InitCurrentDetailledTurn();
    if (screens != nullptr) screens->SetVisibilityDeck(false);
    if (BilanPhaseManager* results = bilanPhaseManager()) results->SetVisibilityBackground(false);
    if (screens != nullptr) screens->SetVisibilityCardsOverlay(false);
    if (PickersOnMapPhaseManager* review = pickersOnMapPhaseManager()) {
        // Subscribed before the launch, so that the event is heard even if the review raises it at
        // once.
        review->OnNoCardsPlayed.Add(this, &GamePhaseManager::EndTurn_FeedbackClient);
        review->LaunchPhase(itemCardGOsInGameBoard, currentDetailledTurn.detailledCards);
    }
}

// Raises the shared OnWaitTime after the delay, running whatever is subscribed at that moment. A
// handler therefore has to remove itself, or the next wait would run it again.
eng::Routine GamePhaseManager::WaitACertainTime(float timeToWait) {
    co_await eng::WaitForSeconds(timeToWait);
    if (!OnWaitTime.IsEmpty()) OnWaitTime.Invoke();
}

// The flag refers to the map: true shows it and hides the deck, the boards, the validate button
// and the results background; false brings those back.
void GamePhaseManager::SetVisibilityPhase(bool visibility) {
    if (BilanPhaseManager* results = bilanPhaseManager()) results->SetVisibilityBackground(!visibility);
    if (TurnScreens* screens = Screens()) {
        screens->SetVisibilityDeck(!visibility);
        screens->SetVisibilityGameBoards(!visibility);
        screens->SetVisibilityValidateGameboardButton(!visibility);
        if (LocalisationManager* loc = localisationManager()) {
            screens->SetConsigneText(visibility, loc->GetUIGameLoc_Value(LocMarevoConsts::Loc_Consigne::PLAY_CARDS));
        }
    }
    if (PickersOnMapPhaseManager* review = pickersOnMapPhaseManager()) review->SetVisibilityMap(visibility);
    RaiseTutorialHook(visibility ? &TutorialManager::OnMapShown : &TutorialManager::OnMapHidden, tutorialManager());
}

}  // namespace jyr::managers
