#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "world/Envmap_RendererHolder.h"

namespace eng {
class SceneObject;
}

namespace jyr::world::Envmap {

// The environment-map capture tool of a scene: its list of capture points
// and the author's operations on them, each on an entry by its index. Nothing
// in the game calls it; the capture tool (app/envmap) runs the operations.
//
// An index outside the list is ignored with a log line (ShowCAM and ShowENV
// then show no entry at all); CreateEnvmap needs a list with a first entry,
// whose capture point is the model of the new one, and without a position
// reference places the new point at the origin with the names of an empty
// one ("ENVMAP_RENDER_", "ENVMAP_").
class Envmap_Manager : public eng::Component {
public:
    static inline const std::string RENDER_OBJECT_PREFIX = "ENVMAP_RENDER_";
    static inline const std::string TEXTURE_PREFIX = "ENVMAP_";

    std::vector<Envmap_RendererHolder> envmapRenderers;
    eng::Ref<eng::SceneObject> newEnvmapPositionReference;

    void CreateEnvmap();
    // Answers whether the entry's picture was written.
    bool GenerateOne(int index);
    void ShowCAM(int index);
    void ShowENV(int index);
    void Resize(int index);
    void SwitchFog();
    void Remove(int index);
    void MoveElement(bool up, int index);

    static void Register();

private:
    // The entry's capture point, or null with a log line naming the operation
    // when the index is outside the list or the point is gone.
    Envmap_Renderer* RendererAt(const char* operation, int index);
    bool InRange(const char* operation, int index);
};

// Registers the capture tool's components by name, so scene files can carry them.
void RegisterEnvmapComponents();

}  // namespace jyr::world::Envmap
