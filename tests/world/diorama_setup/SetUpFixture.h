#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/managers/SoundManager.h"
#include "tests/kit/UiDriver.h"
#include "tests/world/dioramas/DioramaFixture.h"

namespace eng {
class GraphicRaycaster;
class Image;
}  // namespace eng

namespace jyr::utils {
class InteractionTouch;
}

namespace diorama_setup {

using dioramas::Journal;

// The sounds asked for, by name, without playing them.
struct RecordingSound : jyr::managers::SoundManager {
    explicit RecordingSound(Journal& played) : played(played) {}
    void PlayFX(jyr::managers::Sounds id, bool /*loop*/) override {
        played.push_back(jyr::managers::SoundTable::Name(id));
    }
    Journal& played;
};

// What a test diorama scene holds; each part can be left out.
struct SceneParts {
    bool navigation = true;
    bool pointOfView = true;
    bool orbitCamera = true;
};

// The diorama chain on the shipped user-interface scenes, with small
// diorama scenes of our own under the shipped diorama ids (so the map data's
// records and texts apply), marker templates built on the building scene's
// root, an event system for the pointer, and the sounds recorded.
class SetUpTest : public dioramas::DioramaTest {
protected:
    SetUpTest();

    // A diorama whose slots cover the table's cases: a trimmed duplicate, a
    // building of another diorama, one without a card anchor; points of view
    // with and without a record; one navigation point to D_03_Hills.
    void WriteOldTown(const SceneParts& parts = {}, const std::string& sceneName = "D_01_OldTown");
    // The diorama a navigation point leads to: two points of view with a record.
    void WriteHills();
    void AddMarkerTemplates();
    // Opens from the map on the building's point of view, or as a navigation
    // point would (no centred point of view).
    void OpenFromMap(const std::string& building, const std::string& dioramaId);
    void OpenByNavigation(const std::string& dioramaId);

    eng::SceneObject& Root();
    eng::SceneObject& Point(const std::string& path);
    // The marker placed under a point ("PointOfView/Pov_X" or "Navigation/D_Y").
    eng::SceneObject* MarkerOf(const std::string& path);
    eng::Image* ImageOf(const std::string& path);
    eng::GraphicRaycaster* ReceiverOf(const std::string& path);
    jyr::utils::InteractionTouch* TouchOf(const std::string& path);
    // Where the point's marker is on the screen, through the main camera.
    glm::vec2 ScreenPointOf(const std::string& path);
    std::string TooltipText();

    Journal played;
    kit::UiDriver pointer{kit};
};

}  // namespace diorama_setup
