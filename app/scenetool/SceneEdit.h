#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/runtime/Outcome.h"

namespace scenetool {

// A scene file opened for editing: its text as read, and its objects built
// outside the world (nothing of them wakes), so an authoring operation can
// change them. Saving writes back only the subtree the operation changed, in
// place, and keeps every other line of the file byte for byte.
class SceneEdit {
public:
    [[nodiscard]] static eng::Outcome<std::unique_ptr<SceneEdit>> Open(const std::filesystem::path& file);

    const std::filesystem::path& File() const { return file; }
    // The scene's name: the file name without ".scene".
    std::string SceneName() const { return file.stem().string(); }
    const std::string& OriginalText() const { return original; }

    // An object by its path from a top ("D_01_OldTown/BackgroundCity") or,
    // without a '/', the first object of that name in file order.
    eng::SceneObject* Find(const std::string& pathOrName) const;

    // The text of the file with the subtree of `changed` written anew in the
    // place of the one read; `changed` must be an object that was read from
    // the file (its place among its siblings unchanged).
    [[nodiscard]] eng::Outcome<std::string> TextWithSubtreeReplaced(const eng::SceneObject& changed) const;
    [[nodiscard]] eng::Status SaveSubtree(const eng::SceneObject& changed) const;

    std::vector<const eng::SceneObject*> Tops() const;

private:
    std::filesystem::path file;
    std::string original;
    std::vector<std::unique_ptr<eng::SceneObject>> tops;
};

// The lowest object holding both (either may be the other); null when they
// lie under different tops.
const eng::SceneObject* CommonAncestor(const eng::SceneObject& a, const eng::SceneObject& b);

}  // namespace scenetool
