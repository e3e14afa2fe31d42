#pragma once

#include <string>
#include <vector>

#include "app/scenetool/SceneEdit.h"
#include "engine/runtime/Outcome.h"

namespace scenetool {

struct OperationOptions {
    // A layout or allowed-platform file to use instead of the one the
    // object's components remember (names under cityGeneration/XML and CSV).
    std::string layout;
    std::string csv;
};

// The authoring operations the tool runs on one object of a scene:
//   markers  the background city's markers from the layout file
//            (GenerateCityDummy, added when the object has none);
//   snap     the building slot snapped onto its model (BuildingSetup_SnapAndLink);
//   merge    the layout's buildings built from the variants and merged by
//            platform (CityRandomGeneration), each merged mesh written as a
//            .glb under the assets folder and named by its MeshFilter.
// Answers the object whose subtree changed.
[[nodiscard]] eng::Outcome<const eng::SceneObject*> RunOperation(SceneEdit& edit, eng::SceneObject& target,
                                                                 const std::string& operation,
                                                                 const OperationOptions& options);

std::vector<std::string> OperationNames();

// Where the meshes of a merge are written, under the assets folder.
std::string MergedMeshFolder(const std::string& sceneName);

}  // namespace scenetool
