/*
 * Copies the state's numbers when built but reads its names later through the pointer; a null
 * state gives zeros, false and empty names.
 */
#include "engine/anim/AnimatorStateInfo.h"

namespace eng {

namespace {
// ShortName and FullPath return references, so their empty answer needs storage that outlives the
// call.
const std::string EMPTY;
}

AnimatorStateInfo::AnimatorStateInfo(std::shared_ptr<const AnimatorController> owner, const AnimatorStateDef* def,
                                     double normalized)
    : normalizedTime(static_cast<float>(normalized)),
      length(def ? def->length : 0.0f),
      speed(def ? def->speed : 0.0f),
      loop(def ? def->loop : false),
      controller(std::move(owner)),
      state(def) {}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return state != nullptr && (state->name == name || state->fullPath == name);
}

const std::string& AnimatorStateInfo::ShortName() const { return state ? state->name : EMPTY; }

const std::string& AnimatorStateInfo::FullPath() const { return state ? state->fullPath : EMPTY; }

}  // namespace eng
