#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"

namespace eng {
class Text;
}

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {
struct LocString;
class LocalisationView;

// Pauses the game while the application has no focus: OnPause first, then
// the overlay and the time scale (0 while paused, so timed waits, animations
// and fades stop). Focus changes do nothing until pausing is enabled.
class PauseView : public eng::Component {
public:
    eng::Event<bool> OnPause;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    virtual void InitLocalisation(LocalisationView* localisationView, const LocString& loc_gamePaused);
    void SetEnabledPause(bool value) { enabledPause = value; }

    bool isPaused = false;
    eng::Ref<eng::SceneObject> overlayGO;
    eng::Ref<eng::Text> titleText;
    // Whether losing the focus pauses the game.
    bool enabledPause = false;

protected:
    void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace jyr::views
