// The per-frame logic of a turn's evaluation on the bound user-interface
// scene: the sample mission's first turn with two item cards forming a combo,
// a third item card and a turn-wide bonus card laid on the board through the
// drag-and-drop rules, evaluated by the game-board phase over the real hand,
// boards and panel, so its satisfaction, score and budget flights run, over
// an emitter keeping about 200 particles alive. The evaluation is started
// again when it reaches the end of the turn, so every timed frame is one of an
// evaluation. One iteration is one frame of the runtime at 60 frames per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/DataManager.h"
#include "engine/object/SceneObject.h"
#include "mission/CardManager.h"
#include "mission/ComboManager.h"
#include "mission/DeckPhaseManager.h"
#include "mission/DragAndDropCardManager.h"
#include "mission/GamePhaseManager.h"
#include "mission/MissionGameManager.h"
#include "bench/BackgroundEmitter.h"
#include "bench/BoundInterface.h"
#include "mission_screens/Particle2DEmitter.h"
#include "mission_views/MissionDeckView.h"
#include "mission_views/MissionLeftPanelView.h"

namespace {

using bench::AddBackgroundEmitter;
using bench::BoundInterface;
using bench::FRAME;
using jyr::managers::GamePhaseManager;
using jyr::managers::GlobalManager;
using jyr::managers::GlobalViewsManager;

constexpr int BUDGET = 100000;

std::vector<std::uint8_t> ReadContent(const std::string& relative) {
    const std::filesystem::path path = std::filesystem::path(MAREVO_CONTENT_DIR) / relative;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The game-board phase as the game has it, except that the end of the turn
// only reports that the evaluation is over: the bench lays no new turn.
struct EvaluationOnly final : GamePhaseManager {
    void EndTurn_Start() override {
        OnWaitTime.Remove(static_cast<GamePhaseManager*>(this), &GamePhaseManager::EndTurn_Start);
        ended = true;
    }
    bool ended = false;
};

struct EvaluatedTurn {
    EvaluationOnly* phase = nullptr;
    BoundInterface bound{[this](GlobalManager& registry) {
        auto evaluationOnly = std::make_unique<EvaluationOnly>();
        phase = evaluationOnly.get();
        registry.gamePhaseManager = std::move(evaluationOnly);
    }};
    GlobalManager* registry = bound.registry;
    GlobalViewsManager* views = bound.views;
    eng::SceneObject* ui = &bound.InterfaceRoot();

    EvaluatedTurn() {
        LoadSampleContent();
        LayFirstTurn();
    }

    void Tick() { bound.runtime.Tick(FRAME); }

    void LoadSampleContent() {
        jyr::managers::DataManager& data = *registry->dataManager;
        const bool loaded = data.SetData_Cards(ReadContent("Game/Cards.xml")) &&
                            data.SetData_LocCards(ReadContent("Game/English/Cards_English.xml")) &&
                            data.SetData_Map(ReadContent("Game/Map.xml")) &&
                            data.SetData_LocMap(ReadContent("Game/English/Map_English.xml")) &&
                            data.SetData_Misc(ReadContent("Game/Misc.xml")) &&
                            data.SetData_LocMisc(ReadContent("Game/English/Misc_English.xml")) &&
                            data.SetData_LocUIGame(ReadContent("Game/English/UIGame_English.xml")) &&
                            data.SetData_Missions(ReadContent("Game/Missions.xml")) &&
                            data.AddMission("Mission4", ReadContent("Missions/Mission4.xml"),
                                            ReadContent("Missions/English/Mission4_English.xml"));
        if (!loaded) throw std::runtime_error("the sample content did not load");
        registry->cardManager->InitData();
    }

    // The sample mission as its start sets it, the deck of the road's
    // selections in the hand, and the first turn set up.
    void LayFirstTurn() {
        jyr::managers::MissionGameManager& game = *registry->missionGameManager;
        game.currentMission = registry->dataManager->GetMission("Mission4");
        if (!game.currentMission) throw std::runtime_error("no sample mission");
        game.currentProfil = {};
        game.currentProfil.appetenceToTravelId = game.currentMission->appetenceToTravelId;
        game.currentProfil.travellerLengthOfStayId = game.currentMission->travellerLengthOfStayId;
        game.currentProfil.travellerMotivationsIds = game.currentMission->travellerMotivationsIds;
        game.currentProfil.travellerProfilId = game.currentMission->travellerProfilId;
        game.currentBudget = BUDGET;

        jyr::managers::CardManager& cards = *registry->cardManager;
        jyr::managers::DeckPhaseManager& deck = *registry->deckPhaseManager;
        jyr::views::MissionDeckView& hand = *views->missionDeckView.Get();
        for (const char* id : {"ItemCard_Old_Town_Walk", "ItemCard_Wine_Bar", "ItemCard_Cooking_Class"}) {
            auto item = cards.GetItemCard(id, false);
            if (!item) throw std::runtime_error(std::string("no card ") + id);
            deck.deckItemCards->push_back(item);
            hand.AddCardInDeck(item.get());
        }
        auto bonus = cards.GetBonusCard("BonusCard_Postcard", false);
        if (!bonus) throw std::runtime_error("no card BonusCard_Postcard");
        deck.deckBonusCards->push_back(bonus);
        hand.AddCardInDeck(bonus.get());

        phase->InitData();
        phase->PlaceCards_ShowPopup();
        phase->PlaceCards_InitTurn();
        for (int frame = 0; frame < 120; ++frame) Tick();

        const char* laid[] = {"ItemCard_Old_Town_Walk", "ItemCard_Wine_Bar", "ItemCard_Cooking_Class",
                              "BonusCard_Postcard"};
        for (int slot = 1; slot <= 4; ++slot) Drop(laid[slot - 1], slot);
        for (int frame = 0; frame < 60; ++frame) Tick();
        if (phase->GetCurrentCostPlayedCards() <= 0) throw std::runtime_error("no card lies on the board");
    }

    // A card dragged from the hand and dropped on a slot of the four-slot board, as the input reports it.
    void Drop(const std::string& id, int slot) {
        eng::SceneObject* card = ui->FindChild("Deck/" + id);
        eng::SceneObject* container =
            ui->FindChild("GameBoards/GameBoardx4/Content/CardsContainer/CardContainer" + std::to_string(slot));
        if (card == nullptr || container == nullptr) throw std::runtime_error("cannot lay " + id);
        jyr::managers::DragAndDropCardManager& dragAndDrop = *registry->dragAndDropCardManager;
        dragAndDrop.StartDragCard(card);
        Tick();
        dragAndDrop.EnterSlotCard(container);
        dragAndDrop.DropCard(container);
        dragAndDrop.EndDragCard(card);
        for (int frame = 0; frame < 30; ++frame) Tick();
    }

    // The turn validated again from the start, with the budget and satisfaction it began with.
    void Evaluate() {
        jyr::managers::MissionGameManager& game = *registry->missionGameManager;
        game.currentBudget = BUDGET;
        game.currentSatisfaction = game.currentMission->startSatisfaction;
        game.currentScore = 0;
        phase->ended = false;
        phase->positionForEvaluation = 0;
        phase->EvaluateCards_Start();
    }
};

void BM_TurnEvaluationFrame(benchmark::State& state) {
    std::unique_ptr<EvaluatedTurn> turn;
    try {
        turn = std::make_unique<EvaluatedTurn>();
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
        return;
    }
    jyr::views::Particle2DEmitter& emitter = *AddBackgroundEmitter(*turn->ui).emitter;
    turn->Tick();
    emitter.StartEmitting(0.0f);
    for (int frame = 0; frame < 180; ++frame) turn->Tick();

    jyr::views::MissionLeftPanelView& panel = *turn->views->missionLeftPanelView.Get();
    std::size_t flightsStarted = 0;
    eng::Connection flights =
        panel.OnStartAnimation.Add(eng::HandlerKey::Explicit(&flightsStarted), [&] { ++flightsStarted; });
    std::size_t alive = 0;
    std::size_t frames = 0;
    std::size_t evaluations = 0;
    int turnScore = 0;
    turn->Evaluate();
    for (auto _ : state) {
        if (turn->phase->ended) {
            ++evaluations;
            turnScore = turn->registry->missionGameManager->GetCurrentScore();
            turn->Evaluate();
        }
        turn->Tick();
        alive += emitter.AliveParticles().size();
        ++frames;
    }
    const double count = frames > 0 ? static_cast<double>(frames) : 1.0;
    state.counters["particles_alive"] = static_cast<double>(alive) / count;
    state.counters["evaluations_ended"] = static_cast<double>(evaluations);
    state.counters["flights_started"] = static_cast<double>(flightsStarted);
    // The score a whole evaluation ends with: the same every time, as the turn is the same.
    state.counters["turn_score"] = static_cast<double>(turnScore);
}
BENCHMARK(BM_TurnEvaluationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
