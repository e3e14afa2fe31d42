#pragma once

#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "engine/object/Component.h"
#include "engine/runtime/Event.h"

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

// filled in by the game boards
enum class SlotState { Off = 0, DragOut = 1, DragOver = 2, DragDrop = 3, Off_withCard = 4 };
enum class SlotTaken { Unoccupied = 0, Occupied = 1, Both = 2 };

// The game boards, one per slot count.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class MissionGameBoardView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the mission play views
    virtual void SetVisibilityGameBoard(bool /*visibility*/, int /*slotCount*/) {}

    // filled in by the game boards
    virtual void InitGameBoard(int /*numberCardOnGameboard*/) {}
    virtual void SetVisibilityGameBoards(bool /*visibility*/) {}
    virtual void SetVisibilityGameBoardsButKeepCardsVisible(bool /*visibility*/) {}
    virtual void SetVisibilityCardsOverlay(bool /*visibility*/) {}
    virtual void SetVisibilityValidateGameboardButton(bool /*visibility*/) {}
    virtual void SetInteractabilityValidateGameboardButton(bool /*interactable*/) {}
    virtual eng::SceneObject* GetCardGOInContainer(eng::SceneObject* /*containerGO*/) { return nullptr; }
    virtual void SetAllContainerSlotInState(int /*numberCardOnGameboard*/, SlotState /*state*/, SlotTaken /*taken*/) {}
    virtual void SetContainerSlotState(int /*numberCardOnGameboard*/, eng::SceneObject* /*containerGO*/,
                                       SlotState /*state*/) {}
    virtual std::vector<eng::SceneObject*> GetSelectedCardGOs(int /*numberCardSlotAvailable*/,
                                                              bool /*isSortedByPosition*/) {
        return {};
    }
    virtual std::vector<std::string> GetSelectedCardIDs(int /*numberCardSlotAvailable*/, bool /*isSortedByPosition*/) {
        return {};
    }
    virtual void SetCardInGameBoardContainer(eng::SceneObject* /*cardGO*/, eng::SceneObject* /*cardContainerGO*/) {}
    virtual void EnableDragGameBoard(bool /*enable*/, int /*numberCardSlotAvailable*/) {}
    virtual void EnableRaycastTargetOnAllCards(int /*numberCardSlotAvailable*/, bool /*enable*/) {}
    eng::Event<> OnValidateTurn;
    eng::Event<eng::SceneObject*> OnDrop;
    eng::Event<eng::SceneObject*> OnEnter;
    eng::Event<eng::SceneObject*> OnExit;
    eng::Event<managers::Sounds, float, bool> PlayFXDelayed;
};

}  // namespace jyr::views
