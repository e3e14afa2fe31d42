/*
 * Edits and runs a list of capture points, where an entry's position in the list is its only
 * handle. Operations on one entry check the index through InRange, or through RendererAt when they
 * also need a live renderer, and then hand the work to that Envmap_Renderer. Removing or moving an
 * entry changes the indices of others, so a caller must not keep an old index afterwards.
 */
#include "world/Envmap_Manager.h"

#include <algorithm>

#include "core/log/JLog.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/world3d/RenderSettings.h"
#include "engine/world3d/Transform.h"

namespace jyr::world::Envmap {

using utils::JLog;

namespace {

std::string OutsideText(const char* operation, int index, std::size_t count) {
    return std::string(operation) + " - index " + std::to_string(index) + " is outside the list of " +
           std::to_string(count) + " entries";
}

}  // namespace

bool Envmap_Manager::InRange(const char* operation, int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < envmapRenderers.size()) return true;
    JLog::Error(*this, OutsideText(operation, index, envmapRenderers.size()) + ": nothing done");
    return false;
}

// Logs the reason itself, so a caller only has to test for null. After a non-null answer the index
// is known to be in range and can be used on the list directly.
Envmap_Renderer* Envmap_Manager::RendererAt(const char* operation, int index) {
    if (!InRange(operation, index)) return nullptr;
    Envmap_Renderer* renderer = envmapRenderers[static_cast<std::size_t>(index)].envmapRenderer.Get();
    if (renderer == nullptr)
        JLog::Error(*this, std::string(operation) + " - entry " + std::to_string(index) +
                               " has no capture point: nothing done");
    return renderer;
}

void Envmap_Manager::CreateEnvmap() {
    Envmap_Renderer* model = envmapRenderers.empty() ? nullptr : envmapRenderers.front().envmapRenderer.Get();
    if (model == nullptr) {
        JLog::Error(*this, envmapRenderers.empty()
                               ? "CreateEnvmap - the list is empty: a new capture point is a copy of the first one"
                               : "CreateEnvmap - the first entry has no capture point to copy");
        return;
    }
    eng::SceneObject* reference = newEnvmapPositionReference.Get();
    if (reference == nullptr)
        JLog::Warning(*this, "CreateEnvmap - no position reference: the new capture point stands at the origin");
    const std::string name = reference ? reference->Name() : std::string();

    // The new entry starts from a default holder, so its size is the holder's default and not that
    // of the first entry.
    Envmap_RendererHolder holder;
    eng::SceneObject& copy = eng::Instantiate(model->Object(), &Object());
    eng::Transform& transform = eng::Transform::Of(copy);
    transform.SetPosition(reference ? eng::Transform::Of(*reference).GetPosition() : glm::vec3(0.0f));
    transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // A reference named "Hall" gives the object "ENVMAP_RENDER_Hall" and the texture
    // "ENVMAP_Hall"; the target sphere takes the texture's name as well.
    copy.SetName(RENDER_OBJECT_PREFIX + name);
    auto* renderer = copy.GetComponent<Envmap_Renderer>();
    renderer->textureName = TEXTURE_PREFIX + name;
    if (eng::SceneObject* sphere = renderer->envmapTargetSphere.Get()) sphere->SetName(renderer->textureName);
    holder.envmapRenderer = renderer;
    envmapRenderers.push_back(holder);
}

// False covers a bad index, a capture point that is gone and a render that failed; the log tells
// the first two apart.
bool Envmap_Manager::GenerateOne(int index) {
    Envmap_Renderer* renderer = RendererAt("GenerateOne", index);
    return renderer != nullptr && renderer->Render();
}

void Envmap_Manager::ShowCAM(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= envmapRenderers.size())
        JLog::Warning(*this, OutsideText("ShowCAM", index, envmapRenderers.size()) + ": no entry is shown");
    // Each renderer is told on or off, so the one shown before is switched off in the same pass.
    // With three entries, index 1 sends false, true, false, and index -1 sends false to all three.
    for (std::size_t i = 0; i < envmapRenderers.size(); ++i) {
        if (Envmap_Renderer* renderer = envmapRenderers[i].envmapRenderer.Get())
            renderer->ViewCAM(static_cast<int>(i) == index);
    }
}

void Envmap_Manager::ShowENV(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= envmapRenderers.size())
        JLog::Warning(*this, OutsideText("ShowENV", index, envmapRenderers.size()) + ": no entry is shown");
    for (std::size_t i = 0; i < envmapRenderers.size(); ++i) {
        if (Envmap_Renderer* renderer = envmapRenderers[i].envmapRenderer.Get())
            renderer->ViewENV(static_cast<int>(i) == index);
    }
}

void Envmap_Manager::Resize(int index) {
    if (Envmap_Renderer* renderer = RendererAt("Resize", index))
        renderer->SetSize(envmapRenderers[static_cast<std::size_t>(index)].size);
}

// Fog is one setting shared by everything rendered, not a property of an entry.
void Envmap_Manager::SwitchFog() { eng::RenderSettings::fog = !eng::RenderSettings::fog; }

void Envmap_Manager::Remove(int index) {
    // InRange is used here instead of RendererAt so that an entry whose capture point is already
    // gone can still be removed.
    if (!InRange("Remove", index)) return;
    const auto at = envmapRenderers.begin() + index;
    // The object is destroyed while the entry still refers to it; erasing first would lose the way
    // to it.
    if (Envmap_Renderer* renderer = at->envmapRenderer.Get()) eng::DestroyImmediate(renderer->Object());
    envmapRenderers.erase(at);
}

void Envmap_Manager::MoveElement(bool up, int index) {
    if (!InRange("MoveElement", index)) return;
    // A copy, because the erase below destroys the entry in the list.
    const Envmap_RendererHolder holder = envmapRenderers[static_cast<std::size_t>(index)];
    envmapRenderers.erase(envmapRenderers.begin() + index);
    const int wanted = up ? index - 1 : index + 1;
    // The size is taken after the erase, so it is the last valid insertion place. In A, B, C,
    // moving B down leaves A, C and inserts at 2, giving A, C, B. Moving A up wants -1, which
    // becomes 0, so A stays first.
    const int place = std::clamp(wanted, 0, static_cast<int>(envmapRenderers.size()));
    envmapRenderers.insert(envmapRenderers.begin() + place, holder);
}

// The strings are the names under which the registry knows the component and its fields, so
// renaming a C++ member does not change them.
void Envmap_Manager::Register() {
    eng::ComponentRegistry::Register<Envmap_Manager>("Envmap_Manager")
        .Field("envmapRenderers", &Envmap_Manager::envmapRenderers)
        .Field("newEnvmapPositionReference", &Envmap_Manager::newEnvmapPositionReference);
}

void RegisterEnvmapComponents() {
    Envmap_Renderer::Register();
    Envmap_Manager::Register();
}

}  // namespace jyr::world::Envmap
