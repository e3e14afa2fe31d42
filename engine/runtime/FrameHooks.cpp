/*
 * Keeps the callbacks of all stages in one list, in the order they were added, and runs those of
 * one stage on request. Ids are handed out once and not reused, so a stale id removes nothing.
 */
#include "engine/runtime/FrameHooks.h"

#include <algorithm>

namespace eng {

std::uint64_t FrameHooks::Add(FrameStage stage, Callback callback) {
    const std::uint64_t id = nextId++;
    hooks.push_back({id, stage, std::move(callback)});
    return id;
}

void FrameHooks::Remove(std::uint64_t id) {
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const Hook& hook) { return hook.id == id; }),
                hooks.end());
}

void FrameHooks::Run(FrameStage stage) {
    // Hooks may change the list while running, so ids are snapshotted and looked up again:
    // additions wait for the next Run, removed ones are skipped.
    std::vector<std::uint64_t> ids;
    for (const Hook& hook : hooks) {
        if (hook.stage == stage) ids.push_back(hook.id);
    }
    for (std::uint64_t id : ids) {
        auto found = std::find_if(hooks.begin(), hooks.end(), [id](const Hook& hook) { return hook.id == id; });
        if (found == hooks.end()) continue;
        Callback callback = found->callback;  // the hook may remove itself while it runs
        callback();
    }
}

std::size_t FrameHooks::Count(FrameStage stage) const {
    return static_cast<std::size_t>(
        std::count_if(hooks.begin(), hooks.end(), [stage](const Hook& hook) { return hook.stage == stage; }));
}

}  // namespace eng
