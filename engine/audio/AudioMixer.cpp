/*
 * Builds a mixer from its asset, groups first and then parameters, and serves lookups by name. The
 * mixer owns its groups through shared pointers, while a group points back to its mixer and parent
 * weakly, so no ownership cycle forms.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioMixerAsset.h"
#include "engine/runtime/Console.h"

namespace eng {

AudioMixerGroup::AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer,
                                 std::weak_ptr<AudioMixerGroup> parent)
    : name(std::move(name)), mixer(std::move(mixer)), parent(std::move(parent)) {}

// The mixer has to be owned by a shared pointer before groups are added, because AddGroup hands
// out weak_from_this.
std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

std::shared_ptr<AudioMixer> AudioMixer::Create(const AudioMixerAsset& asset) {
    auto mixer = Create(asset.name);
    for (const AudioMixerAsset::Group& group : asset.groups) {
        // A parent must come earlier in the asset's list. With two groups built, index 1 is
        // accepted, while -1 or 2 falls back to the default in AddGroup.
        const bool hasParent = group.parent >= 0 && static_cast<std::size_t>(group.parent) < mixer->groups.size();
        mixer->AddGroup(group.name, hasParent ? mixer->groups[static_cast<std::size_t>(group.parent)] : nullptr);
    }
    for (const AudioMixerAsset::Parameter& parameter : asset.parameters) {
        mixer->ExposeParameter(parameter.name, parameter.value);
    }
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& groupName,
                                                      const std::shared_ptr<AudioMixerGroup>& parent) {
    // Without a given parent a group goes under the first one; the very first group has none.
    std::weak_ptr<AudioMixerGroup> under = parent ? parent : (groups.empty() ? nullptr : groups.front());
    auto group = std::make_shared<AudioMixerGroup>(groupName, weak_from_this(), under);
    groups.push_back(group);
    return group;
}

// With duplicate names the group added first is found.
std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& groupName) const {
    for (const auto& group : groups) {
        if (group->Name() == groupName) return group;
    }
    Console::Error("Audio mixer \"" + name + "\" has no group \"" + groupName + "\"");
    return nullptr;
}

// Exposing a name again overwrites its value.
void AudioMixer::ExposeParameter(const std::string& parameter, float initialValue) {
    parameters[parameter] = initialValue;
}

bool AudioMixer::HasParameter(const std::string& parameter) const { return parameters.count(parameter) > 0; }

// Changes exposed parameters only; an unknown name is logged and never added.
bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    auto it = parameters.find(parameter);
    if (it == parameters.end()) {
        Console::Error("Audio mixer \"" + name + "\" exposes no parameter \"" + parameter + "\"");
        return false;
    }
    it->second = value;
    return true;
}

float AudioMixer::GetFloat(const std::string& parameter) const {
    auto it = parameters.find(parameter);
    if (it == parameters.end()) {
        Console::Error("Audio mixer \"" + name + "\" exposes no parameter \"" + parameter + "\"");
        // An exposed parameter can also hold 0, so HasParameter is the way to tell the two apart.
        return 0.0f;
    }
    return it->second;
}

}  // namespace eng
