/*
 * Runs one of three authoring operations on an object of an opened scene and answers the object
 * whose subtree the caller has to write back. RunOperation picks the helper by name. Each helper
 * works through a component of the target, and every problem comes back as a failure with a
 * message. The scene file itself is not written here: the caller hands the answer to
 * SceneEdit::SaveSubtree. Merge does write files of its own, one mesh per merged object, before
 * the scene is saved.
 */
#include "app/scenetool/Operations.h"

#include <fstream>

#include "engine/mesh/GltfMeshWriter.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/world3d/Transform.h"
#include "world/BuildingSetup_SnapAndLink.h"
#include "world/CityLayout.h"
#include "world/CityRandomGeneration.h"
#include "world/GenerateCityDummy.h"

namespace scenetool {

namespace {

using Result = eng::Outcome<const eng::SceneObject*>;

// An existing component keeps the files it remembers, and an option replaces only the one it
// names. A component added here is part of the target, so it is saved with the subtree.
Result Markers(eng::SceneObject& target, const OperationOptions& options) {
    auto* tool = target.GetComponent<jyr::world::GenerateCityDummy>();
    if (tool == nullptr) tool = &target.AddComponent<jyr::world::GenerateCityDummy>();
    if (!options.layout.empty()) {
        tool->xmlName = jyr::world::CityLayout::LoadXml(options.layout);
        if (!tool->xmlName) return Result::Failure("no layout file '" + options.layout + "'");
    }
    if (!options.csv.empty()) {
        tool->allowedPlatformsCSV = jyr::world::CityLayout::LoadCsv(options.csv);
        if (!tool->allowedPlatformsCSV) return Result::Failure("no allowed-platform file '" + options.csv + "'");
    }
    if (!tool->GenerateDummy()) return Result::Failure("no markers were generated on '" + target.GetFullPath() + "'");
    return Result::Success(&target);
}

Result Snap(eng::SceneObject& target) {
    auto* snap = target.GetComponent<jyr::world::BuildingSetup_SnapAndLink>();
    if (snap == nullptr) return Result::Failure("'" + target.GetFullPath() + "' has no BuildingSetup_SnapAndLink");
    eng::Transform* model = snap->buildingTarget.Get();
    if (model == nullptr) return Result::Failure("'" + target.GetFullPath() + "' has no buildingTarget");
    // Taken before SnapAndLink runs, so that the answer still covers the place the model came from
    // if the call moves it. A model without a parent is refused, since no object would hold that
    // place.
    const eng::SceneObject* formerParent = model->Object().Parent();
    if (formerParent == nullptr) {
        return Result::Failure("the building model '" + model->Object().Name() + "' is a top of the file");
    }
    snap->SnapAndLink();
    // For a slot City/Slots/A and a model that was under City/Models this is City, so one rewrite
    // covers both places.
    const eng::SceneObject* changed = CommonAncestor(target, *formerParent);
    if (changed == nullptr) return Result::Failure("the slot and its model lie under different tops of the file");
    return Result::Success(changed);
}

Result Merge(SceneEdit& edit, eng::SceneObject& target, const OperationOptions& options) {
    auto* generator = target.GetComponent<jyr::world::CityRandomGeneration>();
    if (generator == nullptr) return Result::Failure("'" + target.GetFullPath() + "' has no CityRandomGeneration");
    if (!options.layout.empty()) generator->xmlName = jyr::world::CityLayout::LoadXml(options.layout);
    if (!options.csv.empty()) generator->AllowedPlatformsCSV = jyr::world::CityLayout::LoadCsv(options.csv);
    // Checked after the options are applied, so it catches both a component that never had a
    // layout and a named layout that did not load.
    if (!generator->xmlName) return Result::Failure("'" + target.GetFullPath() + "' has no layout file to build");

    generator->BuildingLoader();
    // The loop runs over a copy, so it does not depend on buildingList staying unchanged while
    // GenerateBuilding works on the same generator.
    const std::vector<jyr::world::Building> buildings = generator->buildingList;
    for (const jyr::world::Building& building : buildings) generator->GenerateBuilding(building);
    generator->MergeMeshByPlatforms();

    eng::Resources& resources = eng::Runtime::Get().GetResources();
    const std::string folder = MergedMeshFolder(edit.SceneName());
    std::error_code error;
    // A folder that already exists is no error here, and a real one arrives in `error` instead of
    // as an exception.
    std::filesystem::create_directories(resources.Root() / folder, error);
    if (error) return Result::Failure("cannot make " + (resources.Root() / folder).string() + ": " + error.message());
    eng::SceneObject* root = generator->cityParent.Get();
    if (root == nullptr) return Result::Failure("the merge left no cityParent");
    for (eng::SceneObject* merged : root->GetChildren()) {
        auto* filter = merged->GetComponent<eng::MeshFilter>();
        auto* renderer = merged->GetComponent<eng::MeshRenderer>();
        // Children without a filter, a renderer or a mesh have nothing to write and stay as they
        // are.
        if (filter == nullptr || renderer == nullptr || !filter->sharedMesh) continue;
        const auto bytes = eng::EncodeGlb(*filter->sharedMesh, renderer->GetSharedMaterials());
        if (!bytes) return Result::Failure("cannot encode the mesh of '" + merged->Name() + "': " + bytes.error);
        // The resource path has no extension; only the file on disk gets it. Scene "Old" and
        // object "P1" give cityGeneration/Merged/Old/P1 and the file P1.glb.
        const std::string path = folder + "/" + merged->Name();
        {
            // The stream lives only in this block, so the file is closed before Load reads it
            // back. An earlier file of the same name is overwritten.
            std::ofstream out(resources.Root() / (path + ".glb"), std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.value->data()), static_cast<std::streamsize>(bytes.value->size()));
            if (!out) return Result::Failure("cannot write " + (resources.Root() / (path + ".glb")).string());
        }
        filter->sharedMesh = resources.Load<eng::Mesh>(path);
        if (!filter->sharedMesh) return Result::Failure("the written mesh " + path + " does not read back");
        // The file carries the material, which the renderer then draws with.
        renderer->SetSharedMaterials({});
    }
    return Result::Success(&target);
}

}  // namespace

// Keep these names in step with the comparisons in RunOperation: the command line is checked
// against this list before the scene is opened.
std::vector<std::string> OperationNames() { return {"markers", "snap", "merge"}; }

std::string MergedMeshFolder(const std::string& sceneName) { return "cityGeneration/Merged/" + sceneName; }

eng::Outcome<const eng::SceneObject*> RunOperation(SceneEdit& edit, eng::SceneObject& target,
                                                   const std::string& operation, const OperationOptions& options) {
    if (operation == "markers") return Markers(target, options);
    if (operation == "snap") return Snap(target);
    if (operation == "merge") return Merge(edit, target, options);
    return Result::Failure("no operation '" + operation + "' (markers, snap or merge)");
}

}  // namespace scenetool
