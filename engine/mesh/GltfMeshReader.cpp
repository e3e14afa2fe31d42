// Reads the first mesh of a glTF 2.0 file, with the materials its primitives
// name, into an engine Mesh (the Mesh resource kind).
#include <tiny_gltf.h>

#include <cstring>
#include <map>
#include <optional>

#include "engine/mesh/Mesh.h"

namespace eng {

namespace {

using Failure = Outcome<std::shared_ptr<Mesh>>;

// Zero marks a type that is not read, such as a matrix, and ReadAccessor gives up on it.
int ComponentsOf(int type) {
    switch (type) {
        case TINYGLTF_TYPE_SCALAR: return 1;
        case TINYGLTF_TYPE_VEC2: return 2;
        case TINYGLTF_TYPE_VEC3: return 3;
        case TINYGLTF_TYPE_VEC4: return 4;
        default: return 0;
    }
}

// The size of one component in bytes; as above, zero stands for a type ReadAccessor does not take.
int BytesOf(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return 1;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return 2;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return 4;
        default: return 0;
    }
}

// Widens one stored component to double, which holds each of these types exactly. With
// `normalized`, integers of 8 and 16 bits become fractions: an unsigned byte of 255 reads as 1.0.
// Floats and 32-bit integers ignore the flag.
double ReadComponent(const unsigned char* at, int componentType, bool normalized) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float value;
            // Copied rather than cast, because the address inside the byte buffer need not be
            // aligned for the type.
            std::memcpy(&value, at, 4);
            return value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return normalized ? at[0] / 255.0 : at[0];
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            const auto value = static_cast<signed char>(at[0]);
            // The signed range has one more step below zero than above, so -128 / 127 would give
            // about -1.008; the clamp holds it at -1.
            return normalized ? std::max(value / 127.0, -1.0) : value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            std::uint16_t value;
            std::memcpy(&value, at, 2);
            return normalized ? value / 65535.0 : value;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            std::int16_t value;
            std::memcpy(&value, at, 2);
            return normalized ? std::max(value / 32767.0, -1.0) : value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            std::uint32_t value;
            std::memcpy(&value, at, 4);
            return value;
        }
        default: return 0.0;
    }
}

// The accessor's elements as rows of `width` numbers (missing components 0,
// an alpha missing from a colour 1); nothing when it lies outside its buffer.
std::optional<std::vector<double>> ReadAccessor(const tinygltf::Model& model, int index, int width) {
    // Indices come from the file and may be -1 for "not given", so each is checked before it is
    // used to look anything up.
    if (index < 0 || index >= static_cast<int>(model.accessors.size())) return std::nullopt;
    const tinygltf::Accessor& accessor = model.accessors[static_cast<std::size_t>(index)];
    const int components = ComponentsOf(accessor.type);
    const int bytes = BytesOf(accessor.componentType);
    if (components == 0 || bytes == 0) return std::nullopt;
    // Starting from zeros means that components the accessor lacks need no further work in the
    // copy loop below.
    std::vector<double> out(accessor.count * static_cast<std::size_t>(width), 0.0);
    // Three components read into four are taken for a colour without alpha; zero there would make
    // it fully transparent.
    if (width == 4 && components == 3) {
        for (std::size_t i = 0; i < accessor.count; ++i) out[i * 4 + 3] = 1.0;
    }
    if (accessor.bufferView < 0) return out;  // all zeros, as the format says
    if (accessor.bufferView >= static_cast<int>(model.bufferViews.size())) return std::nullopt;
    const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) return std::nullopt;
    const std::vector<unsigned char>& data = model.buffers[static_cast<std::size_t>(view.buffer)].data;
    const std::size_t element = static_cast<std::size_t>(components) * bytes;
    // A stride of 0 means tightly packed elements. Three floats then advance by 12 bytes, while
    // interleaved data gives its own larger step.
    const std::size_t stride = view.byteStride ? view.byteStride : element;
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // With no elements, `count - 1` would wrap round to a huge unsigned number, so an empty
    // accessor skips the check.
    if (accessor.count > 0) {
        // NOTE: a damaged file must not make the reader run past its buffer.
        const std::size_t last = start + (accessor.count - 1) * stride + element;
        // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at
        // stride 16 from offset 0 end at 2 * 16 + 12 = 44. That end must lie within both the
        // buffer and the view.
        if (last > data.size() || last > view.byteOffset + view.byteLength) return std::nullopt;
    }
    for (std::size_t i = 0; i < accessor.count; ++i) {
        const unsigned char* at = data.data() + start + i * stride;
        // Components beyond `width` are dropped, so four-component data read at width 3 keeps its
        // first three.
        for (int c = 0; c < std::min(components, width); ++c) {
            out[i * width + c] = ReadComponent(at + c * bytes, accessor.componentType, accessor.normalized);
        }
    }
    return out;
}

// Follows the texture to its image and expands the pixels to RGBA. A link that leads nowhere or an
// unsupported pixel layout gives null, which ReadMaterial treats as having no texture, so the mesh
// still loads.
std::shared_ptr<Texture2D> ReadTexture(const tinygltf::Model& model, int textureIndex) {
    if (textureIndex < 0 || textureIndex >= static_cast<int>(model.textures.size())) return nullptr;
    const int source = model.textures[static_cast<std::size_t>(textureIndex)].source;
    if (source < 0 || source >= static_cast<int>(model.images.size())) return nullptr;
    const tinygltf::Image& image = model.images[static_cast<std::size_t>(source)];
    // The copy below takes one byte per channel, so images with 16-bit channels are turned down
    // here.
    if (image.width <= 0 || image.height <= 0 || image.bits != 8 || image.component < 1 || image.component > 4)
        return nullptr;
    PixelImage pixels;
    pixels.width = image.width;
    pixels.height = image.height;
    const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
    // The declared size must be backed by enough bytes, since the loop below reads `count *
    // component` of them without further checks.
    if (image.image.size() < count * image.component) return nullptr;
    pixels.rgba.resize(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        // One channel is grey, two are grey and alpha, three are RGB and four are RGBA. Grey is
        // repeated into green and blue, and a pixel without alpha becomes opaque: the pair (80,
        // 128) turns into (80, 80, 80, 128).
        const unsigned char* p = image.image.data() + i * image.component;
        const unsigned char grey = p[0];
        pixels.rgba[i * 4 + 0] = grey;
        pixels.rgba[i * 4 + 1] = image.component >= 3 ? p[1] : grey;
        pixels.rgba[i * 4 + 2] = image.component >= 3 ? p[2] : grey;
        pixels.rgba[i * 4 + 3] = image.component == 4 ? p[3] : (image.component == 2 ? p[1] : 255);
    }
    return std::make_shared<Texture2D>(std::move(pixels), image.name);
}

// A glTF material as an engine material: the base colour factor and texture;
// the extras may name the shader ("shader") and give float parameters (every
// other number, "_Transition" for instance).
std::shared_ptr<Material> ReadMaterial(const tinygltf::Model& model, int index) {
    // A primitive without a material has index -1 and gets a fresh default one, so the caller
    // always receives a material.
    if (index < 0 || index >= static_cast<int>(model.materials.size())) return std::make_shared<Material>("Default");
    const tinygltf::Material& source = model.materials[static_cast<std::size_t>(index)];
    auto material = std::make_shared<Material>(source.name);
    const std::vector<double>& factor = source.pbrMetallicRoughness.baseColorFactor;
    // With any other number of values the material keeps its own default, opaque white.
    if (factor.size() == 4) {
        material->color = Color{static_cast<float>(factor[0]), static_cast<float>(factor[1]),
                                static_cast<float>(factor[2]), static_cast<float>(factor[3])};
    }
    if (auto texture = ReadTexture(model, source.pbrMetallicRoughness.baseColorTexture.index)) {
        material->SetMainTexture(std::move(texture));
    }
    // The extras are free-form JSON, so the type of each value is tested before it is read; those
    // that are neither the shader's text nor a number are passed over.
    if (source.extras.IsObject()) {
        for (const std::string& key : source.extras.Keys()) {
            const tinygltf::Value& value = source.extras.Get(key);
            if (key == "shader" && value.IsString()) {
                material->shader = value.Get<std::string>();
            } else if (value.IsNumber()) {
                material->SetFloat(key, static_cast<float>(value.GetNumberAsDouble()));
            }
        }
    }
    return material;
}

}  // namespace

// Loads the file, gathers the primitives of the first mesh into common vertex arrays with one
// triangle list each, and only then fills the Mesh through its setters. Any failure returns before
// that mesh is handed out, so callers never see a half-read one.
Outcome<std::shared_ptr<Mesh>> Mesh::Read(const std::filesystem::path& file) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string error, warning;
    const bool binary = file.extension() == ".glb";
    const bool loaded = binary ? loader.LoadBinaryFromFile(&model, &error, &warning, file.string())
                               : loader.LoadASCIIFromFile(&model, &error, &warning, file.string());
    if (!loaded) return Failure::Failure("not a glTF 2.0 file: " + error);
    if (model.meshes.empty()) return Failure::Failure("the file holds no mesh");

    const tinygltf::Mesh& source = model.meshes.front();
    // An unnamed mesh takes the file's name without its extension.
    auto mesh = std::make_shared<Mesh>(source.name.empty() ? file.stem().string() : source.name);
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<std::vector<std::uint32_t>> triangles;
    // These record whether any primitive brought the attribute; if none did, the filler values are
    // not stored in the mesh.
    bool anyNormals = false, anyUvs = false, anyColors = false;
    // Maps a primitive's set of attributes, name to accessor index, to the place where its
    // vertices start in the common arrays.
    std::map<std::map<std::string, int>, std::size_t> shared;
    // Adds one primitive's vertices to the end of the common arrays. False means an attribute
    // could not be read or has the wrong length; positions may have been added by then, so the
    // caller must give up the whole read.
    auto AppendVertices = [&](const tinygltf::Primitive& primitive) -> bool {
        const auto position = primitive.attributes.find("POSITION");
        if (position == primitive.attributes.end()) return false;
        const auto read = ReadAccessor(model, position->second, 3);
        if (!read) return false;
        const std::size_t base = positions.size();
        const std::size_t count = read->size() / 3;
        for (std::size_t i = 0; i < count; ++i) {
            positions.emplace_back((*read)[i * 3], (*read)[i * 3 + 1], (*read)[i * 3 + 2]);
        }
        // Separates two cases: an attribute the primitive does not have gives an empty list, while
        // one that is present but unreadable, or not of one row per position, gives nothing and
        // fails the primitive.
        auto attribute = [&](const char* name, int width) -> std::optional<std::vector<double>> {
            const auto found = primitive.attributes.find(name);
            if (found == primitive.attributes.end()) return std::vector<double>{};
            auto values = ReadAccessor(model, found->second, width);
            if (values && values->size() != count * width) return std::nullopt;
            return values;
        };
        const auto n = attribute("NORMAL", 3);
        const auto t = attribute("TEXCOORD_0", 2);
        const auto c = attribute("COLOR_0", 4);
        if (!n || !t || !c) return false;
        anyNormals |= !n->empty();
        anyUvs |= !t->empty();
        anyColors |= !c->empty();
        normals.resize(base, glm::vec3(0, 1, 0));
        uvs.resize(base, glm::vec2(0));
        colors.resize(base, glm::vec4(1));
        // Each vertex gets a normal, a texture coordinate and a colour even where this primitive
        // has none. The arrays thus stay parallel to the positions when primitives with and
        // without an attribute are mixed. The fillers are an upward normal, the texture origin and
        // white.
        for (std::size_t i = 0; i < count; ++i) {
            normals.push_back(n->empty() ? glm::vec3(0, 1, 0)
                                         : glm::vec3((*n)[i * 3], (*n)[i * 3 + 1], (*n)[i * 3 + 2]));
            uvs.push_back(t->empty() ? glm::vec2(0) : glm::vec2((*t)[i * 2], (*t)[i * 2 + 1]));
            colors.push_back(c->empty() ? glm::vec4(1)
                                        : glm::vec4((*c)[i * 4], (*c)[i * 4 + 1], (*c)[i * 4 + 2], (*c)[i * 4 + 3]));
        }
        return true;
    };
    for (const tinygltf::Primitive& primitive : source.primitives) {
        // A mode of -1 is one left unset, and triangles are the format's default.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
            return Failure::Failure("mesh '" + mesh->Name() + "' has a primitive that is not triangles");
        }
        if (!primitive.attributes.contains("POSITION")) return Failure::Failure("a primitive has no POSITION");
        // Primitives over the same vertex arrays (as the writer makes them)
        // share their vertices in the mesh too.
        std::size_t base = positions.size();
        // Equal attribute maps mean the same accessors, so the earlier vertices are reused instead
        // of being copied once per sub-mesh.
        if (const auto seen = shared.find(primitive.attributes); seen != shared.end()) {
            base = seen->second;
        } else {
            // `base` is recorded before the append, while it still equals the index of the first
            // vertex to be added.
            shared.emplace(primitive.attributes, base);
            if (!AppendVertices(primitive)) {
                return Failure::Failure("an attribute of mesh '" + mesh->Name() +
                                        "' lies outside its buffers or does not fit");
            }
        }
        // One list per primitive, even if it stays empty, so that sub-mesh i is primitive i.
        std::vector<std::uint32_t>& indices = triangles.emplace_back();
        const std::size_t count = positions.size() - base;
        if (primitive.indices >= 0) {
            const auto read = ReadAccessor(model, primitive.indices, 1);
            if (!read) return Failure::Failure("the indices of mesh '" + mesh->Name() + "' lie outside its buffers");
            // File indices count from the primitive's own first vertex, so they are moved by
            // `base`: with vertices starting at 4, index 2 becomes 6. Whether they stay within the
            // vertices is left to SetTriangles.
            for (const double index : *read) indices.push_back(static_cast<std::uint32_t>(base + index));
        } else {
            for (std::size_t i = 0; i < count; ++i) indices.push_back(static_cast<std::uint32_t>(base + i));
        }
        // Added once per primitive, which keeps the material list in step with the sub-meshes.
        mesh->fileMaterials.push_back(ReadMaterial(model, primitive.material));
    }

    // The format has to change first, as SetVertices refuses more vertices than the current index
    // format reaches.
    if (positions.size() > UINT16_VERTEX_LIMIT) (void)mesh->SetIndexFormat(IndexFormat::UInt32);
    (void)mesh->SetVertices(std::move(positions));
    if (anyNormals) mesh->SetNormals(std::move(normals));
    if (anyUvs) mesh->SetUvs(std::move(uvs));
    if (anyColors) mesh->SetColors(std::move(colors));
    // SetTriangles needs both the sub-mesh to exist and the vertices to be in place, because it
    // checks each index against them.
    mesh->SetSubMeshCount(static_cast<int>(triangles.size()));
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        if (!mesh->SetTriangles(std::move(triangles[i]), static_cast<int>(i))) {
            return Failure::Failure("mesh '" + mesh->Name() + "' has a triangle index past its vertices");
        }
    }
    return Failure::Success(std::move(mesh));
}

}  // namespace eng
