#pragma once

#include "core/managers/pending/LocString.h"
#include "engine/object/Component.h"
#include "engine/ui/Text.h"

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

// Shows localised texts in the language of the player.
// PENDING: a placeholder kept in core/managers/pending so the registry builds
// while the game data layer is written elsewhere; it is replaced by that
// layer's class when the branches meet.
class LocalisationView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // Writes a localised text into a text widget; a missing widget is skipped.
    virtual void SetLocalisationText(eng::Text* text, const LocString& loc) {
        if (text != nullptr) text->text = loc.content;
    }
};

}  // namespace jyr::views
