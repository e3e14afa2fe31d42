#pragma once

#include <string>
#include <vector>

#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/runtime/Event.h"
#include "mission/RewardType.h"

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;

// The paged mission list.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class MissionSelectionPopupView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the mission screens
    eng::Event<const std::string&> OnClickOnMission;
    eng::Event<> OnClickOnClose;
    eng::Event<int> OnClickOnPage;
    eng::Event<> OnAnimationEnded;
    virtual void InitLocalisation(LocalisationView* /*localisationView*/, const LocString& /*title*/,
                                  const LocString& /*perfect*/, const LocString& /*go*/) {}
    virtual void InitPopup(int /*pageNumber*/, int /*pageNumberMax*/) {}
    virtual void AddMission(const std::string& /*missionID*/, int /*score*/, int /*nbRewards*/,
                            const std::vector<managers::RewardType>& /*rewardsType*/, bool /*unlock*/) {}
    virtual void UnlockMission(const std::string& /*missionID*/) {}
    virtual void SetVisibilityPopup(bool /*visibility*/) {}
    virtual void SetVisibilityInstantlyPopup(bool /*visibility*/) {}
    virtual int GetPageNumber() { return 0; }
};

}  // namespace jyr::views
