/*
 * Draws the meshes seen by each camera, first into render textures and then into the framebuffer
 * that was bound on entry. Meshes, textures and render targets get GPU copies on first use, kept
 * by address together with a weak handle and, for meshes and textures, a revision. Copies whose
 * source has died are freed at the start of a frame. After a camera's meshes an optional callback
 * draws see-through things against the same depth buffer. Creation, drawing and destruction all
 * need a current GL context.
 */
#include "engine/render/WorldRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/mesh/Frustum.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/object/SceneObject.h"
#include "engine/render/GlProgram.h"
#include "engine/render/WorldShaders.h"
#include "engine/runtime/Console.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/RenderSettings.h"
#include "engine/world3d/RenderTexture.h"
#include "engine/world3d/Transform.h"

namespace eng {

namespace {

// The part of a mesh's height shown by a material's build-up: all of it at
// "_Transition" 0.25 or less, none at 0.6 or more; all of it without the parameter.
float BuildUpShare(const Material& material) {
    // Between the two ends the share falls in a straight line: a transition of 0.425 gives 0.175 /
    // 0.35, so half the height is shown.
    if (!material.HasFloat(Material::TRANSITION)) return 1.0f;
    const float transition = material.GetFloat(Material::TRANSITION);
    return std::clamp((0.6f - transition) / (0.6f - 0.25f), 0.0f, 1.0f);
}

int FogModeValue() {
    // The shader gets 0 for fog switched off and otherwise the enum's own number, so its cases
    // have to follow the enum.
    if (!RenderSettings::fog) return 0;
    return static_cast<int>(RenderSettings::fogMode);
}

}  // namespace

WorldRenderer::WorldRenderer() {
    const Outcome<unsigned> compiled = CompileGlProgram(WORLD_VERTEX_SHADER, WORLD_FRAGMENT_SHADER);
    if (!compiled) {
        Console::Error("WorldRenderer: the 3D shader does not build: " + compiled.error);
        // The program stays 0, and DrawFrame and RenderToTarget return early on that, so a failed
        // build leaves the world undrawn.
        return;
    }
    program = *compiled.value;
    auto at = [this](const char* name) { return glGetUniformLocation(program, name); };
    // The locations are filled by position, so this list must keep the order of the struct's
    // fields. A name the shader does not use gives -1, which GL ignores when the uniform is set.
    uniforms = {at("uModel"),   at("uView"),    at("uProjection"), at("uNormalMatrix"), at("uHeightRange"),
                at("uColor"),   at("uTexture"), at("uHasTexture"), at("uLit"),          at("uLightDirection"),
                at("uAmbient"), at("uFogMode"), at("uFogColor"),   at("uFogDensity"),   at("uFogStart"),
                at("uFogEnd"),  at("uBuildUp")};
}

WorldRenderer::~WorldRenderer() {
    for (auto& [key, mesh] : meshes) Forget(mesh);
    for (auto& [key, texture] : textures) glDeleteTextures(1, &texture.name);
    for (auto& [key, target] : targets) Forget(target);
    if (program) glDeleteProgram(program);
}

// Returns the entry to its state before upload; a zero vertex array is what Upload and
// DrawRenderer read as nothing on the GPU. GL ignores zero names, so an entry for an empty mesh
// can pass through here too.
void WorldRenderer::Forget(GpuMesh& mesh) {
    glDeleteBuffers(5, mesh.buffers);
    glDeleteVertexArrays(1, &mesh.vao);
    mesh.vao = 0;
    std::fill(std::begin(mesh.buffers), std::end(mesh.buffers), 0u);
}

void WorldRenderer::Forget(Target& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.colour);
    glDeleteRenderbuffers(1, &target.depth);
    // Clears the size and the weak handle as well, so TargetFor has to set both again after
    // calling this.
    target = {};
}

// Erasing yields the next entry, so the iterator moves on only when nothing was removed. The GL
// names are deleted first, since they are lost with the entry.
void WorldRenderer::FreeDeadResources() {
    // NOTE: an address can be reused by a new mesh once the old one is gone,
    // so entries are checked through their weak handle, never by address alone.
    for (auto it = meshes.begin(); it != meshes.end();) {
        if (it->second.source.expired()) {
            Forget(it->second);
            it = meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.name);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = targets.begin(); it != targets.end();) {
        if (it->second.source.expired()) {
            Forget(it->second);
            it = targets.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns the mesh's GPU copy, sending it again only when the mesh or its revision changed. Code
// that edits a mesh must therefore raise its revision for the change to be seen.
WorldRenderer::GpuMesh* WorldRenderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
    GpuMesh& gpu = meshes[mesh.get()];
    // A new mesh at a dead one's address finds the old entry, but the weak handle does not match
    // and forces a new upload.
    const bool same = !gpu.source.expired() && gpu.source.lock() == mesh;
    if (same && gpu.revision == mesh->Revision()) return &gpu;
    if (gpu.vao) Forget(gpu);
    gpu.source = mesh;
    gpu.revision = mesh->Revision();
    gpu.subMeshes.clear();
    // An empty mesh keeps its entry with no vertex array, which the caller takes as nothing to
    // draw.
    if (mesh->VertexCount() == 0) return &gpu;

    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(5, gpu.buffers);
    // Slot numbers serve both as shader attribute locations and as indices into the buffers, so
    // slots 0 to 3 are vertex data and buffer 4 is left for the indices.
    auto attribute = [&](int slot, const void* data, std::size_t bytes, int components, bool present,
                         glm::vec4 fallback) {
        if (!present) {
            glDisableVertexAttribArray(static_cast<GLuint>(slot));
            // This value belongs to the context and not to the vertex array. It works for many
            // meshes because each slot is given the same fallback for every mesh.
            glVertexAttrib4f(static_cast<GLuint>(slot), fallback.x, fallback.y, fallback.z, fallback.w);
            return;
        }
        glBindBuffer(GL_ARRAY_BUFFER, gpu.buffers[slot]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
        glEnableVertexAttribArray(static_cast<GLuint>(slot));
        // Records the buffer bound at this moment in the vertex array, so the bind above has to
        // come first.
        glVertexAttribPointer(static_cast<GLuint>(slot), components, GL_FLOAT, GL_FALSE, 0, nullptr);
    };
    const std::size_t n = mesh->VertexCount();
    attribute(0, mesh->Vertices().data(), n * sizeof(glm::vec3), 3, true, {});
    // An optional stream is used only with exactly one entry per vertex, because a shorter one
    // would be read past its end. Otherwise normals point up, texture coordinates are zero and
    // colours are white.
    attribute(1, mesh->Normals().data(), n * sizeof(glm::vec3), 3, mesh->Normals().size() == n, {0, 1, 0, 0});
    attribute(2, mesh->Uvs().data(), n * sizeof(glm::vec2), 2, mesh->Uvs().size() == n, {0, 0, 0, 0});
    attribute(3, mesh->Colors().data(), n * sizeof(glm::vec4), 4, mesh->Colors().size() == n, {1, 1, 1, 1});

    std::vector<std::uint32_t> indices;
    for (int i = 0; i < mesh->SubMeshCount(); ++i) {
        const auto& triangles = mesh->GetTriangles(i);
        // All sub-meshes share one index buffer, each remembered as its first index and count. Two
        // with 6 and 12 indices become (0, 6) and (6, 12).
        gpu.subMeshes.emplace_back(indices.size(), triangles.size());
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    // The index buffer's binding is part of the vertex array, so it must be made before the array
    // is unbound below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.buffers[4]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    return &gpu;
}

// Returns the GL texture for the image, sending the pixels again when the image or its revision
// changed. The GL name is kept across uploads, and an upload leaves the texture bound to the
// active unit.
unsigned WorldRenderer::Upload(const std::shared_ptr<const Texture2D>& texture) {
    GpuTexture& gpu = textures[texture.get()];
    const bool same = !gpu.source.expired() && gpu.source.lock() == texture;
    if (same && gpu.revision == texture->Revision()) return gpu.name;
    gpu.source = texture;
    gpu.revision = texture->Revision();
    if (!gpu.name) glGenTextures(1, &gpu.name);
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    const PixelImage& pixels = texture->Pixels();
    // Pixels whose count does not match the size are not handed to GL, which would read past their
    // end; a single white texel stands in, so the material's colour shows unchanged.
    const bool whole = pixels.width > 0 && pixels.height > 0 &&
                       pixels.rgba.size() == static_cast<std::size_t>(pixels.width) * pixels.height * 4;
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows are stored from the top; GL's first row is the bottom one, which is
    // what texture coordinates with v up expect.
    std::vector<std::uint8_t> flipped;
    if (whole) {
        const std::size_t row = static_cast<std::size_t>(pixels.width) * 4;
        flipped.resize(pixels.rgba.size());
        for (int r = 0; r < pixels.height; ++r)
            std::copy_n(pixels.rgba.begin() + static_cast<std::ptrdiff_t>(r * row), row,
                        flipped.begin() + static_cast<std::ptrdiff_t>((pixels.height - 1 - r) * row));
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, whole ? pixels.width : 1, whole ? pixels.height : 1, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, whole ? flipped.data() : white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Texture coordinates beyond 0 to 1 tile the image.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return gpu.name;
}

// Returns the framebuffer for a render texture and builds it anew when the texture or its size
// changed. Building leaves the new framebuffer bound while a cached one binds nothing, so the
// caller binds it in either case.
WorldRenderer::Target& WorldRenderer::TargetFor(const std::shared_ptr<RenderTexture>& texture) {
    Target& target = targets[texture.get()];
    const glm::ivec2 size{texture->Width(), texture->Height()};
    const bool same = !target.source.expired() && target.source.lock() == texture;
    if (same && target.size == size) return target;
    if (target.framebuffer) Forget(target);
    target.source = texture;
    target.size = size;
    glGenFramebuffers(1, &target.framebuffer);
    glGenTextures(1, &target.colour);
    glBindTexture(GL_TEXTURE_2D, target.colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    // Set only when the target is built, so the handle changes whenever the framebuffer does.
    texture->rendererHandle = target.framebuffer;
    return target;
}

void WorldRenderer::DrawFrame(glm::ivec2 frameSize) {
    drawCalls = 0;
    FreeDeadResources();
    // Cleared before the shader check, so that without a shader no renderer still counts as
    // visible from an earlier frame.
    for (MeshRenderer* renderer : MeshRenderer::Live()) renderer->SetVisibleThisFrame(false);
    if (!program) return;
    GLint screen = 0;
    // The caller chooses where the screen cameras draw by binding a framebuffer before the call.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    const std::vector<Camera*> cameras = Camera::AllCameras();
    // Render textures come first, so their pixels are those of this frame by the time anything is
    // drawn to the screen.
    for (Camera* camera : cameras) {
        if (camera->targetTexture) RenderToTarget(*camera);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
    for (Camera* camera : cameras) {
        if (!camera->targetTexture) DrawCamera(*camera, frameSize);
    }
    // Left off for the flat drawing that follows, which relies on order and not on depth.
    glDisable(GL_DEPTH_TEST);
}

// Draws one camera into its texture and copies the result back to main memory, which makes the CPU
// wait for the GPU. It restores the framebuffer binding but not the viewport.
void WorldRenderer::RenderToTarget(Camera& camera) {
    if (!program || !camera.targetTexture) return;
    // Read before TargetFor, which may bind a framebuffer of its own.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    // Holds a share of the texture, so it outlives the drawing even if the camera's target is
    // changed by the callback.
    const std::shared_ptr<RenderTexture> texture = camera.targetTexture;
    Target& target = TargetFor(texture);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    DrawCamera(camera, target.size);

    // Read back into the target, rows from the top as pixel images keep them.
    PixelImage image;
    image.width = target.size.x;
    image.height = target.size.y;
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> rows(row * image.height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    image.rgba.resize(rows.size());
    // In an image 4 rows high, GL's row 0, the bottom one, becomes row 3.
    for (int r = 0; r < image.height; ++r)
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(r * row), row,
                    image.rgba.begin() + static_cast<std::ptrdiff_t>((image.height - 1 - r) * row));
    texture->pixels = std::move(image);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDisable(GL_DEPTH_TEST);
}

void WorldRenderer::DrawCamera(Camera& camera, glm::ivec2 size) {
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // glClear leaves depth untouched while depth writes are off, so they are switched on before
    // the clear below.
    glDepthMask(GL_TRUE);
    // Depth alone is cleared unless the camera asks for a colour, so a later camera can draw on
    // top of an earlier one's picture. With Nothing, the old depths stay too and still hide what
    // lies behind them.
    GLbitfield clear = GL_DEPTH_BUFFER_BIT;
    if (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox) {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (camera.clearFlags != CameraClearFlags::Nothing) glClear(clear);
    glEnable(GL_DEPTH_TEST);
    // At equal depth the later surface wins, so a mesh drawn again in the same place is not
    // rejected.
    glDepthFunc(GL_LEQUAL);
    // Both sides of a triangle are drawn, whatever its winding.
    glDisable(GL_CULL_FACE);

    glUseProgram(program);
    const glm::mat4 view = camera.WorldToCameraMatrix();
    const glm::mat4 projection = camera.ProjectionMatrix();
    glUniformMatrix4fv(uniforms.view, 1, GL_FALSE, glm::value_ptr(view));
    glUniformMatrix4fv(uniforms.projection, 1, GL_FALSE, glm::value_ptr(projection));
    glUniform3fv(uniforms.lightDirection, 1, glm::value_ptr(glm::normalize(LIGHT_DIRECTION)));
    const Color& ambient = RenderSettings::ambientLight;
    glUniform3f(uniforms.ambient, ambient.r, ambient.g, ambient.b);
    glUniform1i(uniforms.fogMode, FogModeValue());
    const Color& fog = RenderSettings::fogColor;
    glUniform3f(uniforms.fogColor, fog.r, fog.g, fog.b);
    glUniform1f(uniforms.fogDensity, RenderSettings::fogDensity);
    glUniform1f(uniforms.fogStart, RenderSettings::fogStartDistance);
    glUniform1f(uniforms.fogEnd, RenderSettings::fogEndDistance);
    // The sampler reads texture unit 0, the unit DrawRenderer makes active before it binds a
    // texture.
    glUniform1i(uniforms.texture, 0);
    for (MeshRenderer* renderer : MeshRenderer::Live()) DrawRenderer(*renderer, view, projection);
    glBindVertexArray(0);
    glUseProgram(0);
    // Runs after all of this camera's meshes with the depth test still on. The callback may change
    // the program, blending and depth writes; depth writes are switched back on afterwards.
    if (seeThroughPass) {
        seeThroughPass(camera, size);
        glDepthMask(GL_TRUE);
    }
}

void WorldRenderer::DrawRenderer(MeshRenderer& renderer, const glm::mat4& view, const glm::mat4& projection) {
    const MeshFilter* filter = renderer.Object().GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return;
    const std::shared_ptr<const Mesh>& mesh = filter->sharedMesh;
    // An object without a Transform stands at the world's origin.
    const Transform* transform = renderer.Object().GetComponent<Transform>();
    const glm::mat4 model = transform ? transform->LocalToWorldMatrix() : glm::mat4(1.0f);
    // The matrix takes the mesh's own bounds straight to clip space. A renderer outside the view
    // returns here, before its visible flag is set and before its mesh is uploaded.
    if (!BoundsInFrustum(mesh->GetBounds(), projection * view * model)) return;
    renderer.SetVisibleThisFrame(true);
    // Upload leaves no vertex array bound after sending a mesh, so the array is bound further down
    // and not before this call.
    GpuMesh* gpu = Upload(mesh);
    if (!gpu || !gpu->vao) return;

    glUniformMatrix4fv(uniforms.model, 1, GL_FALSE, glm::value_ptr(model));
    // The inverse transpose keeps normals at right angles to the surface under uneven scale:
    // stretching x by 2 halves a normal's x part. The shader gets it ready-made, once per object.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(uniforms.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    const Bounds bounds = mesh->GetBounds();
    // Heights are in the mesh's own space, before the model matrix, so the build-up follows the
    // mesh when the object is moved or scaled.
    glUniform2f(uniforms.heightRange, bounds.GetMin().y, bounds.GetMax().y);
    glBindVertexArray(gpu->vao);
    for (std::size_t i = 0; i < gpu->subMeshes.size(); ++i) {
        const auto [first, count] = gpu->subMeshes[i];
        if (count == 0) continue;
        const std::shared_ptr<Material> material = renderer.MaterialFor(static_cast<int>(i));
        const Material fallback;
        // A sub-mesh without a material is drawn with a default-made one and not skipped.
        const Material& used = material ? *material : fallback;
        glUniform4f(uniforms.color, used.color.r, used.color.g, used.color.b, used.color.a);
        // Any shader name other than the unlit one counts as lit.
        glUniform1i(uniforms.lit, used.shader != Material::UNLIT_SHADER);
        glUniform1f(uniforms.buildUp, BuildUpShare(used));
        const std::shared_ptr<Texture2D> texture = used.GetMainTexture();
        // Tells the shader whether to sample at all, since the texture of an earlier draw may
        // still be bound.
        glUniform1i(uniforms.hasTexture, texture != nullptr);
        if (texture) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, Upload(std::shared_ptr<const Texture2D>(texture)));
        }
        // With an index buffer bound, the pointer argument is a byte offset: a sub-mesh starting
        // at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
        ++drawCalls;
    }
}

}  // namespace eng
