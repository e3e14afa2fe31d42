#pragma once

#include <map>
#include <string>
#include <utility>

#include <glm/vec2.hpp>

namespace eng {

// How a graphic samples one texture of its material: the part of the texture
// shown starts at `offset` and spans `scale` (both in texture units, 0 to 1).
// The defaults show the whole texture.
struct TextureTransform {
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
};

// A named material: the per-texture placement a graphic draws with. Sprite
// sheets move the main texture's offset and scale to step through frames.
class Material {
public:
    // The texture a graphic's own sprite is drawn from.
    static constexpr const char* MAIN_TEXTURE = "_MainTex";

    explicit Material(std::string name = {}) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

    void SetTextureOffset(const std::string& texture, glm::vec2 offset) { textures[texture].offset = offset; }
    void SetTextureScale(const std::string& texture, glm::vec2 scale) { textures[texture].scale = scale; }
    // A texture never placed answers the whole texture.
    TextureTransform GetTextureTransform(const std::string& texture) const {
        const auto found = textures.find(texture);
        return found != textures.end() ? found->second : TextureTransform{};
    }

private:
    std::string name;
    std::map<std::string, TextureTransform> textures;
};

}  // namespace eng
