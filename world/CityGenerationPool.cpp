/*
 * Builds up a stock of building instances over time and lends them out by type. Start must run
 * first, as it makes the hidden root and finds the usable templates; Update then paces
 * CreationStep, which adds at most one instance per call. For each type two counters run over the
 * same slots: those below handedOut are lent, those from there up to created are ready.
 * ResetAllPositions takes the loans back by setting handedOut to zero, without touching created.
 */
#include "world/CityGenerationPool.h"

#include "core/log/JLog.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/RandomSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "world/SceneTransforms.h"

namespace jyr::world {

namespace {

// Indexed by BuildingType, so the order here and in the upper-case table has to follow the enum.
constexpr std::array<std::string_view, CityGenerationPool::TYPE_COUNT> TYPE_NAMES = {
    "HouseA", "HouseB", "HouseC", "ApartmentA", "ApartmentB", "ApartmentC"};
constexpr std::array<std::string_view, CityGenerationPool::TYPE_COUNT> UPPER_TYPE_NAMES = {
    "HOUSEA", "HOUSEB", "HOUSEC", "APARTMENTA", "APARTMENTB", "APARTMENTC"};

}  // namespace

// The constructor and destructor are defined here because the header merely declares RandomSource,
// and unique_ptr needs the complete type to destroy it. The fixed seed gives the same series of
// variant draws in every run.
CityGenerationPool::CityGenerationPool() : random(std::make_unique<eng::SeededRandomSource>(RANDOM_SEED)) {}
CityGenerationPool::~CityGenerationPool() = default;

std::string_view CityGenerationPool::TypeName(BuildingType type) { return TYPE_NAMES[Index(type)]; }

// The comparison is exact, so the caller must upper-case the name first: "HOUSEA" gives 0,
// "houseA" gives -1.
int CityGenerationPool::TypeIndexOf(std::string_view upperCaseName) {
    for (std::size_t i = 0; i < TYPE_COUNT; ++i) {
        if (UPPER_TYPE_NAMES[i] == upperCaseName) return static_cast<int>(i);
    }
    return -1;
}

int CityGenerationPool::VariantCount(BuildingType type) {
    return type == BuildingType::ApartmentA || type == BuildingType::ApartmentC ? 4 : 3;
}

void CityGenerationPool::Start() {
    rootGO = &Object().Root();
    eng::SceneObject& generation = rootGO->CreateChild(ROOT_GENERATION);
    generation.SetActive(false);
    rootGOGen = &generation;

    eng::Resources& resources = eng::Runtime::Get().GetResources();
    for (std::size_t i = 0; i < TYPE_COUNT; ++i) {
        const auto type = static_cast<BuildingType>(i);
        // All slots exist from the start as null references, which lets CreationStep write by
        // index.
        pools[i].assign(POOL_SIZE, nullptr);
        templates[i].clear();
        for (int variant = 1; variant <= VariantCount(type); ++variant) {
            // Variants are numbered from 1, so the first path is
            // "CityGeneration/CombinedPrefabs/Set_HouseA1".
            std::string path = TEMPLATE_FOLDER + "Set_" + std::string(TypeName(type)) + std::to_string(variant);
            // A missing template has been reported by the resources; the
            // type is then built from the others.
            if (resources.Load<eng::TemplateAsset>(path)) templates[i].push_back(std::move(path));
        }
    }
}

void CityGenerationPool::Update() {
    if (!canBuildCity) return;
    const double now = eng::Runtime::Get().time.time;
    // The value -1 means no step has been made yet, so the first one runs without waiting. After a
    // step at 10.0 the next needs a time above 10.5.
    if (previousBuildingTime != -1.0 && now - previousBuildingTime <= delayBetweenBuildings) return;
    // Lowered before the step, which raises it again after an attempt to create; if it ends the
    // round instead, the flag stays down.
    canBuildCity = false;
    previousBuildingTime = now;
    CreationStep();
}

void CityGenerationPool::CreationStep() {
    for (std::size_t tried = 0; tried < TYPE_COUNT; ++tried) {
        const std::size_t type = static_cast<std::size_t>(typeCounter) % TYPE_COUNT;
        // A type without any loaded template counts as full, which also keeps the random draw
        // below from being asked for an index into an empty list.
        const bool full = created[type] >= POOL_SIZE || templates[type].empty();
        if (!full) {
            const std::vector<std::string>& variants = templates[type];
            const int pick = random->Index(static_cast<int>(variants.size()));
            eng::SceneObject* instance = eng::Instantiate(variants[static_cast<std::size_t>(pick)], rootGOGen.Get());
            // A failed instantiation leaves the count alone, so the same slot is tried again on
            // the type's next turn.
            if (instance != nullptr) {
                pools[type][created[type]] = instance;
                ++created[type];
            }
            canBuildCity = true;
            typeCounter = static_cast<int>((type + 1) % TYPE_COUNT);
            return;
        }
        // With the counter at 4 and both last types full, the loop passes 4, reaches 5 and stops
        // here with nothing created.
        if (type == Index(BuildingType::ApartmentC)) {
            // Every pool is full or the round is over: creation waits for the
            // dioramas to ask again, from HouseA.
            typeCounter = 0;
            return;
        }
        typeCounter = static_cast<int>(type + 1);
    }
}

eng::SceneObject* CityGenerationPool::GetBuilding(std::string_view type) {
    const int index = TypeIndexOf(type);
    if (index < 0) return nullptr;
    const auto i = static_cast<std::size_t>(index);
    // Keeps handedOut from passing created, so a slot not yet filled is not lent.
    if (handedOut[i] >= created[i]) return nullptr;
    return pools[i][handedOut[i]++].Get();
}

void CityGenerationPool::ResetAllPositions() {
    for (std::size_t i = 0; i < TYPE_COUNT; ++i) {
        // Slots from handedOut upward have not been lent since the last reset, so there is nothing
        // to move back there.
        for (std::size_t n = 0; n < handedOut[i]; ++n) {
            if (eng::SceneObject* instance = pools[i][n].Get()) SetLocalPositionZero(*instance);
        }
        handedOut[i] = 0;
    }
    SetGenPoolRootGOActive(false);
}

void CityGenerationPool::SetGenPoolRootGOActive(bool value) {
    if (eng::SceneObject* generation = rootGOGen.Get()) generation->SetActive(value);
}

eng::SceneObject* CityGenerationPool::Instance(BuildingType type, std::size_t index) const {
    const std::size_t i = Index(type);
    return index < created[i] ? pools[i][index].Get() : nullptr;
}

}  // namespace jyr::world
