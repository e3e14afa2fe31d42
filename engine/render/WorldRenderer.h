#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {

class Camera;
class Material;
class Mesh;
class MeshRenderer;
class RenderTexture;
class Texture2D;

// Draws the 3D world with OpenGL 3.3 core: every live mesh renderer, seen by
// each enabled camera in depth order, with a depth test, no face culling
// (meshes are seen from both sides), the material's colour times the mesh's
// vertex colours and the main texture, lit by one directional light from
// above (the scene's ambient light fills the faces turned away) and fogged
// by the render settings; the unlit shader ("Marevo/Unlit") skips light and
// fog. A material's "_Transition" drives a building's build-up (Material.h).
//
// Cameras with a target texture draw into it, and its pixels are read back
// into the target after each draw (RenderTexture::pixels); the others draw
// onto the frame under the UI. A renderer is visible (IsVisible) for a frame
// when its bounds lie at least partly inside the view of a camera that drew.
//
// A GL context must be current while it exists and draws. Meshes and
// textures are uploaded on first use and again when their revision changes;
// the GPU copies of meshes and textures no longer alive are freed each frame.
class WorldRenderer {
public:
    // The light's direction: towards the light, in world space.
    static constexpr glm::vec3 LIGHT_DIRECTION{0.4f, 0.7f, -0.6f};

    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    bool Ready() const { return program != 0; }

    // Draws every enabled camera: those with a target into it, then the
    // others into the framebuffer bound now, of `frameSize` pixels.
    void DrawFrame(glm::ivec2 frameSize);
    // Draws one camera into its target texture now and reads the pixels back
    // (nothing for a camera without one).
    void RenderToTarget(Camera& camera);

    int LastDrawCalls() const { return drawCalls; }

    // What a camera draws after its meshes, into the same target with the
    // depth they left: the see-through things of the world (canvases in the
    // world), given the camera and the target's size.
    using SeeThroughPass = std::function<void(const Camera&, glm::ivec2)>;
    void SetSeeThroughPass(SeeThroughPass pass) { seeThroughPass = std::move(pass); }

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        std::uint64_t revision = 0;
        unsigned vao = 0, buffers[5] = {};
        std::vector<std::pair<std::size_t, std::size_t>> subMeshes;  // first index, count
    };
    struct GpuTexture {
        std::weak_ptr<const Texture2D> source;
        std::uint64_t revision = 0;
        unsigned name = 0;
    };
    struct Target {
        std::weak_ptr<const RenderTexture> source;
        unsigned framebuffer = 0, colour = 0, depth = 0;
        glm::ivec2 size{0};
    };

    void DrawCamera(Camera& camera, glm::ivec2 size);
    void DrawRenderer(MeshRenderer& renderer, const glm::mat4& view, const glm::mat4& projection);
    GpuMesh* Upload(const std::shared_ptr<const Mesh>& mesh);
    unsigned Upload(const std::shared_ptr<const Texture2D>& texture);
    Target& TargetFor(const std::shared_ptr<RenderTexture>& texture);
    static void Forget(GpuMesh& mesh);
    static void Forget(Target& target);
    void FreeDeadResources();

    // The program's uniform locations, looked up once.
    struct Uniforms {
        int model = -1, view = -1, projection = -1, normalMatrix = -1, heightRange = -1, color = -1, texture = -1,
            hasTexture = -1, lit = -1, lightDirection = -1, ambient = -1, fogMode = -1, fogColor = -1, fogDensity = -1,
            fogStart = -1, fogEnd = -1, buildUp = -1;
    };

    unsigned program = 0;
    Uniforms uniforms;
    std::map<const Mesh*, GpuMesh> meshes;
    std::map<const Texture2D*, GpuTexture> textures;
    std::map<const RenderTexture*, Target> targets;
    SeeThroughPass seeThroughPass;
    int drawCalls = 0;
};

}  // namespace eng
