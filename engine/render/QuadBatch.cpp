/*
 * Draws a stream of textured quads in order, putting neighbours that share a texture and clip into
 * one draw call. A pass starts with Begin or BeginInWorld, which set the matrix and GL state; then
 * textures, clips and quads are given in painting order. A change of texture or clip first draws
 * what is queued under the old one. The caller ends the pass with Flush, because starting another
 * pass discards quads still queued.
 */
#include "engine/render/QuadBatch.h"

#include <cmath>

#include <epoxy/gl.h>

#include <cstddef>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlProgram.h"
#include "engine/runtime/Console.h"

namespace eng {

namespace {

// The attribute locations match the pointers set in the constructor. The UI position is passed on
// unprojected for the clip test, and kind is flat so that it reaches the fragments without
// interpolation.
constexpr const char* VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float kind;
uniform mat4 uiToClip;
out vec2 vUv;
out vec4 vColor;
out vec2 vUi;
flat out float vKind;
void main() {
    vUv = uv;
    vColor = color;
    vKind = kind;
    vUi = position;
    gl_Position = uiToClip * vec4(position, 0.0, 1.0);
}
)";

// A glyph takes its colour from the vertex and uses the texel's red as coverage: alpha 0.5 at
// coverage 0.5 gives 0.25. An image multiplies all four channels by the vertex colour.
constexpr const char* FRAGMENT_SHADER = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vUi;
flat in float vKind;
uniform sampler2D image;
// A clip in UI units (min.xy, max.xy), used where the quads do not lie flat on the screen.
uniform vec4 uiClip;
uniform int uiClipped;
out vec4 fragment;
void main() {
    if (uiClipped != 0 && (vUi.x < uiClip.x || vUi.y < uiClip.y || vUi.x > uiClip.z || vUi.y > uiClip.w)) discard;
    vec4 texel = texture(image, vUv);
    fragment = vKind > 0.5 ? vec4(vColor.rgb, vColor.a * texel.r) : vColor * texel;
}
)";

}  // namespace

QuadBatch::QuadBatch() {
    const Outcome<unsigned> compiled = CompileGlProgram(VERTEX_SHADER, FRAGMENT_SHADER);
    // The program stays 0, so Ready reports false and Flush draws nothing.
    if (!compiled) {
        Console::Error("Renderer: " + compiled.error);
        return;
    }
    program = *compiled;
    transformUniform = glGetUniformLocation(program, "uiToClip");
    clipUniform = glGetUniformLocation(program, "uiClip");
    clippedUniform = glGetUniformLocation(program, "uiClipped");
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    // The vertex array records the layout below together with the buffer bound at each pointer
    // call, so a draw needs only to bind it again.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, kind)));
    glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
    if (vbo) glDeleteBuffers(1, &vbo);
    if (vao) glDeleteVertexArrays(1, &vao);
    if (program) glDeleteProgram(program);
}

void QuadBatch::Begin(glm::vec2 screenSize) {
    // Pixels to OpenGL's -1..1 on both axes.
    const glm::mat4 toClip = glm::translate(glm::mat4(1.0f), glm::vec3(-1.0f, -1.0f, 0.0f)) *
                             glm::scale(glm::mat4(1.0f), glm::vec3(2.0f / screenSize.x, 2.0f / screenSize.y, 1.0f));
    // On a screen 1920 wide, x 0 maps to -1, 960 to 0 and 1920 to 1. Both sides of the size must
    // be above zero.
    Start(toClip, false);
    glDisable(GL_DEPTH_TEST);
}

void QuadBatch::BeginInWorld(const glm::mat4& uiToClip) {
    Start(uiToClip, true);
    // Hidden by what is nearer in the depth buffer, leaving it as it is so the
    // quads of one canvas paint over each other in their order.
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes too, so a quad lying exactly at the stored depth is still drawn.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
}

// The program is made current first because the uniform calls act on the current program. The
// cached texture and clip are reset to match a fresh pass.
void QuadBatch::Start(const glm::mat4& uiToClip, bool world) {
    inWorld = world;
    vertices.clear();
    texture = 0;
    clipped = false;
    drawCalls = 0;
    glUseProgram(program);
    glUniformMatrix4fv(transformUniform, 1, GL_FALSE, glm::value_ptr(uiToClip));
    glUniform1i(clippedUniform, 0);
    // The sampler reads texture unit 0, the one Flush binds to.
    glUniform1i(glGetUniformLocation(program, "image"), 0);
    // An earlier pass may have ended with its scissor on.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Colour blends over; alpha accumulates coverage, so a read-back frame is opaque where drawn.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void QuadBatch::SetTexture(unsigned value) {
    if (value == texture) return;
    // Queued quads still need the old texture, so they are drawn before it is replaced.
    Flush();
    texture = value;
}

void QuadBatch::SetClip(const ClipRect* value) {
    // Setting the same clip again, or none when there is none, must not split the batch.
    // Rectangles are compared by value, so the caller's pointer need not stay the same.
    if ((value == nullptr && !clipped) || (value && clipped && *value == clip)) return;
    Flush();
    clipped = value != nullptr;
    if (value) clip = *value;
}

void QuadBatch::Add(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color c, Kind kind) {
    // Empty or inverted quads are dropped and cost no vertices.
    if (max.x <= min.x || max.y <= min.y) return;
    const float k = kind == Kind::Glyph ? 1.0f : 0.0f;
    const Vertex bl{min.x, min.y, uvMin.x, uvMin.y, c.r, c.g, c.b, c.a, k};
    const Vertex br{max.x, min.y, uvMax.x, uvMin.y, c.r, c.g, c.b, c.a, k};
    const Vertex tl{min.x, max.y, uvMin.x, uvMax.y, c.r, c.g, c.b, c.a, k};
    const Vertex tr{max.x, max.y, uvMax.x, uvMax.y, c.r, c.g, c.b, c.a, k};
    // Two triangles share the diagonal from bottom-left to top-right, both counter-clockwise with
    // y up.
    vertices.insert(vertices.end(), {bl, br, tr, bl, tr, tl});
}

void QuadBatch::AddTurned(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color c, Kind kind,
                          float degrees) {
    if (max.x <= min.x || max.y <= min.y) return;
    const float k = kind == Kind::Glyph ? 1.0f : 0.0f;
    const glm::vec2 centre = (min + max) * 0.5f;
    const float radians = degrees * 3.14159265358979f / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Turns a corner about the centre while its texture corner stays with it. For a quad from (0,
    // 0) to (4, 2) turned by 90 degrees, the centre is (2, 1) and the bottom-right corner (4, 0)
    // goes to (3, 3).
    auto corner = [&](glm::vec2 at, glm::vec2 uv) {
        const glm::vec2 d = at - centre;
        return Vertex{centre.x + d.x * cosine - d.y * sine, centre.y + d.x * sine + d.y * cosine, uv.x, uv.y,
                      c.r, c.g, c.b, c.a, k};
    };
    const Vertex bl = corner(min, uvMin);
    const Vertex br = corner({max.x, min.y}, {uvMax.x, uvMin.y});
    const Vertex tl = corner({min.x, max.y}, {uvMin.x, uvMax.y});
    const Vertex tr = corner(max, uvMax);
    vertices.insert(vertices.end(), {bl, br, tr, bl, tr, tl});
}

void QuadBatch::Flush() {
    // With nothing queued no draw call is made or counted, so changing state several times in a
    // row is cheap.
    if (vertices.empty() || !program) return;
    if (inWorld) {
        // The clip is in the canvas's UI units, which do not map to screen rows and columns.
        glUniform1i(clippedUniform, clipped ? 1 : 0);
        if (clipped)
            glUniform4f(clipUniform, static_cast<float>(clip.x), static_cast<float>(clip.y),
                        static_cast<float>(clip.x + clip.width), static_cast<float>(clip.y + clip.height));
    } else if (clipped) {
        glEnable(GL_SCISSOR_TEST);
        // The scissor counts from the bottom-left corner like UI space, so the clip needs no flip.
        glScissor(clip.x, clip.y, clip.width, clip.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // Giving the buffer new storage at each flush lets the driver keep the old data for draws
    // still in progress.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++drawCalls;
    // The vector keeps its capacity for the next batch.
    vertices.clear();
}

}  // namespace eng
