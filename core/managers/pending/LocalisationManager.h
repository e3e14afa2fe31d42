#pragma once

#include "core/managers/BaseManager.h"
#include "core/managers/pending/LocString.h"

namespace jyr::managers {

// Resolves localised texts.
// PENDING: a placeholder kept in core/managers/pending so the registry builds
// while the game data layer is written elsewhere; it is replaced by that
// layer's class when the branches meet.
class LocalisationManager : public BaseManager {
public:
    // Selects the form of the translator ids; set when the manager is created.
    bool FOR_TRAD = true;

    // The text of a key of the menu texts ("Loc_UIMenu").
    template <class E>
    views::LocString GetUIMenuLoc_Value(E /*value*/) {
        return {};
    }
    // The text of one object's value ("Loc_LoadingTips", a tip's id).
    template <class E>
    views::LocString GetUIMenuLoc_Value(const std::string& /*id*/, E /*value*/) {
        return {};
    }
};

}  // namespace jyr::managers
