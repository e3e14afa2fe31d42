#pragma once

#include <any>
#include <vector>

#include "progression/TutorialManager.h"

namespace jyr::managers {

// Raises a tutorial hook when a waiting step has set it. The continuation
// unhooks the step, so each hook fires once.
inline void RaiseTutorialHook(TutorialManager::OnNextTutorialStep TutorialManager::*hook, TutorialManager* tutorial) {
    if (tutorial == nullptr || !(tutorial->*hook)) return;
    // A copy: the continuation clears the hook while the step runs.
    TutorialManager::OnNextTutorialStep step = tutorial->*hook;
    step([tutorial, hook](const std::vector<std::any>&) { tutorial->*hook = nullptr; }, {});
}

}  // namespace jyr::managers
