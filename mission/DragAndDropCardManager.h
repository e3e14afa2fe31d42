#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/managers/BaseManager.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace eng {
class SceneObject;
}

namespace jyr::managers {

// The gestures of a turn: cards dragged from the hand onto the board's
// slots and off again, and the links of target bonus cards to the item card
// the player taps after laying one.
//
// Three states: idle; dragging (cardToDragGO set, until the accepted drop or
// the drag end); waiting for a link (bonusCardWaitingForLinkGO set, until
// the next tap, with dragging, zooming and the validate button off). The
// board raises a slot's drop before the hand's drag end of the same gesture:
// an accepted drop clears cardToDragGO, so the drag end leaves the card where
// it is, and a card no slot accepted goes back to the hand.
//
// Invariant of the links: a bonus id is a key of bonusCardIDLinkToItemCardGO
// exactly when its object is in the list of that item card's entry; every
// item card on the board has an entry, possibly empty.
class DragAndDropCardManager : public BaseManager {
public:
    // Once per mission: binds the hand and the boards and forgets the links.
    virtual void InitData();

    void StartDragCard(eng::SceneObject* cardGO);
    void EndDragCard(eng::SceneObject* cardGO);
    void DropCard(eng::SceneObject* containerGO);
    void EnterSlotCard(eng::SceneObject* containerGO);
    void ExitSlotCard(eng::SceneObject* containerGO);
    // A tap while a bonus card waits: links it to the tapped item card, or sends it back.
    void ClickOnCard(eng::SceneObject* cardGO);

    bool AddItemCardLink(eng::SceneObject* cardGO, eng::SceneObject* bonusCardToLinkGO);
    void CreateItemCardLink(const std::string& cardID);
    // Sends every bonus card linked to the item card back to the hand.
    void CleanItemCardLink(eng::SceneObject* itemCardGO);
    void CleanBonusCardLink(eng::SceneObject* bonusCardGO, bool removeVisual);
    eng::Routine WaitEndOfFrameForChangePosition(eng::SceneObject* go, glm::vec3 position);

    eng::Ref<eng::SceneObject> cardToDragGO;
    eng::Ref<eng::SceneObject> bonusCardWaitingForLinkGO;
    std::map<std::string, std::vector<eng::Ref<eng::SceneObject>>> itemCardIDLinkToListBonusCardGO;
    std::map<std::string, eng::Ref<eng::SceneObject>> bonusCardIDLinkToItemCardGO;
    eng::Ref<eng::SceneObject> onDragContainerGO;

private:
    int SlotCount() const;
    // Free slots off, taken slots off with their card.
    void SettleSlots();
    void ReleaseBoardCards();
};

}  // namespace jyr::managers
