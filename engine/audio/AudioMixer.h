#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioMixer;
struct AudioMixerAsset;

// A named group of a mixer that sources send their output to.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer, std::weak_ptr<AudioMixerGroup> parent);

    const std::string& Name() const { return name; }
    std::shared_ptr<AudioMixer> Mixer() const { return mixer.lock(); }
    std::shared_ptr<AudioMixerGroup> Parent() const { return parent.lock(); }

private:
    std::string name;
    std::weak_ptr<AudioMixer> mixer;
    std::weak_ptr<AudioMixerGroup> parent;
};

// A mixer: a tree of groups (the first one added is the root) and named
// float parameters exposed to code, volumes in decibels by convention.
// Lookups of a group or parameter that does not exist answer the neutral
// value (no group, 0) and log an error naming it and the mixer.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static std::shared_ptr<AudioMixer> Create(std::string name);

    // A live mixer with the asset's groups and parameters at their starting values.
    static std::shared_ptr<AudioMixer> Create(const AudioMixerAsset& asset);

    const std::string& Name() const { return name; }

    // Adds a group under the parent (the root when none is given).
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& groupName,
                                              const std::shared_ptr<AudioMixerGroup>& parent = nullptr);
    const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups; }
    // The first group of that name, in the order they were added.
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& groupName) const;

    void ExposeParameter(const std::string& parameter, float initialValue);
    bool HasParameter(const std::string& parameter) const;
    // False (and a logged error) when no parameter of that name is exposed.
    bool SetFloat(const std::string& parameter, float value);
    float GetFloat(const std::string& parameter) const;

private:
    explicit AudioMixer(std::string name) : name(std::move(name)) {}

    std::string name;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups;
    std::map<std::string, float> parameters;
};

}  // namespace eng
