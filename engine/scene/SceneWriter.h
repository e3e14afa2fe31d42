#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/runtime/Outcome.h"

namespace eng {

class SceneObject;

// Writes object trees in the scene and template file format that
// ObjectTreeBuilder reads, so that reading the text back gives the same
// trees: names, own active flags, persistence of the tops, and every
// registered component with the fields that differ from a new component of
// its type. The layout is the one our scene files are written in: an object
// per line, a component per line with its fields inline, two blanks per level.
//
// References are written as paths from the top of the file; a reference to
// an object outside the written trees, or one that a path cannot name (a
// sibling of the same name comes first), fails the write, as does a component
// that is not registered or a field that cannot be written.
class SceneWriter {
public:
    struct Top {
        const SceneObject* object = nullptr;
        bool persistent = false;
    };

    // A whole file: the XML declaration, an optional comment line, and
    // <scene> (or <template>) with the tops.
    [[nodiscard]] static Outcome<std::string> WriteFile(const std::vector<Top>& tops, const std::string& containerTag,
                                                        const std::string& comment = {});

    // One object with its subtree, as lines starting `depth` levels in,
    // references written as paths among `tops` (the file's tops, which hold
    // the object).
    [[nodiscard]] static Outcome<std::string> WriteObject(const SceneObject& object, std::size_t depth,
                                                          const std::vector<const SceneObject*>& tops);
};

}  // namespace eng
