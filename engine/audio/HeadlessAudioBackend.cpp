/*
 * Simulates playback without output. Start adds a voice to a map keyed by id and logs its
 * settings, Advance moves the clocks and drops voices that reach their end, and the queries read
 * what remains. An id no longer in the map is ignored by the calls that change a voice and reads
 * as inactive.
 */
#include "engine/audio/HeadlessAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// NOTE: ids are unique for the whole process, so a source that still holds
// the id of a voice of a replaced backend never finds another voice with it.
VoiceId NextVoiceId() {
    // Counting from 1 leaves 0 free to mean no voice.
    static VoiceId next = 1;
    return next++;
}
}  // namespace

VoiceId HeadlessAudioBackend::Start(const VoiceSettings& settings) {
    VoiceId id = NextVoiceId();
    voices.emplace(id, Voice{id, settings});
    played.push_back(settings);
    return id;
}

void HeadlessAudioBackend::Change(VoiceId voice, const VoiceSettings& settings) {
    if (auto it = voices.find(voice); it != voices.end()) it->second.settings = settings;
}

void HeadlessAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (auto it = voices.find(voice); it != voices.end()) it->second.paused = paused;
}

void HeadlessAudioBackend::Stop(VoiceId voice) { voices.erase(voice); }

bool HeadlessAudioBackend::IsActive(VoiceId voice) const { return voices.count(voice) > 0; }

bool HeadlessAudioBackend::IsPaused(VoiceId voice) const {
    auto it = voices.find(voice);
    return it != voices.end() && it->second.paused;
}

double HeadlessAudioBackend::Time(VoiceId voice) const {
    auto it = voices.find(voice);
    return it == voices.end() ? 0.0 : it->second.time;
}

void HeadlessAudioBackend::Advance(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0)) return;
    for (auto it = voices.begin(); it != voices.end();) {
        Voice& voice = it->second;
        const double length = voice.settings.clip ? voice.settings.clip->Length() : 0.0;
        // A negative pitch counts as 0, so such a voice stands still instead of running backwards.
        if (!voice.paused) voice.time += seconds * std::max(0.0f, voice.settings.pitch);
        if (voice.time >= length) {
            if (!voice.settings.loop) {
                // erase returns the next voice, so the loop must skip its own increment.
                it = voices.erase(it);
                continue;
            }
            // Keeps the overshoot: with a 2 second clip, a time of 5.5 wraps to 1.5. A zero length
            // would make fmod return NaN.
            voice.time = length > 0 ? std::fmod(voice.time, length) : 0.0;
        }
        ++it;
    }
}

std::vector<HeadlessAudioBackend::Voice> HeadlessAudioBackend::ActiveVoices() const {
    std::vector<Voice> active;
    // The map is sorted by id and ids only grow, which gives the starting order.
    for (const auto& [id, voice] : voices) active.push_back(voice);
    return active;
}

int HeadlessAudioBackend::Sounding(const std::string& clipName) const {
    int count = 0;
    for (const auto& [id, voice] : voices) {
        if (!voice.paused && !voice.settings.mute && voice.settings.clip && voice.settings.clip->Name() == clipName) {
            ++count;
        }
    }
    return count;
}

}  // namespace eng
