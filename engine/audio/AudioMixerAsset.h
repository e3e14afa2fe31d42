#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Outcome.h"

namespace eng {

// A mixer as stored in the assets: "<resource path>.mixer", an XML file
//
//     <AudioMixer name="Main">
//       <Group name="Master"> <Group name="Music"/> <Group name="FX"/> </Group>
//       <Parameter name="MusicVolume" value="0"/>
//     </AudioMixer>
//
// Groups nest; the first one is the root. Parameters are the exposed floats
// with their starting values. The live mixer is made from it (AudioMixer).
struct AudioMixerAsset {
    struct Group {
        std::string name;
        int parent = -1;  // index into groups; -1 for the root
    };
    struct Parameter {
        std::string name;
        float value = 0.0f;
    };

    std::string name;
    std::vector<Group> groups;
    std::vector<Parameter> parameters;

    static constexpr std::string_view KIND = "audio mixer";
    static std::vector<std::string> Extensions() { return {".mixer"}; }
    static Outcome<std::shared_ptr<AudioMixerAsset>> Read(const std::filesystem::path& file);
};

}  // namespace eng
