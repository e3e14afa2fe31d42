#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

// The places in the frame where systems outside the engine core plug in.
enum class FrameStage {
    // Step 2: input and the pointer event system.
    Input,
    // Step 4, after routine resumption: animators, tweens and other
    // frame-driven systems.
    Animation,
    // Step 5, after OnGUI and before end-of-frame routines: the front-end
    // draws the frame.
    Render,
};

// Callbacks run once per frame at their stage, in the order they were added.
// A callback may add or remove callbacks; the change applies from the next
// frame.
class FrameHooks {
public:
    using Callback = std::function<void()>;

    [[nodiscard]] std::uint64_t Add(FrameStage stage, Callback callback);
    void Remove(std::uint64_t id);
    void Run(FrameStage stage);
    std::size_t Count(FrameStage stage) const;
    void Clear() { hooks.clear(); }

private:
    struct Hook {
        std::uint64_t id;
        FrameStage stage;
        Callback callback;
    };
    std::vector<Hook> hooks;
    std::uint64_t nextId = 1;
};

}  // namespace eng
