/*
 * Adds up decibels along a group's parent chain and turns the sum into one factor on the voice's
 * volume.
 */
#include "engine/platform/sdl/MixerGain.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace eng {

namespace {

constexpr float SILENT_DB = -80.0f;

}  // namespace

float GroupDecibels(const AudioMixerGroup& group) {
    const std::shared_ptr<AudioMixer> mixer = group.Mixer();
    if (!mixer) return 0.0f;
    float decibels = 0.0f;
    for (const AudioMixerGroup* g = &group; g != nullptr;) {
        const std::shared_ptr<AudioMixerGroup> parent = g->Parent();
        const std::string own = g->Name() + "Volume";
        // The plain name wins over the parent-prefixed one, so at most one parameter counts per
        // group.
        if (mixer->HasParameter(own)) {
            decibels += mixer->GetFloat(own);
        } else if (parent && mixer->HasParameter(parent->Name() + own)) {
            decibels += mixer->GetFloat(parent->Name() + own);
        }
        g = parent.get();
    }
    return decibels;
}

float VoiceGain(const VoiceSettings& settings) {
    if (settings.mute) return 0.0f;
    // The scale has no upper bound here: volume 0.4 at scale 2 gives 0.8, and the last clamp caps
    // the product at 1.
    float gain = std::clamp(settings.volume, 0.0f, 1.0f) * std::max(settings.volumeScale, 0.0f);
    if (settings.group) {
        const float decibels = GroupDecibels(*settings.group);
        if (decibels <= SILENT_DB) return 0.0f;
        // Decibels add where gains multiply: -6 and -14 sum to -20, a factor of 0.1.
        gain *= std::pow(10.0f, decibels / 20.0f);
    }
    return std::clamp(gain, 0.0f, 1.0f);
}

}  // namespace eng
