#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace eng {

class Component;

// The hooks the frame loop calls on every fixed step or frame.
enum class FrameHook : std::uint8_t { FixedUpdate, Update, LateUpdate, OnGUI };
inline constexpr std::size_t FRAME_HOOK_COUNT = 4;

constexpr std::uint8_t FrameHookBit(FrameHook hook) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(hook)); }
inline constexpr std::uint8_t ALL_FRAME_HOOKS = (1u << FRAME_HOOK_COUNT) - 1;

// Which frame hooks the component type T overrides, as FrameHookBit bits, so
// the frame loop can leave out the base's empty hooks. Decided from the type
// alone: a hook counts as left alone only when its name, looked up in T,
// plainly is the base's own member. Anything else (an override at any level,
// a name hidden by another signature or made ambiguous by a second base)
// counts as overridden, which costs no more than a call to an empty hook.
//
// A friend of Component, so the base's protected hooks may be named here.
template <class T>
struct FrameHookOverrides {
    using Hook = void (Component::*)();

    static constexpr bool fixedUpdate = !requires {
        { &T::FixedUpdate } -> std::same_as<Hook>;
    };
    static constexpr bool update = !requires {
        { &T::Update } -> std::same_as<Hook>;
    };
    static constexpr bool lateUpdate = !requires {
        { &T::LateUpdate } -> std::same_as<Hook>;
    };
    static constexpr bool onGUI = !requires {
        { &T::OnGUI } -> std::same_as<Hook>;
    };

    static constexpr std::uint8_t mask = (fixedUpdate ? FrameHookBit(FrameHook::FixedUpdate) : 0) |
                                         (update ? FrameHookBit(FrameHook::Update) : 0) |
                                         (lateUpdate ? FrameHookBit(FrameHook::LateUpdate) : 0) |
                                         (onGUI ? FrameHookBit(FrameHook::OnGUI) : 0);
};

}  // namespace eng
