#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/runtime/Event.h"

namespace eng {

enum class VideoEventType { Prepared, Started, Finished, Error };

enum class VideoState { Closed, Opened, Preparing, Prepared, Playing, Paused, Finished, Failed };

// A stand-in for a video playback component: it decodes nothing, but keeps a
// video's state and time the way a player does, on the scaled clock, and
// raises the player's events from its per-frame update.
//
// A source is a file path or an http(s) address. A file must exist; its
// length comes from a sidecar file "<video file>.length" holding the seconds
// (DEFAULT_LENGTH when there is none). An address is not fetched and gets
// DEFAULT_LENGTH. Preparing takes one frame, as with a real player; then
// Prepared (or Error) is raised, and Started when play was asked for.
// Finished comes once the playing time reaches the length.
class VideoPlayer : public Component {
public:
    static constexpr double DEFAULT_LENGTH = 10.0;

    // Replaces any open video; with autoPlay it plays once prepared.
    void Open(const std::string& pathOrAddress, bool autoPlay = false);
    void Prepare();
    // Plays from the current time, preparing first when needed; after the
    // end it starts again from the beginning.
    void Play();
    void Pause();
    // Back to the beginning, prepared and not playing.
    void Stop();
    void Close();
    void Seek(double seconds);  // clamped to the video's length

    // Subtitles read from a subtitle file or address beside the video; the
    // stand-in records the source only. Closing the video drops them.
    void EnableSubtitles(const std::string& pathOrAddress) { subtitleSource = pathOrAddress; }
    void DisableSubtitles() { subtitleSource.clear(); }
    const std::string& SubtitleSource() const { return subtitleSource; }

    void SetVolume(float value);  // clamped to 0..1
    float Volume() const { return volume; }
    void SetMute(bool value) { mute = value; }
    bool Mute() const { return mute; }

    VideoState State() const { return state; }
    bool IsPrepared() const;
    bool IsPlaying() const { return state == VideoState::Playing; }
    const std::string& Source() const { return source; }
    double Time() const { return time; }
    // Seconds; 0 until prepared.
    double Length() const { return length; }
    // Why the last Error was raised.
    const std::string& ErrorText() const { return error; }

    Event<VideoPlayer&, VideoEventType> events;

    static void Register();

protected:
    void Update() override;

private:
    void FinishPreparing();
    void Raise(VideoEventType type) { events.Invoke(*this, type); }

    std::string source;
    std::string subtitleSource;
    VideoState state = VideoState::Closed;
    bool playRequested = false;
    double time = 0.0;
    double length = 0.0;
    float volume = 1.0f;
    bool mute = false;
    std::string error;
};

// Registers VideoPlayer for scene and template files.
void RegisterPlatformComponents();

}  // namespace eng
