/*
 * Keeps an image's fill fraction in range, holds an in-memory picture for a raw image, and
 * registers the fields of both component types by name.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/object/ComponentRegistry.h"
#include "engine/ui/MaterialField.h"

namespace eng {

// NaN is caught first because std::clamp would hand it back unchanged.
void Image::SetFillAmount(float value) { fillAmount = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void Image::Register() {
    ComponentRegistry::Register<Image>("Image")
        .Field("color", &Image::color)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("sprite", &Image::sprite)
        .Field("material", &Image::material)
        .Field("fillAmount", &Image::fillAmount);
}

// The holder is made once and then refilled, so a renderer already sharing it gets the next
// picture too.
void RawImage::SetPixels(std::shared_ptr<const PixelImage> image) {
    if (!pixels) pixels = std::make_shared<PixelTexture>();
    pixels->SetPixels(std::move(image));
}

void RawImage::Register() {
    ComponentRegistry::Register<RawImage>("RawImage")
        .Field("color", &RawImage::color)
        .Field("raycastTarget", &RawImage::raycastTarget)
        .Field("texture", &RawImage::texture);
}

}  // namespace eng
