#pragma once

#include <string>

#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/runtime/Event.h"

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {
class LocalisationView;

// The video player.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class VideoPlayerView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}
    virtual void InitLocalisation(LocalisationView* /*localisationView*/) {}

    // Raised when the player is shown and when it is hidden.
    eng::Event<> OnShow;
    eng::Event<> OnHide;

    // filled in by the settings
    virtual void SetTitle(const LocString& /*title*/) {}
    // Standard definition when isHD is false.
    virtual void SetSrc(const std::string& /*videoId*/, bool /*isHD*/) {}
    virtual void Show() {}
    virtual void Play() {}
    virtual void Pause() {}
    virtual void Hide() {}
};

}  // namespace jyr::views
