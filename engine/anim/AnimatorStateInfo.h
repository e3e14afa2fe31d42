#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"

namespace eng {

// What an animator tells about the state a layer plays: a snapshot taken
// when it is asked for. An animator that plays nothing (no controller, not
// enabled) answers an empty one: no name matches and every number is 0.
class AnimatorStateInfo {
public:
    AnimatorStateInfo() = default;
    AnimatorStateInfo(std::shared_ptr<const AnimatorController> controller, const AnimatorStateDef* state,
                      double normalizedTime);

    bool IsValid() const { return state != nullptr; }
    // True for the state's short name ("Appear") or full path
    // ("Base Layer.Appear").
    bool IsName(std::string_view name) const;
    const std::string& ShortName() const;
    const std::string& FullPath() const;

    // 1 at the end of the first play; its integer part counts the plays.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 0.0f;
    bool loop = false;

private:
    // Held so the state's names stay readable however long the snapshot is kept.
    std::shared_ptr<const AnimatorController> controller;
    const AnimatorStateDef* state = nullptr;
};

}  // namespace eng
