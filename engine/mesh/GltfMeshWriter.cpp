/*
 * Turns a mesh and its materials into the bytes of one .glb, held in memory. EncodeGlb fills a
 * tinygltf model from the bottom up: data goes into a single buffer as views, accessors describe
 * the views, and primitives name the accessors, each level keeping the index its helper returned.
 * The buffer must exist before the first helper runs. Vertex data is written once and named by
 * every primitive, which lets the reader share it again.
 */
#include "engine/mesh/GltfMeshWriter.h"

#include <tiny_gltf.h>

#include <cstring>
#include <sstream>

namespace eng {

namespace {

// Appends raw bytes to the one buffer, 4-byte aligned, as a buffer view.
int AddView(tinygltf::Model& model, const void* data, std::size_t bytes, int target) {
    // Relies on the caller having created the buffer.
    std::vector<unsigned char>& buffer = model.buffers.front().data;
    while (buffer.size() % 4 != 0) buffer.push_back(0);
    tinygltf::BufferView view;
    view.buffer = 0;
    // Taken after the padding and before the data goes in, so it points at the first byte of this
    // view. Three 16-bit indices take 6 bytes, and a view that follows them at the start of the
    // buffer begins at 8.
    view.byteOffset = buffer.size();
    view.byteLength = bytes;
    view.target = target;
    const auto* begin = static_cast<const unsigned char*>(data);
    buffer.insert(buffer.end(), begin, begin + bytes);
    model.bufferViews.push_back(view);
    return static_cast<int>(model.bufferViews.size()) - 1;
}

// Writes the vectors as they lie in memory, so `V` must be made of floats alone with no padding.
// Returns the accessor's index for use in a primitive.
template <class V>
int AddFloatAccessor(tinygltf::Model& model, const std::vector<V>& values, int type, bool withRange) {
    tinygltf::Accessor accessor;
    accessor.bufferView = AddView(model, values.data(), values.size() * sizeof(V), TINYGLTF_TARGET_ARRAY_BUFFER);
    accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    accessor.count = values.size();
    accessor.type = type;
    // The format demands a range for positions, so the caller asks for it there. An empty list has
    // no first value to start from and gets none.
    if (withRange && !values.empty()) {
        constexpr int n = sizeof(V) / sizeof(float);
        std::vector<double> min(n), max(n);
        // Starting from the first value instead of zero keeps zero out of the range: heights from
        // 3 to 5 give exactly 3 and 5.
        for (int c = 0; c < n; ++c) min[c] = max[c] = values.front()[c];
        for (const V& v : values) {
            for (int c = 0; c < n; ++c) {
                min[c] = std::min<double>(min[c], v[c]);
                max[c] = std::max<double>(max[c], v[c]);
            }
        }
        accessor.minValues = min;
        accessor.maxValues = max;
    }
    model.accessors.push_back(accessor);
    return static_cast<int>(model.accessors.size()) - 1;
}

// Writes one sub-mesh's triangle list as a view and accessor of its own. `wide` follows the mesh's
// index format and decides between 4 and 2 bytes per index.
int AddIndices(tinygltf::Model& model, const std::vector<std::uint32_t>& indices, bool wide) {
    tinygltf::Accessor accessor;
    if (wide) {
        accessor.bufferView = AddView(model, indices.data(), indices.size() * 4, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        accessor.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
    } else {
        // The narrowed copy only has to live until AddView has copied its bytes into the buffer.
        std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
        accessor.bufferView = AddView(model, narrow.data(), narrow.size() * 2, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        accessor.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
    }
    accessor.count = indices.size();
    accessor.type = TINYGLTF_TYPE_SCALAR;
    model.accessors.push_back(accessor);
    return static_cast<int>(model.accessors.size()) - 1;
}

// Stores the name and colour in the format's own fields and the rest in the extras; textures are
// not written.
tinygltf::Material EncodeMaterial(const Material& material) {
    tinygltf::Material out;
    out.name = material.Name();
    out.pbrMetallicRoughness.baseColorFactor = {material.color.r, material.color.g, material.color.b, material.color.a};
    // Left out, the metallic factor would count as 1 by the format's defaults; these values
    // describe a rough non-metal to other programs.
    out.pbrMetallicRoughness.metallicFactor = 0.0;
    out.pbrMetallicRoughness.roughnessFactor = 1.0;
    tinygltf::Value::Object extras;
    // The reader tells the two apart by type: the shader is text and the parameters are numbers.
    extras["shader"] = tinygltf::Value(material.shader);
    for (const auto& [name, value] : material.Floats()) extras[name] = tinygltf::Value(static_cast<double>(value));
    out.extras = tinygltf::Value(std::move(extras));
    return out;
}

}  // namespace

// The steps follow the model's references: materials and attributes come first because the
// primitives store their indices, and the mesh comes before the node that names it.
Outcome<std::vector<std::uint8_t>> EncodeGlb(const Mesh& mesh,
                                             const std::vector<std::shared_ptr<Material>>& materials) {
    using Result = Outcome<std::vector<std::uint8_t>>;
    if (mesh.VertexCount() == 0) return Result::Failure("mesh '" + mesh.Name() + "' has no vertices");
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "Marevo";
    model.buffers.emplace_back();

    // A null entry is written as a default material rather than skipped, since skipping would
    // shift the later materials onto the wrong sub-meshes.
    for (const auto& material : materials)
        model.materials.push_back(EncodeMaterial(material ? *material : Material("Default")));
    // Guarantees at least one material, so the clamp in the loop below cannot give -1.
    if (model.materials.empty()) model.materials.push_back(EncodeMaterial(Material("Default")));

    const bool wide = mesh.GetIndexFormat() == IndexFormat::UInt32;
    // Optional attributes are entered only when the mesh has them, so the reader finds them absent
    // instead of empty.
    std::map<std::string, int> attributes;
    attributes["POSITION"] = AddFloatAccessor(model, mesh.Vertices(), TINYGLTF_TYPE_VEC3, true);
    if (!mesh.Normals().empty())
        attributes["NORMAL"] = AddFloatAccessor(model, mesh.Normals(), TINYGLTF_TYPE_VEC3, false);
    if (!mesh.Uvs().empty()) attributes["TEXCOORD_0"] = AddFloatAccessor(model, mesh.Uvs(), TINYGLTF_TYPE_VEC2, false);
    if (!mesh.Colors().empty())
        attributes["COLOR_0"] = AddFloatAccessor(model, mesh.Colors(), TINYGLTF_TYPE_VEC4, false);

    tinygltf::Mesh out;
    out.name = mesh.Name();
    for (int i = 0; i < mesh.SubMeshCount(); ++i) {
        tinygltf::Primitive primitive;
        primitive.attributes = attributes;
        primitive.indices = AddIndices(model, mesh.GetTriangles(i), wide);
        // Sub-meshes past the list take its last material: with 2 materials, sub-meshes 0, 1 and 2
        // get 0, 1 and 1.
        primitive.material = std::min(i, static_cast<int>(model.materials.size()) - 1);
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        out.primitives.push_back(primitive);
    }
    model.meshes.push_back(out);
    // Mesh::Read looks only at the mesh list; the node and the scene place the mesh for programs
    // that show a file by its scene.
    tinygltf::Node node;
    node.name = mesh.Name();
    node.mesh = 0;
    model.nodes.push_back(node);
    tinygltf::Scene scene;
    scene.nodes = {0};
    model.scenes.push_back(scene);
    model.defaultScene = 0;

    tinygltf::TinyGLTF writer;
    std::ostringstream stream;
    // The two flags turn indented JSON off and the binary container on.
    if (!writer.WriteGltfSceneToStream(&model, stream, false, true)) {
        return Result::Failure("tinygltf could not encode mesh '" + mesh.Name() + "'");
    }
    // The string serves as a byte container here and may hold zeros, so it is copied by its
    // length.
    const std::string bytes = stream.str();
    return Result::Success(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace eng
