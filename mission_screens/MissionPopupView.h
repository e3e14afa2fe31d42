#pragma once

#include <functional>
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

// The detail popup of one mission.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class MissionPopupView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the mission screens
    eng::Event<const std::string&> OnClickOnMission;
    eng::Event<> OnClickOnMission_NoBudget;
    eng::Event<const std::string&> OnClickVideo;
    eng::Event<> OnClickOnClose;
    std::function<LocString(const std::string&)> GetLocTitle;
    virtual void InitLocalisation(LocalisationView* /*localisationView*/, const LocString& /*missionProfile*/,
                                  const LocString& /*start*/, const LocString& /*turn*/, const LocString& /*turns*/,
                                  const LocString& /*perfect*/) {}
    virtual void ShowPopup(const std::string& /*missionId*/, const LocString& /*pitch*/,
                           const std::string& /*businessHourCost*/, int /*numberOfTurnMax*/,
                           const LocString& /*lengthOfStay*/, const LocString& /*missionName*/,
                           const LocString& /*travellerProfile*/, const std::vector<LocString>& /*motivations*/,
                           const std::string& /*budget*/, bool /*enableStart*/, int /*nbRewards*/,
                           const std::vector<managers::RewardType>& /*rewardsType*/, int /*score*/,
                           const std::vector<std::string>& /*listVideoIds*/, bool /*isInGameMode*/) {}
    virtual void SetVisibilityPopup(bool /*visibility*/) {}
};

}  // namespace jyr::views
