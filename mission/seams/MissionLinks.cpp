#include "mission/seams/MissionLinks.h"

namespace jyr::managers {

MissionLinks& GetMissionLinks() {
    static MissionLinks links;
    return links;
}

void ResetMissionLinks() { GetMissionLinks() = MissionLinks{}; }

}  // namespace jyr::managers
