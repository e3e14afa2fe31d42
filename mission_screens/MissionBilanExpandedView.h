#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/runtime/Event.h"
#include "mission/records/DetailledTurn.h"
#include "mission/records/QTELocalization.h"
#include "mission/records/comboInfo.h"

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;

// The detailed results page of one turn.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class MissionBilanExpandedView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the detailed results pages
    virtual void InitLocalisation(LocalisationView* /*localisationView*/,
                                  const LocString& /*loc_frontHeaderCaracteristics*/,
                                  const LocString& /*loc_backMoreInformation*/, const LocString& /*loc_turn*/) {}
    virtual void InitExpandedView(const std::string& /*missionID*/, int /*turnID*/,
                                  const LocString& /*loc_profileTitle*/, const LocString& /*loc_profileDescription*/,
                                  int /*totalTurn*/, const managers::DetailledTurn& /*detailledTurn*/,
                                  const managers::QTELocalization& /*qteLocalization*/,
                                  const std::vector<managers::comboInfo>& /*comboInfos*/) {}
    virtual void SetVisibilityExpandedBilanPopup(bool /*visibility*/) {}
    virtual void SetStateVictoryExpandedBilan(bool /*victory*/) {}

    eng::Event<> OnClickOnClose;
    eng::Event<> OnClickOnPrint;
    std::function<void(managers::Sounds, bool)> PlayFX;
};

}  // namespace jyr::views
