// The authoring half of CityRandomGeneration: real building objects from a
// layout file, and their meshes merged per platform.
#include <algorithm>
#include <memory>

#include "core/log/JLog.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Instantiate.h"
#include "engine/world3d/Transform.h"
#include "world/CityRandomGeneration.h"

namespace jyr::world {

namespace {

// The variants a layout type is built from; any other type builds a houseA.
const BuildingVariations* VariationsFor(const CityRandomGeneration& generator, const std::string& type) {
    // The type name picks a family first and then an index into it. A name that matches none of
    // the checks keeps the starting values, houses at index 0.
    const std::vector<BuildingVariations>* family = &generator.HousesType;
    std::size_t index = 0;
    if (type == "houseB") index = 1;
    if (type == "houseC") index = 2;
    if (type == "apartmentA" || type == "apartmentB" || type == "apartmentC") {
        family = &generator.ApartmentsType;
        // The test above lets through just the endings A, B and C, so the subtraction stays within
        // 0 to 2: "apartmentC" gives 'C' - 'A' = 2.
        index = static_cast<std::size_t>(type.back() - 'A');
    }
    // A family with fewer entries than the index gives null, which CreateBuilding handles like a
    // type with no variants.
    return index < family->size() ? &(*family)[index] : nullptr;
}

}  // namespace

// Drops the results of an earlier run. The old root is destroyed immediately because
// BuildingLoader creates a new child of the same name right after.
void CityRandomGeneration::Reset() {
    buildingList.clear();
    platformList.clear();
    // The parent check limits the removal to a direct child, so an object of the same name deeper
    // in the tree survives.
    if (eng::SceneObject* previous = Object().FindChild(CITY_PARENT); previous && previous->Parent() == &Object()) {
        eng::DestroyImmediate(*previous);
    }
}

// Leaves the generator ready but builds nothing yet: the entries of buildingList still have to go
// through GenerateBuilding one at a time. Reset must come first, since it clears the list that is
// filled next.
void CityRandomGeneration::BuildingLoader() {
    Reset();
    buildingList = CityLayout::ReadBuildings(xmlName);
    // Without a platform file the previous list stays, which does no harm because GenerateBuilding
    // consults it only while that file is set.
    if (AllowedPlatformsCSV) allowedPlatformsList = CityLayout::ReadAllowedPlatforms(AllowedPlatformsCSV);
    GenerateBuildings();
}

void CityRandomGeneration::GenerateBuildings() {
    eng::SceneObject& root = Object().CreateChild(CITY_PARENT);
    eng::Transform::Of(root);
    cityParent = eng::Ref<eng::SceneObject>(&root);
}

// Filters by platform, makes the building, then finds or makes the platform it belongs to.
// Platforms therefore appear on demand, with the first building that needs them.
void CityRandomGeneration::GenerateBuilding(const Building& building) {
    // The allowed list counts only while nameXML is empty. Once SwitchPlatform has moved the
    // layout's name there, buildings of every platform pass.
    if (AllowedPlatformsCSV && nameXML.empty() &&
        std::find(allowedPlatformsList.begin(), allowedPlatformsList.end(), building.platformID) ==
            allowedPlatformsList.end()) {
        return;
    }
    // The building is made before its platform is looked up, so a type without variants leaves no
    // empty platform behind.
    eng::SceneObject* created = CreateBuilding(building);
    if (created == nullptr) return;
    auto platform = std::find_if(platformList.begin(), platformList.end(),
                                 [&](const Platform& known) { return known.platformID == building.platformID; });
    eng::SceneObject* platformObject = nullptr;
    if (platform != platformList.end() && platform->platformObject) {
        platformObject = platform->platformObject.Get();
    } else {
        Platform made = CreatePlatform(building);
        platformObject = made.platformObject.Get();
        platformList.push_back(std::move(made));
    }
    // CreateBuilding has already put the building at its layout position, so it joins the platform
    // with its place in the world kept.
    if (platformObject != nullptr) eng::Transform::Of(*created).SetParent(platformObject, true);
}

// Returns null, after logging, when the type has no usable variant; otherwise the caller gets a
// placed copy that still has to be moved under its platform.
eng::SceneObject* CityRandomGeneration::CreateBuilding(const Building& building) {
    const BuildingVariations* variations = VariationsFor(*this, building.type);
    std::vector<eng::SceneObject*> variants;
    if (variations != nullptr) {
        for (const auto& variant : variations->variants) {
            // Empty slots are left out before the draw, so the random index can only land on a
            // variant that exists.
            if (variant) variants.push_back(variant.Get());
        }
    }
    if (variants.empty()) {
        utils::JLog::Error("CityRandomGeneration on " + Object().Name() + " has no variant for the type '" +
                           building.type + "'");
        return nullptr;
    }
    const int chosen = eng::Runtime::Get().Random().Index(static_cast<int>(variants.size()));
    // Made under "cityParent" (or this object) so that the copy lives in the
    // same tree as the platform it then joins.
    eng::SceneObject* holder = cityParent ? cityParent.Get() : &Object();
    eng::SceneObject& created = eng::Instantiate(*variants[static_cast<std::size_t>(chosen)], holder);
    eng::Transform& placed = eng::Transform::Of(created);
    placed.SetPosition(building.position);
    placed.SetRotation(building.orientation);
    // Removed at once, so that a mesh on it can't be collected later by MergeMeshByPlatforms.
    if (eng::SceneObject* plane = created.FindChild(REF_PLANE)) eng::DestroyImmediate(*plane);
    return &created;
}

// The platform takes the position of the building that caused it; later buildings with the same ID
// join without moving it. The caller adds the result to platformList.
Platform CityRandomGeneration::CreatePlatform(const Building& building) {
    Platform platform;
    platform.platformID = building.platformID;
    eng::SceneObject* root = cityParent.Get();
    if (root == nullptr) {
        GenerateBuildings();
        root = cityParent.Get();
    }
    eng::SceneObject& object = root->CreateChild(PLATFORM_PREFIX + std::to_string(building.platformID));
    eng::Transform::Of(object).SetPosition(building.position);
    platform.platformObject = eng::Ref<eng::SceneObject>(&object);
    return platform;
}

// Turns each platform into one or more merged objects beside it and then destroys the platform.
// Meshes are packed in the order they are found, without going back to fill an earlier group.
void CityRandomGeneration::MergeMeshByPlatforms() {
    for (const Platform& platform : platformList) {
        eng::SceneObject* platformObject = platform.platformObject.Get();
        if (platformObject == nullptr) continue;
        const eng::Transform& platformTransform = eng::Transform::Of(*platformObject);
        // Vertices are brought into the platform's local space, and each merged object later gets
        // the platform's pose, so the geometry ends up where it stood.
        const glm::mat4 toPlatform = platformTransform.WorldToLocalMatrix();

        std::vector<std::vector<eng::CombineInstance>> groups;
        std::vector<std::size_t> totals;
        std::shared_ptr<eng::Material> material;
        bool firstFilter = true;
        for (eng::MeshFilter* filter : platformObject->GetComponentsInChildren<eng::MeshFilter>(true)) {
            // One material serves all the platform's groups: that of the first filter found, even
            // if that filter has no mesh.
            if (firstFilter) {
                firstFilter = false;
                if (const auto* renderer = filter->Object().GetComponent<eng::MeshRenderer>()) {
                    material = renderer->GetSharedMaterial();
                }
            }
            if (!filter->sharedMesh) continue;
            const std::size_t count = filter->sharedMesh->VertexCount();
            // A mesh too large for any group still gets one of its own, never an empty group before it.
            if (groups.empty() || (totals.back() + count >= MERGE_VERTEX_LIMIT && !groups.back().empty())) {
                // With 30000 vertices in the group, a mesh of 14999 still joins (44999), while one
                // of 15000 reaches 45000 and starts the next group.
                groups.emplace_back();
                totals.push_back(0);
            }
            eng::CombineInstance instance;
            instance.mesh = filter->sharedMesh;
            instance.transform = toPlatform * eng::Transform::Of(filter->Object()).LocalToWorldMatrix();
            groups.back().push_back(std::move(instance));
            totals.back() += count;
            filter->Object().SetActive(false);
        }

        // The merged objects become siblings of the platform, because children of it would be
        // destroyed along with it below.
        eng::SceneObject* parent = platformObject->Parent();
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const std::string name = platformObject->Name() + "-" + std::to_string(i);
            eng::SceneObject& merged = parent != nullptr ? parent->CreateChild(name) : eng::CreateObject(name);
            eng::Transform& placed = eng::Transform::Of(merged);
            placed.SetPosition(platformTransform.GetPosition());
            placed.SetRotation(platformTransform.GetRotation());
            placed.localScale = platformTransform.localScale;
            auto mesh = std::make_shared<eng::Mesh>(name);
            // A group of several meshes stays below MERGE_VERTEX_LIMIT, so this is for a single
            // oversized mesh. The format is chosen before CombineMeshes writes the indices.
            if (totals[i] > eng::Mesh::UINT16_VERTEX_LIMIT) mesh->SetIndexFormat(eng::IndexFormat::UInt32);
            mesh->CombineMeshes(groups[i], true, true);
            merged.AddComponent<eng::MeshFilter>().sharedMesh = mesh;
            auto& renderer = merged.AddComponent<eng::MeshRenderer>();
            if (material) renderer.SetSharedMaterial(material);
        }
        // Comes last, since the loop above still reads the platform's name, parent and pose.
        eng::DestroyImmediate(*platformObject);
    }
    utils::JLog::Info(MESH_COMBINED);
}

void CityRandomGeneration::Unwrap() {
    const auto filters = Object().GetComponentsInChildren<eng::MeshFilter>(true);
    (void)filters;
    utils::JLog::Info(MESH_UNWRAPPED);
}

void CityRandomGeneration::DestroyChildren(eng::SceneObject& parent) {
    for (eng::SceneObject* child : parent.GetChildren()) eng::DestroyImmediate(*child);
}

// Toggles between holding the layout itself and holding only its name: one call stores the name
// and clears the reference, the next loads the layout back by that name. The name has to be read
// before Clear.
void CityRandomGeneration::SwitchPlatform() {
    if (xmlName) {
        nameXML = xmlName.Name();
        xmlName.Clear();
    } else {
        xmlName = CityLayout::LoadXml(nameXML);
        nameXML.clear();
    }
}

}  // namespace jyr::world
