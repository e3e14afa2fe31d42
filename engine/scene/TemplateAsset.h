#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/runtime/Outcome.h"

namespace eng {

// A template file ("Gui_Assets/Prefabs/Card" is read from
// <assets>/Gui_Assets/Prefabs/Card.template): one object tree, in the format
// of ObjectTreeBuilder, under a <template> element. Instantiate builds a new
// copy of it each time.
class TemplateAsset {
public:
    static constexpr std::string_view KIND = "template";
    static std::vector<std::string> Extensions() { return {".template"}; }
    static Outcome<std::shared_ptr<TemplateAsset>> Read(const std::filesystem::path& file);

    const pugi::xml_node Content() const { return document.child("template"); }
    const std::string& Source() const { return source; }

private:
    pugi::xml_document document;
    std::string source;
};

// Reads and parses an XML file; on failure the message names the file and,
// for a syntax error, the offset and pugixml's reason.
Status ReadXmlFile(const std::filesystem::path& file, pugi::xml_document& document);

}  // namespace eng
