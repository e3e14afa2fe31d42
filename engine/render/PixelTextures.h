#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/ui/PixelTexture.h"

namespace eng {

// GL textures of pictures held in memory (RawImage pixels). A picture is
// uploaded once per revision; its texture is freed once no image holds the
// picture any more.
class PixelTextures {
public:
    PixelTextures() = default;
    ~PixelTextures();
    PixelTextures(const PixelTextures&) = delete;
    PixelTextures& operator=(const PixelTextures&) = delete;

    // The texture showing the picture's current revision; 0 while it holds no
    // pixels.
    unsigned Get(const std::shared_ptr<PixelTexture>& picture);
    // Frees the textures of pictures no image holds.
    void DropUnused();

    int Uploads() const { return uploads; }
    std::size_t Held() const { return held.size(); }

private:
    struct Uploaded {
        std::weak_ptr<PixelTexture> picture;
        std::uint64_t revision = 0;
        unsigned texture = 0;
    };
    std::map<const PixelTexture*, Uploaded> held;
    int uploads = 0;
};

}  // namespace eng
