#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"
#include "engine/ui/PixelTexture.h"

namespace eng {

// A sprite drawn in the rectangle. The sprite is named by its resource path;
// headless, the name is all there is to it.
class Image : public Graphic {
public:
    std::string sprite;
    // The material the sprite is drawn with (null: the whole sprite). Shared,
    // so that one sheet animation moves every image that holds it.
    std::shared_ptr<Material> material;

    // How much of the sprite is shown, 0 to 1 (gauges and timers).
    float GetFillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

    static void Register();

private:
    float fillAmount = 1.0f;
};

// A texture drawn in the rectangle, named by its resource path, or pixels
// held in memory (a downloaded picture), which take the place of the name.
class RawImage : public Graphic {
public:
    std::string texture;

    // A new picture replaces the one shown; null shows none.
    void SetPixels(std::shared_ptr<const PixelImage> image);
    // Null while no picture is held.
    const PixelImage* GetPixels() const { return pixels ? pixels->Pixels() : nullptr; }
    // What the renderer uploads from: lives as long as the image or a renderer holds it.
    const std::shared_ptr<PixelTexture>& GetPixelTexture() const { return pixels; }

    static void Register();

private:
    std::shared_ptr<PixelTexture> pixels;
};

}  // namespace eng
