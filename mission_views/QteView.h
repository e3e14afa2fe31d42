#pragma once

#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/runtime/Event.h"

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;

// The quiz screen.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class QteView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the quiz view
    virtual void InitLocalisation(LocalisationView* /*localisationView*/) {}
    virtual void InitData(const std::string& /*missionID*/, const LocString& /*question*/, float /*time*/,
                          const std::vector<std::string>& /*listChoicesIds*/, const std::vector<LocString>& /*answers*/,
                          int /*score*/) {}
    virtual void SetTimerPlay(bool /*play*/) {}
    // The id of the answer that is on, "" when none is.
    virtual std::string getChoice() { return {}; }
    virtual void ShowResult(const std::string& /*choice*/, const std::vector<std::string>& /*answers*/) {}
    virtual void LaunchScoreFeedback(const std::string& /*value*/) {}
    virtual void SetInteractibilityNextButton(bool /*value*/) {}
    virtual void SetInteractableeNextButton(bool /*value*/) {}
    virtual void Close() {}

    eng::Event<> OnEndAnimationAnswer;
    eng::Event<> OnEndAnimation;
    eng::Event<> OnEndTimer;
    eng::Event<> OnNext;
    eng::Event<managers::Sounds, bool> PlayFX;
};

}  // namespace jyr::views
