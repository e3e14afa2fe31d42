#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/object/Component.h"

namespace eng {
class SceneObject;
}

namespace jyr::world {

// The orbit values of one point of view of a diorama, on the point-of-view
// object: choosing the point of view copies them into the orbit camera and
// centres the orbit on it, and hides the point's own marker so that it can
// be neither seen nor tapped while the camera turns around it.
class CameraSettings : public eng::Component {
public:
    float horizontalSpeed = 1.0f;
    float verticalSpeed = 1.0f;
    float VerticalPanMinHeight = 1.0f;
    float VerticalPanMaxHeight = 80.0f;
    bool lookAt = false;
    float yMaxAngle = 45.0f;
    float yAngleRange = 15.0f;
    // Held per point of view but not copied into the camera: its zoom gain and
    // distance limits stay the camera's own.
    float zoomSpeed = 5.0f;
    float distanceMin = 0.5f;
    float distanceMax = 15.0f;
    // Where the point's marker stands, below the point.
    glm::vec3 pointOfViewOffset{0.0f};
    // Degrees added to the starting yaw of a camera that starts here.
    float offsetRotation = 0.0f;
    // Set in a scene to apply the settings once, for a look in the editor.
    bool debugFocus = false;

    // Applies the settings to the first orbit camera of the loaded scenes;
    // nothing when there is none.
    void SetSettings();

    static void Register();

protected:
    void Update() override;
};

}  // namespace jyr::world
