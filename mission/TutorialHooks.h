#pragma once

#include <any>
#include <vector>

#include "progression/TutorialManager.h"

namespace jyr::managers {

// Raises a tutorial hook when a waiting step has bound it. The continuation
// unbinds the step, so each hook fires once.
inline void RaiseTutorialHook(TutorialManager::OnNextTutorialStep TutorialManager::*hook, TutorialManager* tutorial) {
    if (tutorial == nullptr || (tutorial->*hook).IsEmpty()) return;
    (tutorial->*hook).Invoke(
        [tutorial, hook] { (tutorial->*hook).Remove(tutorial, &TutorialManager::NextTutorialStep); }, {});
}

}  // namespace jyr::managers
