/*
 * Loads sprites by relative path from a list of folders on first use and keeps their textures,
 * sizes and borders for later calls. The first folder holding the PNG decides the result. Paths
 * that give no sprite are remembered as well, so a missing picture costs one search and one
 * warning. Uploading and deleting need the GL context current.
 */
#include "engine/render/SpriteTextures.h"

#include <epoxy/gl.h>

#include <fstream>

#include "engine/platform/Png.h"
#include "engine/runtime/Console.h"
#include "engine/scene/Resources.h"

namespace eng {

namespace {

// The pixels must be tightly packed RGBA in the row order the texture should have; flipping is
// left to the caller.
unsigned Upload(int width, int height, const unsigned char* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

SpriteTextures::~SpriteTextures() {
    for (auto& [path, sprite] : sprites) glDeleteTextures(1, &sprite.texture);
    if (white) glDeleteTextures(1, &white);
}

// Made at the first call. Multiplied by a quad's vertex colour, this texel gives that plain
// colour, so untextured quads can use the same shader.
unsigned SpriteTextures::White() {
    if (!white) {
        const unsigned char pixel[4] = {255, 255, 255, 255};
        white = Upload(1, 1, pixel);
    }
    return white;
}

const SpriteTextures::Sprite* SpriteTextures::Get(const std::string& path) {
    if (auto found = sprites.find(path); found != sprites.end()) return &found->second;
    // An unacceptable path returns null before it is joined to a folder, and is neither logged nor
    // remembered.
    if (missing.count(path) || !Resources::IsSafeRelativePath(path)) return nullptr;
    for (const auto& folder : folders) {
        const std::filesystem::path png = folder / (path + ".png");
        if (!std::filesystem::exists(png)) continue;
        auto image = Png::ReadFile(png);
        if (!image) {
            Console::Error("Renderer: cannot read the sprite " + png.string() + ": " + image.error);
            // An unreadable PNG ends the search; later folders are not tried in its place.
            break;
        }
        Sprite sprite;
        sprite.width = image.value->width;
        sprite.height = image.value->height;
        // Texture rows go bottom-up, so UI space (y up) samples it upright.
        std::vector<unsigned char> flipped(image.value->rgba.size());
        const size_t row = static_cast<size_t>(image.value->width) * 4;
        for (int y = 0; y < image.value->height; ++y)
            std::copy_n(image.value->rgba.begin() + static_cast<ptrdiff_t>(y * row), row,
                        flipped.begin() + static_cast<ptrdiff_t>((image.value->height - 1 - y) * row));
        sprite.texture = Upload(image.value->width, image.value->height, flipped.data());
        // The border comes from an optional text file beside the PNG, four-sided or not, read in
        // the order of the border's entries. Without the file each side is 0, and after a value
        // that cannot be read the remaining sides are 0 too.
        std::ifstream slice(folder / (path + ".slice"));
        for (float& side : sprite.border) {
            if (!(slice >> side)) side = 0.0f;
        }
        return &sprites.emplace(path, sprite).first->second;
    }
    // Reached when no folder has the file or its PNG was unreadable; later calls for this path
    // return null without touching the disk.
    missing[path] = true;
    Console::Warning("Renderer: no sprite '" + path + "'; drawn as its colour");
    return nullptr;
}

}  // namespace eng
