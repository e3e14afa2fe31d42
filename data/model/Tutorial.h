#pragma once

#include <memory>
#include <string>

#include "core/utils/Collation.h"
#include "data/model/List.h"

namespace jyr::model {

// One step of a tutorial, shown when its hook is reached.
class TutorialStep {
public:
    std::string id;
    std::string eventId;
    // Read from the attribute "clickableElement": the scene object the step lets the player use.
    std::string clickableLement;
    bool isOverlayActive = false;
    List<std::string> effectsIds;

    // Steps run in id order, culture-aware ("10" before "2").
    int CompareTo(const TutorialStep& other) const { return utils::CollateCompare(id, other.id); }
};

class TutorialContainer {
public:
    std::string id;
    List<std::shared_ptr<TutorialStep>> tutorialSteps;
};

}  // namespace jyr::model
