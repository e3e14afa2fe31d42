#include "engine/scene/TemplateAsset.h"

#include "engine/scene/ObjectTreeBuilder.h"

namespace eng {

bool ReadXmlFile(const std::filesystem::path& file, pugi::xml_document& document, std::string& error) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        error = "file '" + file.string() + "' not found";
        return false;
    }
    const pugi::xml_parse_result result = document.load_file(file.c_str());
    if (!result) {
        error = "file '" + file.string() + "' is not well-formed XML (" + result.description() + " at offset " +
                std::to_string(result.offset) + ")";
        return false;
    }
    return true;
}

std::shared_ptr<TemplateAsset> TemplateAsset::Read(const std::filesystem::path& file, std::string& error) {
    auto asset = std::make_shared<TemplateAsset>();
    asset->source = file.string();
    if (!ReadXmlFile(file, asset->document, error)) return nullptr;
    const pugi::xml_node content = asset->Content();
    std::size_t objects = 0;
    for (pugi::xml_node object = content.child("object"); object; object = object.next_sibling("object")) ++objects;
    if (!content || objects != 1) {
        error = "file '" + asset->source + "' must hold a <template> element with exactly one <object>";
        return nullptr;
    }
    // The shape is checked once here, so a broken template is reported when
    // it is loaded rather than at each use.
    ObjectTreeBuilder check(asset->source);
    if (!check.Prepare(content)) {
        error = check.Error();
        return nullptr;
    }
    return asset;
}

}  // namespace eng
