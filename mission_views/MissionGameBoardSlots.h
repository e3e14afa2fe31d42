#pragma once

#include <string>

namespace jyr::views {

// The look of a card slot on a game board, set through the slot's animator.
enum class SlotState { Off = 0, DragOut = 1, DragOver = 2, DragDrop = 3, Off_withCard = 4 };

// Which slots of a board an operation addresses.
enum class SlotTaken { Unoccupied = 0, Occupied = 1, Both = 2 };

// The animator trigger of a slot state; empty for a value outside the enum.
inline std::string SlotStateTrigger(SlotState state) {
    switch (state) {
        case SlotState::Off: return "OFF";
        case SlotState::DragOut: return "DragOut";
        case SlotState::DragOver: return "DragOver";
        case SlotState::DragDrop: return "CardDropped";
        case SlotState::Off_withCard: return "OFF_WithCard";
    }
    return "";
}

}  // namespace jyr::views
