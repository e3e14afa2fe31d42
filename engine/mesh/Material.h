#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/mesh/Texture2D.h"
#include "engine/object/Color.h"

namespace eng {

// How a graphic samples one texture of its material: the part of the texture
// shown starts at `offset` and spans `scale` (both in texture units, 0 to 1).
// The defaults show the whole texture.
struct TextureTransform {
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
};

// A named material: the shader it is drawn with, its colour, its textures
// with their placement, and named float parameters. UI graphics use the main
// texture's placement (sprite sheets step through frames by it); mesh
// renderers draw with the shader, colour, main texture and floats.
//
// The lit shader of the 3D world ("Marevo/Lit", the default) multiplies the
// mesh's vertex colours by `color` and the main texture, lights them with the
// scene's directional light and fogs them. "_Transition" is the build-up
// effect of a building: at 0.25 or less the whole mesh shows, at 0.6 or more
// none of it; between the two the mesh shows from its bottom up to the
// matching share of its height.
class Material {
public:
    // The texture a graphic's own sprite is drawn from.
    static constexpr const char* MAIN_TEXTURE = "_MainTex";
    static constexpr const char* TRANSITION = "_Transition";
    static constexpr const char* DEFAULT_SHADER = "Marevo/Lit";
    // Unlit: vertex colour times colour and texture, no light and no fog.
    static constexpr const char* UNLIT_SHADER = "Marevo/Unlit";

    explicit Material(std::string name = {}) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    std::string shader = DEFAULT_SHADER;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};

    // The main texture; null draws the colours alone.
    std::shared_ptr<Texture2D> GetMainTexture() const { return GetTexture(MAIN_TEXTURE); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture(MAIN_TEXTURE, std::move(texture)); }
    void SetTexture(const std::string& property, std::shared_ptr<Texture2D> texture) {
        textures[property].texture = std::move(texture);
    }
    std::shared_ptr<Texture2D> GetTexture(const std::string& property) const {
        const auto found = textures.find(property);
        return found != textures.end() ? found->second.texture : nullptr;
    }

    void SetTextureOffset(const std::string& texture, glm::vec2 offset) { textures[texture].placement.offset = offset; }
    void SetTextureScale(const std::string& texture, glm::vec2 scale) { textures[texture].placement.scale = scale; }
    // A texture never placed answers the whole texture.
    TextureTransform GetTextureTransform(const std::string& texture) const {
        const auto found = textures.find(texture);
        return found != textures.end() ? found->second.placement : TextureTransform{};
    }

    // Named float parameters; a parameter never set reads 0.
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    float GetFloat(const std::string& property) const {
        const auto found = floats.find(property);
        return found != floats.end() ? found->second : 0.0f;
    }
    bool HasFloat(const std::string& property) const { return floats.contains(property); }
    const std::map<std::string, float>& Floats() const { return floats; }

private:
    struct TextureSlot {
        std::shared_ptr<Texture2D> texture;
        TextureTransform placement;
    };

    std::string name;
    std::map<std::string, TextureSlot> textures;
    std::map<std::string, float> floats;
};

}  // namespace eng
