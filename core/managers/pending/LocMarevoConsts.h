#pragma once

namespace jyr::model {

// PENDING: a placeholder kept in core/managers/pending so the registry builds
// while the game data layer is written elsewhere; it is replaced by that
// layer's type when the branches meet. Only the key the start-up uses is here.
struct LocMarevoConsts {
    enum class Loc_GamePaused { TITLE };
};

}  // namespace jyr::model
