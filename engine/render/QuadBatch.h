#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/object/Color.h"

namespace eng {

// Quads in UI space (pixels, y up) collected into one vertex buffer and drawn
// with as few calls as the texture and clip changes allow. On the screen the
// UI space is the screen's pixels; a canvas in the world gives the matrix
// that takes its UI positions to the camera's clip space.
class QuadBatch {
public:
    // How a quad's texture is read: its colours, or a glyph's coverage.
    enum class Kind { Image, Glyph };
    struct ClipRect {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const ClipRect&) const = default;
    };

    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    bool Ready() const { return program != 0; }
    // Flat on the screen: no depth test, clips by the scissor.
    void Begin(glm::vec2 screenSize);
    // In the world: tested against the depth buffer without writing it,
    // clipped in UI units.
    void BeginInWorld(const glm::mat4& uiToClip);
    void SetTexture(unsigned texture);
    // Nothing outside the rectangle (UI units, y up) is drawn; none: all of it.
    void SetClip(const ClipRect* clip);
    // Corners bottom-left and top-right, texture corners likewise.
    void Add(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color color, Kind kind);
    // The same quad turned by `degrees` (counter-clockwise) about its centre.
    void AddTurned(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color color, Kind kind,
                   float degrees);
    void Flush();
    int DrawCalls() const { return drawCalls; }

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a, kind;
    };
    void Start(const glm::mat4& uiToClip, bool world);

    unsigned program = 0, vao = 0, vbo = 0;
    int transformUniform = -1, clipUniform = -1, clippedUniform = -1;
    bool inWorld = false;
    unsigned texture = 0;
    bool clipped = false;
    ClipRect clip;
    std::vector<Vertex> vertices;
    int drawCalls = 0;
};

}  // namespace eng
