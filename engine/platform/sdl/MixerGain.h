#pragma once

#include "engine/audio/AudioBackend.h"

namespace eng {

// How loud a voice plays, 0 to 1: its volume and one-shot scale, times the
// gain of its mixer group and every group above it. A group's gain is the
// mixer's exposed decibel parameter named for it, "<Group>Volume" or
// "<Parent><Group>Volume" (as "MusicVolume", "MusicHomeVolume"); a group
// without one adds nothing. At -80 dB and below a voice is silent, as is a
// muted one.
float VoiceGain(const VoiceSettings& settings);

// The decibels that reach a group from the exposed parameters of its chain.
float GroupDecibels(const AudioMixerGroup& group);

}  // namespace eng
