#include "engine/audio/AudioMixer.h"

#include <functional>

#include <pugixml.hpp>

#include "engine/runtime/Console.h"

namespace eng {

AudioMixerGroup::AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer,
                                 std::weak_ptr<AudioMixerGroup> parent)
    : name(std::move(name)), mixer(std::move(mixer)), parent(std::move(parent)) {}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

std::shared_ptr<AudioMixer> AudioMixer::Load(const std::string& file) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_file(file.c_str());
    if (!parsed) {
        Console::Error("Audio mixer " + file + " cannot be read: " + parsed.description());
        return nullptr;
    }
    pugi::xml_node root = document.child("AudioMixer");
    if (!root) {
        Console::Error("Audio mixer " + file + " has no <AudioMixer> element");
        return nullptr;
    }
    auto mixer = Create(root.attribute("name").as_string());
    bool ok = true;
    std::function<void(pugi::xml_node, const std::shared_ptr<AudioMixerGroup>&)> read =
        [&](pugi::xml_node node, const std::shared_ptr<AudioMixerGroup>& parent) {
            for (pugi::xml_node child : node.children()) {
                std::string kind = child.name();
                std::string childName = child.attribute("name").as_string();
                if (childName.empty() && (kind == "Group" || kind == "Parameter")) {
                    Console::Error("Audio mixer " + file + ": a <" + kind + "> has no name");
                    ok = false;
                } else if (kind == "Group") {
                    read(child, mixer->AddGroup(childName, parent));
                } else if (kind == "Parameter") {
                    mixer->ExposeParameter(childName, child.attribute("value").as_float(0.0f));
                }
            }
        };
    read(root, nullptr);
    if (!ok) return nullptr;
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& groupName,
                                                      const std::shared_ptr<AudioMixerGroup>& parent) {
    std::weak_ptr<AudioMixerGroup> under = parent ? parent : (groups.empty() ? nullptr : groups.front());
    auto group = std::make_shared<AudioMixerGroup>(groupName, weak_from_this(), under);
    groups.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& groupName) const {
    for (const auto& group : groups) {
        if (group->Name() == groupName) return group;
    }
    Console::Error("Audio mixer \"" + name + "\" has no group \"" + groupName + "\"");
    return nullptr;
}

void AudioMixer::ExposeParameter(const std::string& parameter, float initialValue) {
    parameters[parameter] = initialValue;
}

bool AudioMixer::HasParameter(const std::string& parameter) const { return parameters.count(parameter) > 0; }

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
        return 0.0f;
    }
    return it->second;
}

}  // namespace eng
