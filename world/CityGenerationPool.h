#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class RandomSource;
class SceneObject;
class TemplateAsset;
}  // namespace eng

namespace jyr::world {

// The six kinds of background building, in the order the pool fills them.
enum class BuildingType : int { HouseA = 0, HouseB, HouseC, ApartmentA, ApartmentB, ApartmentC };

// The background buildings of the whole run, on the root of the scene
// "CityGeneration_Buildings": one instance every half second or so, in turn
// per type, up to 100 of each, made from the type's templates and kept under
// the hidden "Root_Generation". A diorama borrows them for its markers and
// gives them all back when it is left; they are never destroyed.
class CityGenerationPool : public eng::Component {
public:
    static constexpr std::size_t TYPE_COUNT = 6;
    static constexpr std::size_t POOL_SIZE = 100;
    static constexpr float delayBetweenBuildings = 0.5f;
    static inline const std::string ROOT_GENERATION = "Root_Generation";
    static inline const std::string TEMPLATE_FOLDER = "CityGeneration/CombinedPrefabs/";
    static constexpr std::uint64_t RANDOM_SEED = 20261227;

    CityGenerationPool();
    ~CityGenerationPool() override;

    // The type's name as written in the templates ("HouseA"), and the type a
    // marker's name asks for in any letter case; -1 for none of the six.
    static std::string_view TypeName(BuildingType type);
    static int TypeIndexOf(std::string_view upperCaseName);
    // How many template variants each type has (3 or 4).
    static int VariantCount(BuildingType type);

    // The next instance of that type not handed out since the last reset,
    // asked for with the upper-case type name; null when there is none left
    // or the name is no type. Handing out neither moves nor shows it.
    eng::SceneObject* GetBuilding(std::string_view type);
    // Every handed-out instance back at the origin of the hidden root.
    void ResetAllPositions();
    void SetGenPoolRootGOActive(bool value);

    // Created so far and handed out since the last reset, per type.
    std::size_t CreatedCount(BuildingType type) const { return created[Index(type)]; }
    std::size_t HandedOutCount(BuildingType type) const { return handedOut[Index(type)]; }
    eng::SceneObject* Instance(BuildingType type, std::size_t index) const;

    // Where the variants are drawn from. The pool keeps its own draws, so
    // that the background city never moves the game's own sequence (a
    // replayed run draws the same cards whatever the city did meanwhile).
    std::unique_ptr<eng::RandomSource> random;

    bool canBuildCity = true;
    int typeCounter = 0;
    double previousBuildingTime = -1.0;
    eng::Ref<eng::SceneObject> rootGO;
    eng::Ref<eng::SceneObject> rootGOGen;

protected:
    void Start() override;
    void Update() override;

private:
    static std::size_t Index(BuildingType type) { return static_cast<std::size_t>(type); }
    // One creation step: the next type (in turn) whose pool is not full gets
    // one instance; a full ApartmentC ends the round and stops creation.
    void CreationStep();

    std::array<std::vector<eng::Ref<eng::SceneObject>>, TYPE_COUNT> pools;
    std::array<std::size_t, TYPE_COUNT> created{};
    std::array<std::size_t, TYPE_COUNT> handedOut{};
    std::array<std::vector<std::string>, TYPE_COUNT> templates;
};

}  // namespace jyr::world
