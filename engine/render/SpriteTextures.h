#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace eng {

// Sprite images by resource path ("Sprites/Panel"), read once from the first
// folder that has "<path>.png" and kept as textures. A sprite drawn sliced
// has a "<path>.slice" beside its PNG: four pixel widths, left bottom right
// top, of the borders that keep their size while the middle stretches.
class SpriteTextures {
public:
    struct Sprite {
        unsigned texture = 0;
        int width = 0, height = 0;
        std::array<float, 4> border{};  // left, bottom, right, top
        bool Sliced() const { return border[0] + border[1] + border[2] + border[3] > 0.0f; }
    };

    explicit SpriteTextures(std::vector<std::filesystem::path> folders) : folders(std::move(folders)) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // Null when no folder has it, or it is no readable PNG (logged once).
    const Sprite* Get(const std::string& path);
    // A one-pixel white texture: what untextured quads sample.
    unsigned White();

private:
    std::vector<std::filesystem::path> folders;
    std::map<std::string, Sprite> sprites;
    std::map<std::string, bool> missing;
    unsigned white = 0;
};

}  // namespace eng
