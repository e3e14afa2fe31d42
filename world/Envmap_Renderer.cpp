/*
 * Captures a place as a picture: the render camera draws into its target texture, and the pixels
 * are read back, encoded as PNG, written under the data folder and shown on a display sphere.
 * Enabling the component fills in missing references first; capturing, resizing and view switching
 * then work on whatever references are set. A capture counts as done once its file is written, so
 * a missing sphere or material is logged without turning the result into a failure.
 */
#include "world/Envmap_Renderer.h"

#include <fstream>
#include <memory>
#include <system_error>

#include "core/log/JLog.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Texture2D.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/ReflectionProbe.h"
#include "engine/world3d/RenderTexture.h"
#include "engine/world3d/Transform.h"

namespace jyr::world::Envmap {

using utils::JLog;

namespace {

// Written beside the file and renamed over it, so a failed write never
// leaves half a picture where the last good one was.
eng::Status WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return eng::Status::Failure("cannot make the folder " + file.parent_path().string());
    // The part file sits in the same folder as the final one, because a rename cannot be counted
    // on across file systems: `a.png` is first written as `a.png.part`.
    std::filesystem::path part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closed before the check, since buffered bytes may only be written out here and a failure
        // would otherwise go unnoticed. The stream must also be done with the file before the
        // rename below.
        out.close();
        if (!out) {
            std::filesystem::remove(part, error);
            return eng::Status::Failure("cannot write " + file.string());
        }
    }
    std::filesystem::rename(part, file, error);
    if (error) {
        std::filesystem::remove(part, error);
        return eng::Status::Failure("cannot write " + file.string());
    }
    return eng::Status::Success();
}

// The old target comes back however the capture ends.
class ActiveTargetScope {
public:
    // The previous target is read in the initializer list, which runs before the body puts the new
    // one in place. The shared pointer keeps it alive until the destructor hands it back.
    explicit ActiveTargetScope(std::shared_ptr<eng::RenderTexture> target) : previous(eng::RenderTexture::GetActive()) {
        eng::RenderTexture::SetActive(std::move(target));
    }
    ~ActiveTargetScope() { eng::RenderTexture::SetActive(std::move(previous)); }
    ActiveTargetScope(const ActiveTargetScope&) = delete;
    ActiveTargetScope& operator=(const ActiveTargetScope&) = delete;

private:
    std::shared_ptr<eng::RenderTexture> previous;
};

}  // namespace

// References that are already set are kept, so enabling again makes no second display sphere while
// the first still exists.
void Envmap_Renderer::OnEnable() {
    if (!renderCamera) renderCamera = Object().FindChild<eng::Camera>(RENDER_CAMERA);
    if (!debugCamera) debugCamera = Object().FindChild<eng::Camera>(DEBUG_CAMERA);
    if (!envmapTargetSphere) MakeTargetSphere();
    if (!envmapReflectionProbe) envmapReflectionProbe = Object().GetComponentInChildren<eng::ReflectionProbe>(true);
    if (!envmapRenderSphere) {
        if (auto* renderer = Object().GetComponentInChildren<eng::MeshRenderer>(true))
            envmapRenderSphere = &renderer->Object();
    }
}

// Stores the sphere in `envmapTargetSphere` only once it is fully placed. Without a template, or
// when no instance comes back, the reference stays empty and the next enable tries again.
void Envmap_Renderer::MakeTargetSphere() {
    if (envmapSphereTemplate.empty()) {
        JLog::Error(*this, "Envmap " + Object().Name() + " has no display sphere template");
        return;
    }
    eng::SceneObject* sphere = eng::Instantiate(envmapSphereTemplate, &Object());
    if (sphere == nullptr) return;
    sphere->SetName(textureName);
    // Placed at the point with the template's own turn and size in the world,
    // as if made there and then put under the point.
    eng::Transform& transform = eng::Transform::Of(*sphere);
    // Both values are copied before the world setters run, because setting the world rotation
    // changes the local one read here.
    const glm::quat turn = transform.localRotation;
    const glm::vec3 size = transform.localScale;
    const glm::vec3 parentScale = eng::Transform::Of(Object()).GetLossyScale();
    transform.SetPosition(eng::Transform::Of(Object()).GetPosition());
    transform.SetRotation(turn);
    // Dividing by the parent's world scale cancels it: a template size of 2 under a parent scaled
    // 50 gets a local scale of 0.04, which is 2 again in the world. An axis with parent scale 0
    // keeps the template size instead of dividing by 0.
    for (int axis = 0; axis < 3; ++axis)
        transform.localScale[axis] = parentScale[axis] != 0.0f ? size[axis] / parentScale[axis] : size[axis];
    envmapTargetSphere = sphere;
}

bool Envmap_Renderer::Render() {
    eng::Camera* camera = renderCamera.Get();
    if (camera == nullptr || !camera->targetTexture) {
        JLog::Error(*this, "Render - " + Object().Name() + " has no render camera with a target texture");
        return false;
    }
    const std::shared_ptr<eng::RenderTexture> target = camera->targetTexture;
    auto texture = std::make_shared<eng::Texture2D>(target->Width(), target->Height(), textureName);
    eng::Status read;
    {
        // The target has to be active for the read-back, as `ReadPixels` takes its pixels from the
        // active target. The block ends the scope before encoding and file work start.
        ActiveTargetScope scope(target);
        camera->Render();
        read = texture->ReadPixels({0, 0, target->Width(), target->Height()}, 0, 0);
        texture->Apply();
    }
    // NOTE: without a picture (nothing drew, as in a run without a window) no
    // file is written: a blank one would pass for a capture.
    if (!read) {
        JLog::Error(*this, "Render - " + textureName + ": " + read.error);
        return false;
    }
    const std::filesystem::path dataFolder = eng::Runtime::Get().GetResources().Root();
    const std::optional<std::filesystem::path> file = OutputFile(dataFolder);
    if (!file) {
        JLog::Error(*this, "Render - refused texture name '" + textureName + "': it leads out of " + OUTPUT_FOLDER);
        return false;
    }
    const auto encoded = texture->EncodeToPNG();
    if (!encoded) {
        JLog::Error(*this, "Render - " + textureName + ": " + encoded.error);
        return false;
    }
    if (const eng::Status written = WriteBytes(*file, *encoded); !written) {
        JLog::Error(*this, "Render - " + written.error);
        return false;
    }
    eng::SceneObject* sphere = envmapTargetSphere.Get();
    auto* sphereRenderer = sphere ? sphere->GetComponent<eng::MeshRenderer>() : nullptr;
    std::shared_ptr<eng::Material> material = sphereRenderer ? sphereRenderer->GetSharedMaterial() : nullptr;
    if (material) {
        material->SetMainTexture(texture);
    } else {
        JLog::Error(*this, "Render - " + textureName + " has no display sphere with a material to show it on");
    }
    if (sphere) sphere->SetName(textureName);
    return true;
}

// With the name `ENVMAP_Plaza` the answer ends in `Envmap/ENVMAP_Plaza.png`. An empty name, a
// slash, a backslash or an embedded null character gives none, and the relative path check decides
// on the rest.
std::optional<std::filesystem::path> Envmap_Renderer::OutputFile(const std::filesystem::path& dataFolder) const {
    // One plain file name inside the folder: no separators, no "." or "..".
    const bool plainName = !textureName.empty() && textureName.find_first_of("/\\") == std::string::npos &&
                           textureName.find('\0') == std::string::npos;
    const std::string relative = OUTPUT_FOLDER + textureName + ".png";
    if (!plainName || !eng::Resources::IsSafeRelativePath(relative)) return std::nullopt;
    return dataFolder / relative;
}

void Envmap_Renderer::ViewCAM(bool state) {
    if (eng::SceneObject* sphere = envmapRenderSphere.Get()) sphere->SetActive(state);
    if (eng::ReflectionProbe* probe = envmapReflectionProbe.Get()) probe->SetEnabled(state);
    if (eng::Camera* camera = debugCamera.Get()) camera->SetEnabled(state);
}

void Envmap_Renderer::ViewENV(bool state) {
    if (eng::SceneObject* sphere = envmapTargetSphere.Get()) sphere->SetActive(state);
}

// One diameter drives everything: 500 gives the object a scale of 50, both cameras an orthographic
// size of 250 and the probe a size of 500 on each axis. Missing references are skipped.
void Envmap_Renderer::SetSize(float envMapDiameter) {
    const float d = envMapDiameter;
    eng::Transform& own = eng::Transform::Of(Object());
    own.localScale = glm::vec3(0.1f * d);
    if (eng::SceneObject* sphere = envmapTargetSphere.Get()) {
        eng::Transform& transform = eng::Transform::Of(*sphere);
        transform.SetPosition(own.GetPosition());
        // A local scale of 1 lets the display sphere take its size from this object's scale,
        // replacing the size it was made with.
        transform.localScale = glm::vec3(1.0f);
    }
    for (eng::Camera* camera : {debugCamera.Get(), renderCamera.Get()}) {
        if (camera == nullptr) continue;
        camera->orthographicSize = d / 2.0f;
        camera->GetTransform().localPosition = CAMERA_LOCAL_POSITION;
    }
    if (eng::ReflectionProbe* probe = envmapReflectionProbe.Get()) probe->size = glm::vec3(d);
}

void Envmap_Renderer::Register() {
    eng::ComponentRegistry::Register<Envmap_Renderer>("Envmap_Renderer")
        .Field("textureName", &Envmap_Renderer::textureName)
        .Field("renderCamera", &Envmap_Renderer::renderCamera)
        .Field("debugCamera", &Envmap_Renderer::debugCamera)
        .Field("envmapSphereTemplate", &Envmap_Renderer::envmapSphereTemplate)
        .Field("envmapTargetSphere", &Envmap_Renderer::envmapTargetSphere)
        .Field("envmapRenderSphere", &Envmap_Renderer::envmapRenderSphere)
        .Field("envmapReflectionProbe", &Envmap_Renderer::envmapReflectionProbe);
}

}  // namespace jyr::world::Envmap
