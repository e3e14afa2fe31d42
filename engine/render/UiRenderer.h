#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/platform/FrameCamera.h"
#include "engine/platform/FrameSource.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Letterbox.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/PixelTextures.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/WorldRenderer.h"

namespace eng {

class SceneObject;
class Image;
class RawImage;
class Text;
class InputField;
class Graphic;
class Camera;

// Draws the UI of every loaded scene with OpenGL 3.3 core, in the order the
// event system hit-tests in reverse: root canvases by sorting order, inside
// a canvas parents before children and earlier siblings first. A frame is
// drawn into an offscreen target of the game screen's size (UI units are its
// pixels), then shown letterboxed in the window; captures read that target.
//
// What it draws: images (colour, sprite, sliced sprite, fill amount from the
// left, the part of the sprite their material's main texture places, turned
// about their centre by their chain's rotation), raw images as their colour, texts (font, size, colour, alignment,
// wrapping, rich-text colours) laid out by the same layout the headless game
// uses, canvas-group transparency, scroll-rect clipping to the viewport, and
// the widgets' states: the target graphic of a selectable tinted when
// hovered, pressed or not interactable; a toggle's child "Checkmark" only
// while it is on; a slider's child "Fill" as wide as its value; the caret
// and selection of a focused input field. Nothing is drawn under the last
// opaque, untextured image that covers the whole screen.
//
// Under the UI it draws the 3D world (WorldRenderer): the cameras that draw
// onto the screen draw into the same target first, with its depth buffer.
// World-space canvases are not part of the UI over the screen: each is drawn
// by its camera (WorldCanvas::EventCamera) after that camera's meshes, its
// graphics drawn as above but placed by WorldCanvas::UiToWorldMatrix and
// hidden by nearer meshes, the canvases farthest from the camera first.
//
// It is also the game's camera: its background colour (the settings' at
// first) is what the frame is cleared to, and Render draws the offscreen
// target alone, so a capture can draw the frame again over other backgrounds.
//
// A GL context must be current while it exists and draws.
class UiRenderer : public FrameSource, public FrameCamera {
public:
    struct Settings {
        // Where sprites are looked up ("<folder>/<path>.png"), in order.
        std::vector<std::filesystem::path> spriteFolders;
        Color background{0.063f, 0.078f, 0.110f, 1.0f};
    };

    explicit UiRenderer(Settings settings);
    ~UiRenderer() override;

    bool Ready() const { return batch.Ready(); }
    // Draws the frame for a window of `windowSize` pixels into its default framebuffer.
    void DrawFrame(glm::ivec2 windowSize, float time);
    // Draws the frame into the offscreen target only, at the last frame's time.
    void Render() override;
    std::optional<PixelImage> ReadPixels(int x, int y, int width, int height) override;

    int LastDrawCalls() const { return drawCalls; }
    const PixelTextures& Pictures() const { return pictures; }
    WorldRenderer& World() { return worldRenderer; }

private:
    struct Clip {
        glm::vec2 min, max;
    };
    // One thing to draw, in drawing order, with the state it is drawn in.
    struct Item {
        const Graphic* graphic = nullptr;
        const InputField* field = nullptr;
        Color color;
        float fill = 1.0f;
        float groupAlpha = 1.0f;
        std::optional<Clip> clip;
    };
    void Resize(glm::ivec2 size);
    void Present(glm::ivec2 windowSize);
    // `nestedInline`: nested canvases that sort on their own are drawn in
    // their place in the tree (in a world canvas, which is drawn whole).
    void Collect(SceneObject& object, const std::optional<Clip>& clip, std::vector<Item>& items,
                 bool nestedInline = false);
    void DrawWorldCanvases(const Camera& camera);
    bool CoversTheScreen(const Item& item) const;
    void DrawItem(const Item& item);
    void DrawImage(const Image& image, Color color, float fill);
    void DrawRawImage(const RawImage& image, Color color);
    void DrawText(const Text& text, Color color);
    void DrawInputField(const InputField& field, float alpha);
    void Rect(glm::vec2 min, glm::vec2 max, Color color);
    void ApplyClip(const std::optional<Clip>& clip);

    Settings settings;
    QuadBatch batch;
    GlyphAtlas atlas;
    SpriteTextures sprites;
    PixelTextures pictures;
    WorldRenderer worldRenderer;
    unsigned framebuffer = 0, colour = 0, depth = 0;
    glm::ivec2 size{0};
    float time = 0.0f;
    int drawCalls = 0;
    int worldCanvasDrawCalls = 0;
};

}  // namespace eng
