/*
 * Draws a frame in two stages: the world and the screen UI go into an offscreen target, which is
 * then copied letterboxed to the window. For the UI, Collect flattens each canvas tree into items
 * that carry their colour, fill and clip, and DrawItem turns these into quads in one shared batch.
 * World canvases take the same path, but from a callback the world renderer runs for each camera.
 * The world is finished before the screen's batch begins, so the two uses of the batch do not mix.
 */
#include "engine/render/UiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/object/SceneObject.h"
#include "engine/render/RichTextColors.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontFaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/Utf16.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/WorldCanvas.h"

namespace eng {

namespace {

Color Times(Color c, float factor, float alpha) { return {c.r * factor, c.g * factor, c.b * factor, c.a * alpha}; }

// The tint of a selectable's target graphic: pressed darker, hovered a touch
// darker, a disabled one greyed and faded.
float StateTint(const Selectable& selectable, float& alpha) {
    // Tested first, so a disabled control looks the same under the pointer. This is the one branch
    // that writes alpha; the caller must have set it to 1 beforehand.
    if (!selectable.IsInteractable()) {
        alpha = 0.5f;
        return 0.78f;
    }
    const EventSystem* events = EventSystem::Current();
    const PointerEventData* mouse = events ? events->GetPointerData(-1) : nullptr;
    // Without an event system or mouse data nothing can be pressed or hovered, so the graphic
    // keeps its plain colour.
    if (!mouse) return 1.0f;
    const SceneObject* own = &selectable.Object();
    // Press comes before hover, because a pressed object is usually in the hovered list too and
    // would otherwise get the lighter 0.96.
    if (mouse->pointerPress.Get() == own) return 0.78f;
    for (const auto& hovered : mouse->hovered) {
        if (hovered.Get() == own) return 0.96f;
    }
    return 1.0f;
}

// The top canvas of the tree the canvas is part of.
const Canvas& RootOf(const Canvas& canvas) {
    // Each canvas met on the way up replaces the result, so the topmost one wins. A canvas with
    // none above it is its own root.
    const Canvas* root = &canvas;
    for (const SceneObject* above = canvas.Object().Parent(); above != nullptr; above = above->Parent()) {
        if (const auto* owner = above->GetComponent<Canvas>()) root = owner;
    }
    return *root;
}

// Whether the canvas is drawn in the world rather than over the screen.
bool InTheWorld(const Canvas& canvas) { return RootOf(canvas).IsWorldSpace(); }

// Finds the control whose state tints this graphic, looking at the graphic's own object first and
// then at its parent only. A control further up the tree is not found even if it names this
// graphic as its target.
const Selectable* SelectableTargeting(const Graphic& graphic) {
    SceneObject& object = graphic.Object();
    for (SceneObject* owner : {&object, object.Parent()}) {
        if (!owner) continue;
        for (const Selectable* selectable : owner->GetComponents<Selectable>()) {
            if (!selectable->IsActiveAndEnabled()) continue;
            const Graphic* target = selectable->targetGraphic.Get();
            // A control without a target graphic tints the graphic on its own object, but not
            // those of its children. So a button without a target tints its background and leaves
            // its label alone.
            if (target == &graphic || (target == nullptr && owner == &object)) return selectable;
        }
    }
    return nullptr;
}

}  // namespace

// The callback keeps a pointer to this object, so the renderer must stay at one address while its
// world renderer can draw.
UiRenderer::UiRenderer(Settings value)
    : settings(std::move(value)), sprites(settings.spriteFolders) {
    backgroundColor = settings.background;
    worldRenderer.SetSeeThroughPass([this](const Camera& camera, glm::ivec2) { DrawWorldCanvases(camera); });
}

// The names are zero until the first frame is drawn, so a renderer that never drew deletes nothing
// here.
UiRenderer::~UiRenderer() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (colour) glDeleteTextures(1, &colour);
    if (depth) glDeleteRenderbuffers(1, &depth);
}

// Makes the target on first use and gives its storage a new size later, keeping the same GL names.
// It may leave the framebuffer, texture and renderbuffer bindings changed, so Render binds what it
// needs afterwards.
void UiRenderer::Resize(glm::ivec2 newSize) {
    if (newSize == size && framebuffer) return;
    size = newSize;
    if (!framebuffer) glGenFramebuffers(1, &framebuffer);
    if (!colour) glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and this texture has only its base level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (!depth) glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

void UiRenderer::DrawFrame(glm::ivec2 windowSize, float now) {
    // Stored before drawing because the caret's blink reads it. A later call to Render alone draws
    // the caret in the same phase.
    time = now;
    Render();
    Present(windowSize);
}

void UiRenderer::Render() {
    const glm::vec2 screen = UiScreen::Size();
    // The screen size is cut to whole pixels and held to at least 1 by 1, so the attachments have
    // storage even when the screen size is zero.
    Resize(glm::max(glm::ivec2(screen), glm::ivec2(1)));

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // glClear obeys the scissor rectangle, so one left over from earlier drawing would leave part
    // of the frame uncleared.
    glDisable(GL_SCISSOR_TEST);
    // With other clear flags the target keeps the colours it already holds, and this frame is
    // drawn over them.
    if (clearFlags == CameraClearFlags::SolidColor || clearFlags == CameraClearFlags::Skybox) {
        glClearColor(backgroundColor.r, backgroundColor.g, backgroundColor.b, backgroundColor.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Must be reset before the world is drawn, because DrawWorldCanvases adds to it once per
    // canvas while the cameras run.
    worldCanvasDrawCalls = 0;
    worldRenderer.DrawFrame(size);
    // Cameras with a target texture set the viewport to that texture's size. When no screen camera
    // follows them it would still be in force, so the UI sets its own state again.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    pictures.DropUnused();
    batch.Begin(glm::vec2(size));
    std::vector<Item> items;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        // The test looks at the topmost canvas, so a nested canvas listed by itself inside a world
        // canvas is also kept off the screen.
        if (!InTheWorld(*canvas)) Collect(canvas->Object(), std::nullopt, items);
    }
    size_t first = 0;
    // Searches from the last item back to the nearest one that hides all before it. If items 3 and
    // 6 of ten both cover the screen, drawing starts at 6; if none does, it starts at 0.
    for (size_t i = items.size(); i-- > 0;) {
        if (CoversTheScreen(items[i])) {
            first = i;
            break;
        }
    }
    for (size_t i = first; i < items.size(); ++i) DrawItem(items[i]);
    batch.Flush();
    drawCalls = batch.DrawCalls() + worldCanvasDrawCalls;
}

// Runs inside the world renderer's pass for one camera, after its meshes, while the depth test is
// still on and their depths are in the buffer. That is what lets nearer meshes hide a canvas.
void UiRenderer::DrawWorldCanvases(const Camera& camera) {
    struct Seen {
        float depth;
        Canvas* canvas;
    };
    const glm::mat4 view = camera.WorldToCameraMatrix();
    std::vector<Seen> seen;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        // Nested canvases are skipped because Collect draws them inline with their root, and a
        // canvas seen by another camera waits for that camera's pass.
        if (!canvas->IsWorldSpace() || !canvas->IsRootCanvas() || WorldCanvas::EventCamera(*canvas) != &camera)
            continue;
        // The canvas origin in camera space; its z is the distance ahead of the camera. One depth
        // stands for the whole canvas, so canvases that cross each other are still drawn one after
        // the other.
        const glm::vec4 origin = view * WorldCanvas::CanvasToWorldMatrix(*canvas) * glm::vec4(0, 0, 0, 1);
        seen.push_back({origin.z, canvas});
    }
    if (seen.empty()) return;
    // See-through canvases blend over what is behind them, so the far ones go first
    // (the camera looks along +z); at equal depth they keep the drawing order.
    std::stable_sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.depth > b.depth; });
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * view;
    std::vector<Item> items;
    for (const Seen& each : seen) {
        items.clear();
        // The list is reused from canvas to canvas, so it is cleared first. The last argument
        // keeps self-sorting nested canvases at their place in the tree.
        Collect(each.canvas->Object(), std::nullopt, items, true);
        if (items.empty()) continue;
        // UI units go to the world and then to clip space in one matrix. It differs per canvas, so
        // each canvas needs its own begin and flush.
        batch.BeginInWorld(viewProjection * WorldCanvas::UiToWorldMatrix(*each.canvas));
        for (const Item& item : items) DrawItem(item);
        batch.Flush();
        worldCanvasDrawCalls += batch.DrawCalls();
    }
}

void UiRenderer::Present(glm::ivec2 windowSize) {
    // Shown letterboxed: bars black, the frame centred at the game screen's shape.
    const Letterbox box = Letterbox::Fit(windowSize);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The box is measured from the window's top and GL counts from the bottom. With a window 721
    // high, an offset of 60 and a box 600 high, the frame starts 61 pixels above the bottom.
    const int bottom = windowSize.y - box.offset.y - box.size.y;
    glBlitFramebuffer(0, 0, size.x, size.y, box.offset.x, bottom, box.offset.x + box.size.x, bottom + box.size.y,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Copies a rectangle of the offscreen target, with x and y counted from its top left corner. A
// rectangle that is empty or reaches outside the target gives no image, as does a call before the
// first frame.
std::optional<PixelImage> UiRenderer::ReadPixels(int x, int y, int width, int height) {
    if (!framebuffer || width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > size.x || y + height > size.y)
        return std::nullopt;
    PixelImage image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    std::vector<std::uint8_t> rows(image.rgba.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Turns the top-based y into GL's bottom-based one: in a target 720 high, y 10 with height 100
    // starts at row 610.
    glReadPixels(x, size.y - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    const size_t row = static_cast<size_t>(width) * 4;
    // GL returns the bottom row first, so row r goes to height - 1 - r and the image starts with
    // its top row.
    for (int r = 0; r < height; ++r)
        std::copy_n(rows.begin() + static_cast<ptrdiff_t>(r * row), row,
                    image.rgba.begin() + static_cast<ptrdiff_t>((height - 1 - r) * row));
    return image;
}

void UiRenderer::ApplyClip(const std::optional<Clip>& clip) {
    if (!clip) {
        batch.SetClip(nullptr);
        return;
    }
    QuadBatch::ClipRect rect;
    // The lower edge is rounded down and the upper edge up, so partly covered pixels stay visible.
    // From 10.4 to 20.2 the clip starts at 10 and is 11 wide.
    rect.x = static_cast<int>(std::floor(clip->min.x));
    rect.y = static_cast<int>(std::floor(clip->min.y));
    // Nested viewports that do not overlap leave a maximum below the minimum; that becomes an
    // empty clip, not a negative size.
    rect.width = std::max(0, static_cast<int>(std::ceil(clip->max.x)) - rect.x);
    rect.height = std::max(0, static_cast<int>(std::ceil(clip->max.y)) - rect.y);
    batch.SetClip(&rect);
}

void UiRenderer::Rect(glm::vec2 min, glm::vec2 max, Color color) {
    // White times the colour is the colour itself, so plain rectangles can go through the same
    // textured path as sprites.
    batch.SetTexture(sprites.White());
    batch.Add(min, max, {0, 0}, {1, 1}, color, QuadBatch::Kind::Image);
}

// Walks the tree depth first and adds an object before its children, so list order is drawing
// order. The clip is the one set by the scroll rects above; each level passes its own narrowed
// copy down.
void UiRenderer::Collect(SceneObject& object, const std::optional<Clip>& clip, std::vector<Item>& items,
                         bool nestedInline) {
    // Leaves out the whole subtree, not just this object's graphic.
    if (!object.IsActiveInHierarchy()) return;
    // Widget parts that show their parent's state.
    SceneObject* parent = object.Parent();
    float fill = 1.0f;
    if (parent) {
        // An unchecked mark returns here, so whatever lies beneath it is left out as well.
        if (const Toggle* toggle = parent->GetComponent<Toggle>();
            toggle && toggle->IsActiveAndEnabled() && object.Name() == "Checkmark" && !toggle->IsOn())
            return;
        if (const Slider* slider = parent->GetComponent<Slider>();
            slider && slider->IsActiveAndEnabled() && object.Name() == "Fill")
            fill = std::clamp(slider->GetNormalizedValue(), 0.0f, 1.0f);
    }

    const float groupAlpha = CanvasGroup::EffectiveAlpha(object);
    Item item;
    item.clip = clip;
    item.groupAlpha = groupAlpha;
    // A fully transparent object adds no graphic, but its children are still visited and work out
    // their own group alpha.
    if (const Graphic* graphic = object.GetComponent<Graphic>(); graphic && graphic->IsActiveAndEnabled() && groupAlpha > 0.0f) {
        float stateAlpha = 1.0f;
        float tint = 1.0f;
        if (const Selectable* selectable = SelectableTargeting(*graphic)) tint = StateTint(*selectable, stateAlpha);
        item.graphic = graphic;
        item.color = Times(graphic->color, tint, groupAlpha * stateAlpha);
        // The smaller of the slider's value and the image's own fill wins. With a slider at 0.7
        // and an image fill of 0.5, half the width is drawn. Graphics that are not images keep a
        // fill of 1.
        if (const auto* image = dynamic_cast<const Image*>(graphic)) item.fill = std::min(fill, image->GetFillAmount());
    }
    // Graphic and field share one item, so the caret and selection come after the field's own
    // background. A text on a child object is collected later and lands on top of them.
    if (const InputField* field = object.GetComponent<InputField>(); field && field->IsActiveAndEnabled())
        item.field = field;
    if (item.graphic || item.field) items.push_back(item);

    // A scroll rect shows its content only through its viewport.
    std::optional<Clip> inner = clip;
    // The narrowed clip is for the children only; the scroll rect's own item was added above with
    // the outer clip.
    if (const ScrollRect* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->IsActiveAndEnabled()) {
        const RectTransform* view = scroll->viewport.Get() ? scroll->viewport.Get() : &RectTransform::Of(object);
        const eng::Rect world = view->GetWorldRect();
        Clip own{world.min, world.max};
        // Nested scroll rects show only what all of them let through: x from 0 to 100 inside x
        // from 50 to 200 leaves 50 to 100.
        if (inner) own = {glm::max(own.min, inner->min), glm::min(own.max, inner->max)};
        inner = own;
    }
    for (SceneObject* child : object.GetChildren()) {
        // On the screen, a nested canvas with its own sorting is left out of its parent's walk,
        // since its place in the order is not its place in the tree.
        if (nestedInline || !Canvas::SortsOnItsOwn(*child)) Collect(*child, inner, items, nestedInline);
    }
}

bool UiRenderer::CoversTheScreen(const Item& item) const {
    // An opaque untextured image over the whole screen hides everything drawn before it.
    const auto* image = dynamic_cast<const Image*>(item.graphic);
    // Everything that could let something show through rules the image out: a sprite may have
    // transparent pixels, a clip or partial fill leaves gaps, and the alpha already includes group
    // and disabled fading.
    if (!image || !image->sprite.empty() || item.clip || item.fill < 1.0f || item.color.a < 1.0f) return false;
    const eng::Rect world = image->GetRectTransform().GetWorldRect();
    return world.min.x <= 0.0f && world.min.y <= 0.0f && world.max.x >= static_cast<float>(size.x) &&
           world.max.y >= static_cast<float>(size.y);
}

void UiRenderer::DrawItem(const Item& item) {
    // Every item sets its clip, even when it has none, so that the previous item's clip does not
    // carry over.
    ApplyClip(item.clip);
    if (item.graphic) {
        if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
            DrawImage(*image, item.color, item.fill);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(item.graphic)) {
            DrawRawImage(*raw, item.color);
        } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
            DrawText(*text, item.color);
        } else {
            // A graphic of any other kind is drawn as a plain rectangle in its colour.
            const eng::Rect world = item.graphic->GetRectTransform().GetWorldRect();
            Rect(world.min, world.max, item.color);
        }
    }
    if (item.field) DrawInputField(*item.field, item.groupAlpha);
}

void UiRenderer::DrawRawImage(const RawImage& image, Color color) {
    const eng::Rect world = image.GetRectTransform().GetWorldRect();
    const unsigned texture = pictures.Get(image.GetPixelTexture());
    // Without a GL texture for the picture, the rectangle is filled with the image's colour.
    if (!texture) {
        Rect(world.min, world.max, color);
        return;
    }
    batch.SetTexture(texture);
    batch.Add(world.min, world.max, {0, 0}, {1, 1}, color, QuadBatch::Kind::Image);
}

void UiRenderer::DrawImage(const Image& image, Color color, float fill) {
    if (fill <= 0.0f) return;
    const eng::Rect world = image.GetRectTransform().GetWorldRect();
    const glm::vec2 min = world.min;
    glm::vec2 max = world.max;
    // Fill cuts from the right: an image 200 wide with fill 0.25 keeps its left 50.
    max.x = min.x + (world.max.x - world.min.x) * fill;
    // An image without a sprite path and one whose sprite cannot be loaded end the same way, as a
    // plain rectangle in the image's colour.
    const SpriteTextures::Sprite* sprite = image.sprite.empty() ? nullptr : sprites.Get(image.sprite);
    if (!sprite) {
        Rect(min, max, color);
        return;
    }
    batch.SetTexture(sprite->texture);
    if (!sprite->Sliced()) {
        // The material's main texture placement picks the part of the sprite shown (sprite-sheet frames).
        const TextureTransform placement =
            image.material ? image.material->GetTextureTransform(Material::MAIN_TEXTURE) : TextureTransform{};
        // The texture range is cut by the same share as the rectangle, so the picture is cropped
        // and not squeezed. With offset 0.5, scale 0.25 and fill 0.5, u runs from 0.5 to 0.625.
        const glm::vec2 uvMax = placement.offset + placement.scale * glm::vec2(fill, 1.0f);
        // Turned images (particles) turn about their own centre by the turn of their whole chain.
        float turn = 0.0f;
        for (const RectTransform* rect = &image.GetRectTransform(); rect != nullptr; rect = rect->ParentRect()) {
            turn += rect->localRotation;
        }
        // Turns are summed up the parent chain, so a child turned by 30 under a parent turned by
        // -30 takes the plain path.
        if (turn != 0.0f) {
            batch.AddTurned(min, max, placement.offset, uvMax, color, QuadBatch::Kind::Image, turn);
        } else {
            batch.Add(min, max, placement.offset, uvMax, color, QuadBatch::Kind::Image);
        }
        return;
    }
    // Nine pieces: the borders keep their pixel size (in UI units, scaled
    // with the canvas), shrinking together when the rectangle is smaller.
    const glm::vec2 scale = glm::vec2(image.GetRectTransform().GetLossyScale());
    const glm::vec2 full = world.max - world.min;
    glm::vec2 lowBorder{sprite->border[0] * scale.x, sprite->border[1] * scale.y};
    glm::vec2 highBorder{sprite->border[2] * scale.x, sprite->border[3] * scale.y};
    // Each axis shrinks on its own and keeps the ratio of its two borders: 30 and 10 in a width of
    // 20 become 15 and 5, and the middle gets no width.
    for (int axis = 0; axis < 2; ++axis) {
        const float sum = lowBorder[axis] + highBorder[axis];
        if (sum > full[axis] && sum > 0.0f) {
            lowBorder[axis] *= full[axis] / sum;
            highBorder[axis] *= full[axis] / sum;
        }
    }
    // Laid out over the full rectangle, not the filled part, so the borders do not move as the
    // fill changes.
    const float xs[4] = {world.min.x, world.min.x + lowBorder.x, world.max.x - highBorder.x, world.max.x};
    const float ys[4] = {world.min.y, world.min.y + lowBorder.y, world.max.y - highBorder.y, world.max.y};
    const glm::vec2 pixels{static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
    // Texture cuts come from the unshrunk borders, so a squeezed border still shows all of its
    // art. A border of 16 in a sprite 64 wide cuts at 0.25.
    const float us[4] = {0.0f, sprite->border[0] / pixels.x, 1.0f - sprite->border[2] / pixels.x, 1.0f};
    const float vs[4] = {0.0f, sprite->border[1] / pixels.y, 1.0f - sprite->border[3] / pixels.y, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            glm::vec2 pieceMin{xs[col], ys[row]};
            glm::vec2 pieceMax{xs[col + 1], ys[row + 1]};
            glm::vec2 uvMin{us[col], vs[row]};
            glm::vec2 uvMax{us[col + 1], vs[row + 1]};
            // Filled images cut the pieces at the fill's right edge.
            if (pieceMin.x >= max.x) continue;
            // A piece that gets here starts left of the cut and ends right of it, so its width is
            // above zero and the division holds. Cut at 25, a piece from 0 to 100 keeps the first
            // quarter of its texture range.
            if (pieceMax.x > max.x) {
                uvMax.x = uvMin.x + (uvMax.x - uvMin.x) * (max.x - pieceMin.x) / (pieceMax.x - pieceMin.x);
                pieceMax.x = max.x;
            }
            batch.Add(pieceMin, pieceMax, uvMin, uvMax, color, QuadBatch::Kind::Image);
        }
    }
}

void UiRenderer::DrawText(const Text& text, Color color) {
    const TextLayoutSettings layout = text.GetSettings();
    if (!layout.faces || text.text.empty()) return;
    const PlacedText placed = text.GetPlacement();
    const FontFaces& faces = *layout.faces;
    const RectTransform& rect = text.GetRectTransform();
    const eng::Rect local = rect.GetRect();
    const float scale = rect.GetLossyScale().y;
    // Glyphs are rasterised at their size on screen and not stretched: font size 14 at scale 1.5
    // gives 21 pixels. At least one pixel is asked for, however small the scale.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(placed.fontSize * scale)));
    const float lineHeight = static_cast<float>(placed.fontSize) * layout.lineSpacing;
    const glm::vec2 align = AlignmentFractions(text.alignment);
    const float blockHeight = lineHeight * static_cast<float>(placed.lines.size());
    // The free height is shared by the alignment fraction, 0 keeping the block at the top and 1 at
    // the bottom. A block 40 high in a rectangle of 100 at 0.5 starts 30 below the top.
    const float top = local.max.y - (local.Height() - blockHeight) * align.y;
    // The glyphs' box (ascender to descender) sits in the middle of its line.
    const float ink = (faces.Ascender() - faces.Descender()) * placed.fontSize;
    // Half the line's spare height, then the ascender. With line height 24, font size 20, ascender
    // 0.9 and descender -0.2, the ink is 22 and the baseline lies 1 + 18 = 19 below the line's
    // top.
    const float baselineFromTop = (lineHeight - ink) * 0.5f + faces.Ascender() * placed.fontSize;
    // Colours are looked up by each glyph's character index in the UTF-16 text, not by its
    // position among the placed glyphs.
    const RichTextColors colors(ToUtf16(text.text), color);

    batch.SetTexture(atlas.Texture());
    for (size_t k = 0; k < placed.lines.size(); ++k) {
        const PlacedLine& line = placed.lines[k];
        const float left = local.min.x + (local.Width() - line.width) * align.x;
        const float baseline = top - lineHeight * static_cast<float>(k) - baselineFromTop;
        for (const PlacedGlyph& placedGlyph : line.glyphs) {
            // Each character may come from a different face, so the atlas is asked by font file
            // and glyph together with the pixel size.
            const FontFaces::GlyphRef ref = faces.Find(placedGlyph.codePoint);
            const GlyphAtlas::Glyph& glyph =
                atlas.Get(faces.Files()[static_cast<size_t>(ref.face)], ref.glyph, pixelSize);
            // Blank glyphs such as spaces have no picture; their advance is already in the next
            // glyph's x.
            if (glyph.width == 0) continue;
            // Pen positions snap to whole pixels so glyphs stay crisp.
            glm::vec2 pen = rect.LocalToWorld({left + placedGlyph.x, baseline});
            pen = glm::round(pen);
            // The glyph's top is measured up from the baseline. With the pen at y 100, top 12 and
            // height 15, the quad spans 97 to 112, so 3 pixels hang below the baseline.
            const glm::vec2 min{pen.x + glyph.left, pen.y + glyph.top - glyph.height};
            const glm::vec2 max{min.x + glyph.width, min.y + glyph.height};
            // Atlas rows go down from the glyph's top.
            batch.Add(min, max, {glyph.u0, glyph.v1}, {glyph.u1, glyph.v0}, colors.At(placedGlyph.index),
                      QuadBatch::Kind::Glyph);
        }
    }
}

// Uses the same placement, line height and alignment as DrawText, so the marks line up with the
// glyphs. A change to the layout arithmetic in one has to be made in the other.
void UiRenderer::DrawInputField(const InputField& field, float alpha) {
    const Text* text = field.textComponent.Get();
    if (!field.IsFocused() || !text || !text->IsActiveAndEnabled()) return;
    const TextLayoutSettings layout = text->GetSettings();
    const PlacedText placed = text->GetPlacement();
    const RectTransform& rect = text->GetRectTransform();
    const eng::Rect local = rect.GetRect();
    const float lineHeight = static_cast<float>(placed.fontSize) * layout.lineSpacing;
    const glm::vec2 align = AlignmentFractions(text->alignment);
    // Empty text still counts as one line, which gives the caret a place and a height.
    const float top = local.max.y - (local.Height() - lineHeight * std::max<size_t>(placed.lines.size(), 1)) * align.y;
    const auto advance = [&](char32_t c) {
        return layout.faces ? layout.faces->Advance(c, placed.fontSize) : CharacterAdvance(c, placed.fontSize);
    };
    // The x of a character index on a line: before the first glyph at or after it.
    const auto xAt = [&](const PlacedLine& line, int index) {
        for (const PlacedGlyph& g : line.glyphs) {
            if (g.index >= index) return g.x;
        }
        // An index past the last glyph lies at that glyph's right edge, which is where the caret
        // stands at the end of a line.
        return line.glyphs.empty() ? 0.0f : line.glyphs.back().x + advance(line.glyphs.back().codePoint);
    };
    const int caret = field.GetCaretPosition();
    const int anchor = field.GetSelectionAnchorPosition();
    // The anchor may lie on either side of the caret, depending on which way the selection was
    // made; equal positions mean no selection.
    const int low = std::min(caret, anchor), high = std::max(caret, anchor);
    const Color selection{0.45f, 0.65f, 1.0f, 0.45f * alpha};
    const Color caretColor = Times(text->color, 1.0f, alpha);
    for (size_t k = 0; k < std::max<size_t>(placed.lines.size(), 1); ++k) {
        const PlacedLine empty;
        const PlacedLine& line = k < placed.lines.size() ? placed.lines[k] : empty;
        const float left = local.min.x + (local.Width() - line.width) * align.x;
        const float lineTop = top - lineHeight * static_cast<float>(k);
        const int first = line.glyphs.empty() ? 0 : line.glyphs.front().index;
        const int last = line.glyphs.empty() ? 0 : line.glyphs.back().index;
        if (low != high) {
            // The part of the selection on this line, with an exclusive end. On a line holding
            // characters 10 to 19, a selection from 5 to 14 gives 10 to 14; on a line it does not
            // touch, from is not below to.
            const int from = std::max(low, first), to = std::min(high, last + 1);
            if (from < to) {
                const glm::vec2 a = rect.LocalToWorld({left + xAt(line, from), lineTop - lineHeight});
                const glm::vec2 b = rect.LocalToWorld({left + xAt(line, to), lineTop});
                Rect(a, b, selection);
            }
        }
        const bool caretHere = (caret >= first && caret <= last + 1) || line.glyphs.empty();
        // The caret blinks twice a second on frame time.
        if (caretHere && std::fmod(time, 1.0f) < 0.5f) {
            const float x = left + xAt(line, caret);
            // One unit to each side of the character's edge makes a bar two UI units wide, as high
            // as the line.
            const glm::vec2 a = rect.LocalToWorld({x - 1.0f, lineTop - lineHeight});
            const glm::vec2 b = rect.LocalToWorld({x + 1.0f, lineTop});
            Rect(a, b, caretColor);
            break;
        }
    }
}

}  // namespace eng
