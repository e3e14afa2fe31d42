#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/object/FieldTraits.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Outcome.h"

namespace jyr::world {

// One building of a layout file: its platform (a block of the city), its
// number, its type as written ("houseA"), its position already scaled by 10
// and its orientation.
struct Building {
    int platformID = 0;
    int ID = 0;
    std::string type = "none";
    glm::vec3 position{0.0f};
    glm::quat orientation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The interchangeable building objects of one type.
struct BuildingVariations {
    std::vector<eng::Ref<eng::SceneObject>> variants;
};

// A platform of the editor-time generation and the object that groups its buildings.
struct Platform {
    int platformID = 0;
    eng::Ref<eng::SceneObject> platformObject;
};

// The buildings of one layout file.
struct BuildingFile {
    std::vector<Building> buildings;
};

// The text of a layout (".xml") or allowed-platform (".csv") file as a resource.
struct CityLayoutText {
    static constexpr std::string_view KIND = "city layout file";
    static std::vector<std::string> Extensions() { return {".xml", ".csv"}; }
    static eng::Outcome<std::shared_ptr<CityLayoutText>> Read(const std::filesystem::path& file);

    std::string text;
};

// A reference to a layout or allowed-platform file: in scene files its
// resource path ("cityGeneration/XML/D_01_OldTown"); empty for none.
struct CityLayoutFileRef {
    std::string path;
    std::shared_ptr<const CityLayoutText> asset;

    explicit operator bool() const { return asset != nullptr; }
    // The file's name: the last part of its path.
    std::string Name() const;
    void Clear() {
        path.clear();
        asset.reset();
    }
};

struct CityLayout {
    static inline const std::string XML_FOLDER = "cityGeneration/XML/";
    static inline const std::string CSV_FOLDER = "cityGeneration/CSV/";
    static constexpr float POSITION_SCALE = 10.0f;

    // The resource "cityGeneration/XML/<name>" or "cityGeneration/CSV/<name>";
    // an empty reference (and a logged error) when it is missing.
    static CityLayoutFileRef LoadXml(const std::string& name);
    static CityLayoutFileRef LoadCsv(const std::string& name);
    static CityLayoutFileRef LoadPath(const std::string& path);

    // Every "Building" element of the document, in document order. A
    // building whose numbers do not parse is reported with the file and the
    // token and left out; a document that is not XML is reported and gives none.
    static std::vector<Building> ReadBuildings(std::string_view xml, const std::string& source);
    static std::vector<Building> ReadBuildings(const CityLayoutFileRef& file);
    // The platform ids of an allowed-platform file; entries that do not
    // parse are reported and left out, blank entries are ignored.
    static std::vector<int> ReadAllowedPlatforms(std::string_view csv, const std::string& source);
    static std::vector<int> ReadAllowedPlatforms(const CityLayoutFileRef& file);

    // "(x, y, z)": the parentheses dropped, split at commas, the first three
    // parts parsed as decimal numbers whatever the process locale; false
    // (with the offending token) when one of them is not a number.
    static bool ParseTriple(std::string_view text, glm::vec3& out, std::string& badToken);
    static bool ParseInteger(std::string_view text, int& out);
};

}  // namespace jyr::world

namespace eng {

template <>
struct FieldTraits<jyr::world::CityLayoutFileRef> {
    static void Read(const pugi::xml_node& node, jyr::world::CityLayoutFileRef& out, FieldReadContext& context);
    static void Write(const jyr::world::CityLayoutFileRef& value, pugi::xml_node& node, FieldWriteContext&) {
        node.text().set(value.path.c_str());
    }
    static void Copy(const jyr::world::CityLayoutFileRef& from, jyr::world::CityLayoutFileRef& to,
                     const CopyContext&) {
        to = from;
    }
};

template <>
struct FieldTraits<jyr::world::BuildingVariations> {
    static void Read(const pugi::xml_node& node, jyr::world::BuildingVariations& out, FieldReadContext& context) {
        FieldTraits<std::vector<Ref<SceneObject>>>::Read(node, out.variants, context);
    }
    static void Write(const jyr::world::BuildingVariations& value, pugi::xml_node& node, FieldWriteContext& context) {
        FieldTraits<std::vector<Ref<SceneObject>>>::Write(value.variants, node, context);
    }
    static void Copy(const jyr::world::BuildingVariations& from, jyr::world::BuildingVariations& to,
                     const CopyContext& context) {
        FieldTraits<std::vector<Ref<SceneObject>>>::Copy(from.variants, to.variants, context);
    }
};

}  // namespace eng
