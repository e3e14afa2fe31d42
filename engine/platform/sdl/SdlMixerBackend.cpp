/*
 * Runs each voice in two places: the headless model decides whether it is active and how far it
 * has played, and an SDL_mixer channel only makes it heard. Start takes an id from the model, and
 * that id keys the voice's channel and settings in the voices map until Stop or Advance removes
 * them. A voice without a channel is silent but still runs its course in the model. Decoded chunks
 * are shared between voices by file name and live until the destructor.
 */
#include "engine/platform/sdl/SdlMixerBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/platform/sdl/MixerGain.h"
#include "engine/runtime/Console.h"

namespace eng {

namespace {

constexpr int CHANNELS = 32;

}  // namespace

Outcome<std::unique_ptr<SdlMixerBackend>> SdlMixerBackend::Open() {
    using Result = Outcome<std::unique_ptr<SdlMixerBackend>>;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return Result::Failure(std::string("no audio: ") + SDL_GetError());
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // Copied before the subsystem shuts down, because SDL_mixer shares SDL's error text and
        // later calls can replace it.
        std::string error = std::string("no audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Result::Failure(std::move(error));
    }
    Mix_AllocateChannels(CHANNELS);
    return Result::Success(std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend()));
}

SdlMixerBackend::~SdlMixerBackend() {
    // Channels stop before the chunks they play are freed, and the chunks go before the device is
    // closed.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::Samples(const AudioClip& clip) {
    if (clip.SamplesFile().empty()) return nullptr;
    const std::string file = clip.SamplesFile().string();
    auto found = chunks.find(file);
    if (found != chunks.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Console::Error("Audio: cannot decode " + file + ": " + Mix_GetError());
    // A failed load is stored as null, so a bad file is reported once and not tried again at each
    // start.
    chunks.emplace(file, chunk);
    return chunk;
}

void SdlMixerBackend::ApplyGain(Voice& voice) {
    if (voice.channel < 0) return;
    // Scales the gain to the mixer's whole steps: 0.5 becomes 64 of 128, and 0.1 is 12.8, rounded
    // to 13.
    Mix_Volume(voice.channel, static_cast<int>(std::lround(VoiceGain(voice.settings) * MIX_MAX_VOLUME)));
}

void SdlMixerBackend::Release(VoiceId id) {
    auto found = voices.find(id);
    if (found == voices.end()) return;
    if (found->second.channel >= 0) Mix_HaltChannel(found->second.channel);
    voices.erase(found);
}

VoiceId SdlMixerBackend::Start(const VoiceSettings& settings) {
    const VoiceId id = model.Start(settings);
    Voice voice;
    voice.settings = settings;
    if (Mix_Chunk* chunk = settings.clip ? Samples(*settings.clip) : nullptr) {
        // Start silent, then at its gain, so not one sample plays too loud.
        const int channel = Mix_GroupAvailable(-1);
        // With all channels busy this is -1, and the voice goes on unheard.
        if (channel >= 0) {
            Mix_Volume(channel, 0);
            // The argument counts repeats, so 0 plays the chunk once and -1 loops it without end.
            voice.channel = Mix_PlayChannel(channel, chunk, settings.loop ? -1 : 0);
        }
        // A channel that finished by itself may still be listed for an older voice.
        for (auto& [other, playing] : voices) {
            // Otherwise the older voice would later halt this channel or set its volume while the
            // new voice plays on it. The new voice is not in the map yet, so it keeps its own
            // channel.
            if (playing.channel == voice.channel) playing.channel = -1;
        }
    }
    ApplyGain(voice);
    voices.emplace(id, voice);
    return id;
}

void SdlMixerBackend::Change(VoiceId id, const VoiceSettings& settings) {
    model.Change(id, settings);
    auto found = voices.find(id);
    if (found == voices.end()) return;
    found->second.settings = settings;
    ApplyGain(found->second);
}

void SdlMixerBackend::SetPaused(VoiceId id, bool paused) {
    model.SetPaused(id, paused);
    auto found = voices.find(id);
    if (found == voices.end() || found->second.channel < 0) return;
    if (paused) {
        Mix_Pause(found->second.channel);
    } else {
        Mix_Resume(found->second.channel);
    }
}

void SdlMixerBackend::Stop(VoiceId id) {
    model.Stop(id);
    Release(id);
}

void SdlMixerBackend::Advance(double seconds) {
    model.Advance(seconds);
    for (auto it = voices.begin(); it != voices.end();) {
        // The model's clock ends a voice, so a channel that is still sounding is cut off here.
        // Voices that go on get their gain again, to follow mixer parameters changed since the
        // last frame.
        if (!model.IsActive(it->first)) {
            if (it->second.channel >= 0) Mix_HaltChannel(it->second.channel);
            it = voices.erase(it);
        } else {
            ApplyGain(it->second);
            ++it;
        }
    }
}

int SdlMixerBackend::ChannelOf(VoiceId id) const {
    auto found = voices.find(id);
    return found == voices.end() ? -1 : found->second.channel;
}

int SdlMixerBackend::ChannelVolume(VoiceId id) const {
    const int channel = ChannelOf(id);
    // A volume of -1 asks SDL_mixer for the current value without changing it.
    return channel < 0 ? 0 : Mix_Volume(channel, -1);
}

}  // namespace eng
