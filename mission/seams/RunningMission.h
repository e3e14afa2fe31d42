#pragma once

#include "data/managers/SavedDataType.h"

namespace jyr::managers {

// The running values of the mission that an effect applied outside card play
// reads and writes. It stands in for the mission state machine until that
// manager is part of the build; the setters keep their clamps there.
class RunningMission {
public:
    virtual ~RunningMission() = default;

    virtual int GetCurrentScore() = 0;
    virtual int GetCurrentSatisfaction() = 0;
    virtual int GetCurrentBudget() = 0;

    virtual void SetCurrentScore(int value, OperationType operation, bool updateView) = 0;
    virtual void SetCurrentSatisfaction(int value, OperationType operation, bool updateView) = 0;
    virtual void SetCurrentBudget(int value, OperationType operation, bool updateView, bool animate) = 0;
};

}  // namespace jyr::managers
