/*
 * Parses a mixer XML file into a flat asset. One recursive walk fills the group and parameter
 * lists in document order, so a parent's index is smaller than those of its children. The first
 * error ends the walk and becomes the failure message.
 */
#include "engine/audio/AudioMixerAsset.h"

#include <functional>

#include <pugixml.hpp>

namespace eng {

Outcome<std::shared_ptr<AudioMixerAsset>> AudioMixerAsset::Read(const std::filesystem::path& file) {
    using Result = Outcome<std::shared_ptr<AudioMixerAsset>>;
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_file(file.c_str());
    if (!parsed) return Result::Failure(std::string("not a readable mixer file: ") + parsed.description());
    pugi::xml_node root = document.child("AudioMixer");
    if (!root) return Result::Failure("no <AudioMixer> element");
    std::string error;
    auto asset = std::make_shared<AudioMixerAsset>();
    asset->name = root.attribute("name").as_string();
    // A std::function, because the lambda has to call itself by name; parent is the index of the
    // enclosing group, -1 at the top.
    std::function<bool(pugi::xml_node, int)> read = [&](pugi::xml_node node, int parent) {
        for (pugi::xml_node child : node.children()) {
            const std::string kind = child.name();
            if (kind != "Group" && kind != "Parameter") continue;
            const std::string childName = child.attribute("name").as_string();
            if (childName.empty()) {
                error = "a <" + kind + "> without a name";
                return false;
            }
            if (kind == "Parameter") {
                asset->parameters.push_back({childName, child.attribute("value").as_float(0.0f)});
                continue;
            }
            // Every group after the first hangs somewhere under the root.
            int under = parent < 0 && !asset->groups.empty() ? 0 : parent;
            // Only the first entry keeps -1: a second top-level group arrives with parent -1 and
            // is stored under 0.
            asset->groups.push_back({childName, under});
            if (!read(child, static_cast<int>(asset->groups.size()) - 1)) return false;
        }
        return true;
    };
    if (!read(root, -1)) return Result::Failure(std::move(error));
    return Result::Success(std::move(asset));
}

}  // namespace eng
