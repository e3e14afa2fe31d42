#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Camera;
class ReflectionProbe;
class SceneObject;
}  // namespace eng

namespace jyr::world::Envmap {

// One capture point of the environment-map tool: an orthographic camera
// looking down on the place from above draws into its target texture, the
// picture is written as a PNG file among the assets and shown on a display
// sphere at the point. The debug camera, the sphere the render camera sees
// and the reflection probe are the author's view of the capture.
//
// When enabled it fills the references still missing: the cameras of its
// direct children "RenderCamera" and "DebugCamera", a display sphere made
// from `envmapSphereTemplate` (named `textureName`, under this object), and
// the first reflection probe and mesh renderer of its subtree, inactive
// objects included.
class Envmap_Renderer : public eng::Component {
public:
    static inline const std::string RENDER_CAMERA = "RenderCamera";
    static inline const std::string DEBUG_CAMERA = "DebugCamera";
    static inline const std::string DEFAULT_TEXTURE_NAME = "ENVMAP_";
    // Where the pictures go, under the application's data folder.
    static inline const std::string OUTPUT_FOLDER = "3D_Assets/Environments/Envmap/";
    // The cameras look down from above the point; the tiny x offset keeps
    // their view from lining up exactly with the world's axes.
    static constexpr glm::vec3 CAMERA_LOCAL_POSITION{0.0001f, 100.0f, 0.0f};

    std::string textureName = DEFAULT_TEXTURE_NAME;
    eng::Ref<eng::Camera> renderCamera;
    eng::Ref<eng::Camera> debugCamera;
    // The display sphere's template, a resource path.
    std::string envmapSphereTemplate;
    eng::Ref<eng::SceneObject> envmapTargetSphere;
    eng::Ref<eng::SceneObject> envmapRenderSphere;
    eng::Ref<eng::ReflectionProbe> envmapReflectionProbe;

    // Draws the render camera into its target, writes the picture to the
    // output file and shows it on the display sphere. Answers whether the
    // file was written; every failure is logged and leaves the file as it was.
    bool Render();
    // The render sphere, the reflection probe and the debug camera.
    void ViewCAM(bool state);
    // The display sphere.
    void ViewENV(bool state);
    void SetSize(float envMapDiameter);

    // OUTPUT_FOLDER + textureName + ".png" under the data folder; none when
    // the name would lead out of that folder.
    std::optional<std::filesystem::path> OutputFile(const std::filesystem::path& dataFolder) const;

    static void Register();

protected:
    void OnEnable() override;

private:
    void MakeTargetSphere();
};

}  // namespace jyr::world::Envmap
