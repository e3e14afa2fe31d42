// Building cards from the shipped templates with the sample content: one
// selection or hand card per iteration (a deal builds up to a dozen at once),
// and a full-size card filled in place with its media tips.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "core/managers/ComponentTypes.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/SceneManager.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "data/managers/DataManager.h"
#include "data/views/LocalisationView.h"
#include "engine/Engine.h"
#include "engine/object/Lifetime.h"
#include "engine/runtime/Runtime.h"
#include "mission_views/BonusCardFactory.h"
#include "mission_views/ItemCardFactory.h"

namespace {

using jyr::managers::GlobalManager;
using jyr::views::eCardType;

// Reads the file unformatted, byte for byte; a file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game's managers, the sample cards and the loaded interface scene, with both card factories
// ready to build. `runtime` is declared first and so is destroyed last, after the destructor body
// has released what was built on it.
struct CardWorld {
    eng::Runtime runtime{eng::Runtime::Settings{MAREVO_SOURCE_DIR_PATH "/assets"}};
    GlobalManager* registry = nullptr;
    eng::SceneObject* root = nullptr;
    std::unique_ptr<jyr::views::ItemCardFactory> items;
    std::unique_ptr<jyr::views::BonusCardFactory> bonuses;

    // The order matters: modules and component types are in place before the scene is loaded, and
    // the factories come last because they take the root of the loaded scene.
    CardWorld() {
        eng::InstallModules(runtime);
        jyr::managers::RegisterMarevoComponents();
        eng::CreateObject("MainRoot").AddComponent<jyr::utils::PlayerPreferencesManager>();
        registry = GlobalManager::Instance();
        // The card and map data come from content/Game, whereas the runtime reads its assets from
        // the separate assets directory.
        const std::filesystem::path game = std::filesystem::path(MAREVO_SOURCE_DIR_PATH) / "content" / "Game";
        (void)registry->dataManager->SetData_Cards(Bytes(game / "Cards.xml"));
        (void)registry->dataManager->SetData_LocCards(Bytes(game / "English" / "Cards_English.xml"));
        (void)registry->dataManager->SetData_Map(Bytes(game / "Map.xml"));
        (void)registry->dataManager->SetData_LocMap(Bytes(game / "English" / "Map_English.xml"));
        registry->sceneManager->LoadScene("UIScene_Mobile", jyr::managers::ESceneType::UIScene,
                                          jyr::managers::ESceneLoadMode::Additive);
        // Loading goes on while frames are ticked, so the loop runs until no scene is pending. The
        // limit of 100 frames, 1.6 s of game time, keeps a load that never finishes from hanging
        // the bench.
        for (int frame = 0; frame < 100 && registry->sceneManager->scenesInLoading > 0; ++frame) runtime.Tick(0.016f);
        root = registry->sceneManager->GetRootOfSceneType(jyr::managers::ESceneType::UIScene);
        auto* view = &eng::CreateObject("Views").AddComponent<jyr::views::LocalisationView>();
        items = std::make_unique<jyr::views::ItemCardFactory>(root);
        items->InitLocalisation(view, {"Characteristics", ""}, {"More information", ""});
        bonuses = std::make_unique<jyr::views::BonusCardFactory>(root);
        bonuses->InitLocalisation(view, {"Bonus", ""}, {"More information", ""});
    }
    // Takes down in reverse: the factories go first, since they were given the scene root, then
    // the static colour table and the registry, and the engine modules last.
    ~CardWorld() {
        items.reset();
        bonuses.reset();
        jyr::views::CardFactory::ResetColorTable();
        GlobalManager::Reset();
        eng::ResetModules();
    }
};

// Builds one card of the size per iteration and destroys it at once.
void BuildCards(benchmark::State& state, bool bonus, eCardType size) {
    // The world is set up before the timed loop, so scene and data loading are not in the result.
    CardWorld world;
    auto cards = world.registry->dataManager->GetCards();
    // Each iteration builds the first card of its list, so the iterations are comparable. The two
    // lists hold different card types, and the cast gives both branches of the conditional the
    // common base type.
    const jyr::model::Card* card = bonus ? static_cast<const jyr::model::Card*>(cards->bonusCards->front().get())
                                         : cards->itemCards->front().get();
    // The cast serves the same purpose here: both factories are then used through the base class.
    jyr::views::CardFactory& factory = bonus ? static_cast<jyr::views::CardFactory&>(*world.bonuses) : *world.items;
    for (auto _ : state) {
        eng::SceneObject* built = factory.GetCard(size, card);
        benchmark::DoNotOptimize(built);
        // The card is removed within the timed part, so the result is the cost of building plus
        // destroying. Without this the scene would grow with each iteration and later ones would
        // run under other conditions.
        if (built) eng::DestroyImmediate(*built);
    }
}
// The four cases cross the two card kinds, item and bonus, with the two sizes, selection and deck.
void BM_ItemSelectionCard(benchmark::State& state) { BuildCards(state, false, eCardType::selection); }
void BM_ItemDeckCard(benchmark::State& state) { BuildCards(state, false, eCardType::deck); }
void BM_BonusSelectionCard(benchmark::State& state) { BuildCards(state, true, eCardType::selection); }
void BM_BonusDeckCard(benchmark::State& state) { BuildCards(state, true, eCardType::deck); }
BENCHMARK(BM_ItemSelectionCard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ItemDeckCard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BonusSelectionCard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BonusDeckCard)->Unit(benchmark::kMicrosecond);

// Unlike BuildCards, this fills the same existing popup card again in each iteration, so the loop
// itself creates and destroys no card object.
void BM_FillFullSizeItemCard(benchmark::State& state) {
    CardWorld world;
    auto cards = world.registry->dataManager->GetCards();
    // The path is relative to the root of the loaded scene.
    eng::SceneObject* holder = world.root->RequireChild("Canvas/UI/Popups/FullCard_Popup/Card");
    const jyr::model::ItemCard& card = *cards->itemCards->front();
    for (auto _ : state) world.items->SetFullSizeCard(&card, holder, nullptr);
    // Reports how many media entries the measured card has, as the time is only meaningful beside
    // that number.
    state.counters["tips"] = static_cast<double>(card.medias->size());
}
BENCHMARK(BM_FillFullSizeItemCard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
