#pragma once

// A whole run of the game as a player plays it, in fast-forward: the local
// game service in-process on loopback with the sample content, an account
// registered and activated through it, then the shipped game booted on a
// runtime of its own and a play script played through the headless runner's
// script engine. Frames are stepped as fast as they go on simulated time
// (1/60 s each); between frames the loop waits only on the sockets of
// requests in flight, as the runner does.
#include <filesystem>
#include <functional>
#include <string>

namespace wholerun {

struct RunResult {
    bool succeeded = false;
    std::string message;
    // From the boot to the script's end; the service's start and the account are not in it.
    double wallSeconds = 0.0;
    double simulatedSeconds = 0.0;
    long frames = 0;
    // Where the wall time went: the frames' own work, and the waits between
    // frames on the sockets of requests in flight.
    double tickSeconds = 0.0;
    double networkWaitSeconds = 0.0;
};

// Called after every frame, while the game is still up, with the step the
// script is at (or, once it has ended, the last one) and whether it has ended.
using FrameObserver = std::function<void(const std::string& step, bool ended)>;

// The script under tests/e2e/play of that name.
std::filesystem::path RoadScript(const std::string& fileName);

// Plays the script against a fresh service and player in `folder` (made and
// removed here). Every static of the game and of the engine is back at its
// start afterwards, so runs can follow each other in one process.
RunResult PlayOnFreshService(const std::filesystem::path& script, const std::filesystem::path& folder,
                             const FrameObserver& eachFrame = {});

}  // namespace wholerun
