/*
 * Runs a video as a state machine. Calls such as Open, Play and Pause change the state at once,
 * while Update does the steps that take time: it turns Preparing into Prepared or Failed, and adds
 * frame time to a playing video until it ends. A play asked for too early is kept in playRequested
 * and carried out when preparing succeeds. The state is set before its event is raised, so a
 * handler sees the new state and may call the player again.
 */
#include "engine/platform/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"

namespace eng {

namespace {
bool IsAddress(const std::string& source) {
    return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
}

// The seconds in "<file>.length", or nothing when there is no such file.
// A sidecar that does not hold a number is reported and ignored.
std::optional<double> SidecarLength(const std::filesystem::path& video) {
    std::filesystem::path sidecar = video;
    sidecar += ".length";
    std::ifstream in(sidecar);
    if (!in) return std::nullopt;
    // The classic locale reads "12.5" the same way everywhere, even where the process locale has a
    // decimal comma.
    in.imbue(std::locale::classic());
    double seconds = -1;
    in >> seconds;
    // Text after the number is not looked at, so "12.5 s" passes. Zero is a valid length and ends
    // the video on its first playing frame.
    if (in.fail() || !std::isfinite(seconds) || seconds < 0) {
        Console::Warning("Video: " + sidecar.string() + " holds no length in seconds; using the default");
        return std::nullopt;
    }
    return seconds;
}
}  // namespace

void VideoPlayer::Open(const std::string& pathOrAddress, bool autoPlay) {
    // Close also wipes the last error text, whose presence FinishPreparing takes as failure.
    // Volume, mute and event subscribers carry over to the new video.
    Close();
    source = pathOrAddress;
    state = VideoState::Opened;
    if (autoPlay) Play();
}

void VideoPlayer::Prepare() {
    if (state == VideoState::Opened) state = VideoState::Preparing;
}

void VideoPlayer::Play() {
    switch (state) {
        case VideoState::Closed:
        case VideoState::Failed:
            return;
        case VideoState::Opened:
        case VideoState::Preparing:
            state = VideoState::Preparing;
            playRequested = true;
            return;
        // A finished video restarts from 0 even after a Seek, while a paused one goes on from its
        // current time.
        case VideoState::Finished:
            time = 0.0;
            [[fallthrough]];
        case VideoState::Prepared:
        case VideoState::Paused:
            state = VideoState::Playing;
            Raise(VideoEventType::Started);
            return;
        case VideoState::Playing:
            return;
    }
}

void VideoPlayer::Pause() {
    if (state == VideoState::Playing) state = VideoState::Paused;
    // Only the pending play is dropped; preparing itself goes on and ends in Prepared.
    if (state == VideoState::Preparing) playRequested = false;
}

void VideoPlayer::Stop() {
    if (state == VideoState::Playing || state == VideoState::Paused || state == VideoState::Finished) {
        state = VideoState::Prepared;
    }
    playRequested = false;
    time = 0.0;
}

void VideoPlayer::Close() {
    source.clear();
    subtitleSource.clear();
    state = VideoState::Closed;
    playRequested = false;
    time = 0.0;
    length = 0.0;
    error.clear();
}

void VideoPlayer::Seek(double seconds) {
    // The length is still 0 until preparing ends, so there is no range to clamp to yet.
    if (!IsPrepared()) return;
    time = std::clamp(seconds, 0.0, length);
}

void VideoPlayer::SetVolume(float value) { volume = std::clamp(value, 0.0f, 1.0f); }

bool VideoPlayer::IsPrepared() const {
    return state == VideoState::Prepared || state == VideoState::Playing || state == VideoState::Paused ||
           state == VideoState::Finished;
}

void VideoPlayer::FinishPreparing() {
    if (source.empty()) {
        error = "no video source";
    } else if (!IsAddress(source) && !std::filesystem::is_regular_file(source)) {
        error = "video not found: " + source;
    }
    if (!error.empty()) {
        state = VideoState::Failed;
        playRequested = false;
        Console::Error("Video: " + error);
        Raise(VideoEventType::Error);
        return;
    }
    length = IsAddress(source) ? DEFAULT_LENGTH : SidecarLength(source).value_or(DEFAULT_LENGTH);
    time = 0.0;
    state = VideoState::Prepared;
    Raise(VideoEventType::Prepared);
    // A handler may have closed or reopened the player meanwhile.
    if (state == VideoState::Prepared && playRequested) {
        playRequested = false;
        Play();
    }
}

void VideoPlayer::Update() {
    if (state == VideoState::Preparing) {
        FinishPreparing();
        // A video that has just started by request gets its first frame time on the next update.
        return;
    }
    if (state != VideoState::Playing) return;
    time += Runtime::Get().time.deltaTime;
    if (time >= length) {
        // With a length of 10, a step from 9.99 to 10.01 is held at 10, so Time never passes
        // Length.
        time = length;
        state = VideoState::Finished;
        Raise(VideoEventType::Finished);
    }
}

void VideoPlayer::Register() { ComponentRegistry::Register<VideoPlayer>("VideoPlayer"); }

void RegisterPlatformComponents() { VideoPlayer::Register(); }

}  // namespace eng
