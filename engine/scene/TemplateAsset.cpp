/*
 * Loads a template in three steps: the path must be a regular file, its text must parse as XML,
 * and its content must pass ObjectTreeBuilder's Prepare. The first step that fails ends the load,
 * and its message becomes the error of the returned Outcome.
 */
#include "engine/scene/TemplateAsset.h"

#include "engine/scene/ObjectTreeBuilder.h"

namespace eng {

Status ReadXmlFile(const std::filesystem::path& file, pugi::xml_document& document) {
    std::error_code ignored;
    // The error_code overload does not throw, so a path that cannot be queried counts as not
    // found.
    if (!std::filesystem::is_regular_file(file, ignored)) {
        return Status::Failure("file '" + file.string() + "' not found");
    }
    const pugi::xml_parse_result result = document.load_file(file.c_str());
    if (!result) {
        return Status::Failure("file '" + file.string() + "' is not well-formed XML (" + result.description() +
                               " at offset " + std::to_string(result.offset) + ")");
    }
    return Status::Success();
}

Outcome<std::shared_ptr<TemplateAsset>> TemplateAsset::Read(const std::filesystem::path& file) {
    using Result = Outcome<std::shared_ptr<TemplateAsset>>;
    auto asset = std::make_shared<TemplateAsset>();
    asset->source = file.string();
    if (Status read = ReadXmlFile(file, asset->document); !read) return Result::Failure(std::move(read.error));
    const pugi::xml_node content = asset->Content();
    std::size_t objects = 0;
    // Without a <template> element, content is an empty pugixml node; its lookups give empty
    // nodes, so the loop ends at 0.
    for (pugi::xml_node object = content.child("object"); object; object = object.next_sibling("object")) ++objects;
    if (!content || objects != 1) {
        return Result::Failure("file '" + asset->source + "' must hold a <template> element with exactly one <object>");
    }
    // The shape is checked once here, so a broken template is reported when
    // it is loaded rather than at each use.
    ObjectTreeBuilder check(asset->source);
    if (!check.Prepare(content)) return Result::Failure(check.Error());
    return Result::Success(std::move(asset));
}

}  // namespace eng
