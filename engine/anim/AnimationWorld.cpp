#include "engine/anim/AnimationWorld.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/runtime/Runtime.h"

namespace eng {

namespace {

struct Slot {
    const Runtime* runtime;
    std::weak_ptr<AnimationWorld> world;
};

// NOTE: a slot whose world has expired belonged to a runtime that is gone;
// it is dropped before the search, so a new runtime at the same address
// never finds the old world.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    std::erase_if(slots, [](const Slot& slot) { return slot.world.expired(); });
    return slots;
}

}  // namespace

AnimationWorld& AnimationWorld::For(Runtime& runtime) {
    for (const Slot& slot : Slots()) {
        if (slot.runtime == &runtime) {
            if (auto world = slot.world.lock()) return *world;
        }
    }
    auto world = std::make_shared<AnimationWorld>();
    Runtime* owner = &runtime;
    [[maybe_unused]] const auto hook =
        runtime.Hooks().Add(FrameStage::Animation, [world, owner] { world->Advance(*owner); });
    Slots().push_back(Slot{&runtime, world});
    return *world;
}

std::shared_ptr<AnimationWorld> AnimationWorld::Existing() {
    const Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return nullptr;
    for (const Slot& slot : Slots()) {
        if (slot.runtime == runtime) return slot.world.lock();
    }
    return nullptr;
}

void AnimationWorld::AddAnimator(Animator& animator) { animators.emplace_back(&animator); }

std::size_t AnimationWorld::AnimatorCount() const {
    return static_cast<std::size_t>(std::count_if(animators.begin(), animators.end(), [](const Ref<Animator>& a) { return static_cast<bool>(a); }));
}

void AnimationWorld::Advance(Runtime& runtime) {
    // Animators enabled during the pass wait for the next frame.
    const std::size_t count = animators.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Animator* animator = animators[i].Get()) animator->Advance(runtime.time);
    }
    std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
    tweens.Advance(runtime.time);
}

}  // namespace eng
