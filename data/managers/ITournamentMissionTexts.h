#pragma once

#include "data/views/LocString.h"

namespace jyr::managers {

// What the text lookup needs of the tournaments: while a tournament mission
// runs, its name and description replace the mission's own texts. The
// tournament manager answers it.
class ITournamentMissionTexts {
public:
    virtual ~ITournamentMissionTexts() = default;
    virtual bool IsInTournamentMode() const = 0;
    virtual views::LocString GetCurrentMission_Name() const = 0;
    virtual views::LocString GetCurrentMission_Description() const = 0;
};

}  // namespace jyr::managers
