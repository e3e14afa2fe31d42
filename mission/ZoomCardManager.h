#pragma once

#include <string>

#include "core/managers/BaseManager.h"
#include "engine/runtime/Routine.h"

namespace eng {
class SceneObject;
}

namespace jyr::managers {

// Opens any small card of a mission or of the collection in the zoomed card
// popup, follows the popup's arrows from card to card, keeps the selection
// grid's hover on the zoomed card, hides the settings button while the
// popup is open and raises the zoom's tutorial hooks. Selecting from the
// popup belongs to the deck phase.
class ZoomCardManager : public BaseManager {
public:
    // Seconds after the popup has appeared before the grid's hover follows it.
    static constexpr float HOVER_SYNC_DELAY = 0.1f;

    // Virtual so that start-up tests can stand in for it.
    virtual void Init();

    void ClickOnCardGO(eng::SceneObject* cardGO);
    void ClickOnArrow(const std::string& otherCardID);
    void OnEndAnimation();
    void OnZoomHide(eng::SceneObject* currentCard);
    void CallTutorialTurnCard();
    eng::Routine WaitACertainTime(float seconds);

    // The card shown last; empty until the first zoom.
    std::string cardID;
};

}  // namespace jyr::managers
