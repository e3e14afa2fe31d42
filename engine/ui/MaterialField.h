#pragma once

#include <memory>
#include <string>

#include "engine/object/FieldTraits.h"
#include "engine/ui/Material.h"

namespace eng {

// A material field: written in files as the material's name; a copy shares
// the original's material, so that copies of a sheet's images step with it.
template <>
struct FieldTraits<std::shared_ptr<Material>> {
    static void Read(const pugi::xml_node& node, std::shared_ptr<Material>& out, FieldReadContext&) {
        const std::string name(detail::TextOf(node));
        out = name.empty() ? nullptr : std::make_shared<Material>(name);
    }
    static void Write(const std::shared_ptr<Material>& value, pugi::xml_node& node, FieldWriteContext&) {
        if (value) node.text().set(value->Name().c_str());
    }
    static void Copy(const std::shared_ptr<Material>& from, std::shared_ptr<Material>& to, const CopyContext&) {
        to = from;
    }
};

}  // namespace eng
