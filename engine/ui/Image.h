#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"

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

// A texture drawn in the rectangle, named by its resource path.
class RawImage : public Graphic {
public:
    std::string texture;

    static void Register();
};

}  // namespace eng
