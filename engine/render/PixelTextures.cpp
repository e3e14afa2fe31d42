/*
 * Keeps one GL texture per in-memory picture, keyed by the picture's address, and uploads again
 * when the revision or the picture behind that address has changed. The entries hold weak
 * pointers, so the cache does not keep a picture alive. Textures of dead pictures stay until
 * DropUnused runs or their address is used again. Calls that upload or delete need the GL context
 * current.
 */
#include "engine/render/PixelTextures.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

namespace eng {

namespace {

// Texture rows go bottom-up, so UI space (y up) samples the picture upright.
std::vector<unsigned char> BottomUp(const PixelImage& image) {
    // Four bytes a pixel. In a picture three rows high, row 0 lands in row 2 and row 1 stays in
    // place.
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<unsigned char> flipped(row * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.rgba.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>((image.height - 1 - y) * row));
    return flipped;
}

// The byte count must match the size exactly, since the flip and the upload both read width x
// height x 4 bytes without further checks.
bool Drawable(const PixelImage* image) {
    return image && image->width > 0 && image->height > 0 &&
           image->rgba.size() == static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4;
}

}  // namespace

PixelTextures::~PixelTextures() {
    for (auto& [key, uploaded] : held) glDeleteTextures(1, &uploaded.texture);
}

unsigned PixelTextures::Get(const std::shared_ptr<PixelTexture>& picture) {
    if (!picture || !Drawable(picture->Pixels())) return 0;
    // This adds an empty entry for a new address, which is why undrawable pictures are turned away
    // first.
    Uploaded& uploaded = held[picture.get()];
    // A freed picture's address may come back for a new one: the weak pointer tells them apart.
    if (uploaded.texture && uploaded.picture.lock() == picture && uploaded.revision == picture->Revision())
        return uploaded.texture;
    const PixelImage& image = *picture->Pixels();
    // An existing texture name is kept across revisions; glTexImage2D replaces its storage, so the
    // new pixels may have another size.
    if (!uploaded.texture) glGenTextures(1, &uploaded.texture);
    glBindTexture(GL_TEXTURE_2D, uploaded.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::vector<unsigned char> rows = BottomUp(image);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Recorded after the upload, so the next call with the same picture and revision returns
    // early.
    uploaded.picture = picture;
    uploaded.revision = picture->Revision();
    ++uploads;
    return uploaded.texture;
}

void PixelTextures::DropUnused() {
    for (auto it = held.begin(); it != held.end();) {
        if (it->second.picture.expired()) {
            glDeleteTextures(1, &it->second.texture);
            // Erasing invalidates this iterator, so the loop goes on from the one erase returns.
            it = held.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
