#pragma once

#include <string>

#include "core/utils/UIConsts.h"

namespace jyr::views {

// The look of a card slot on a game board, set through the slot's animator.
enum class SlotState { Off = 0, DragOut = 1, DragOver = 2, DragDrop = 3, Off_withCard = 4 };

// Which slots of a board an operation addresses.
enum class SlotTaken { Unoccupied = 0, Occupied = 1, Both = 2 };

// The animator trigger of a slot state; empty for a value outside the enum.
inline std::string SlotStateTrigger(SlotState state) {
    switch (state) {
        case SlotState::Off: return utils::UIConsts::TRIGGER_ANIMATOR_OFF;
        case SlotState::DragOut: return utils::UIConsts::TRIGGER_ANIMATOR_DRAGOUT;
        case SlotState::DragOver: return utils::UIConsts::TRIGGER_ANIMATOR_DRAGOVER;
        case SlotState::DragDrop: return utils::UIConsts::TRIGGER_ANIMATOR_CARD_DROP;
        case SlotState::Off_withCard: return utils::UIConsts::TRIGGER_ANIMATOR_OFF_WITH_CARD;
    }
    return "";
}

}  // namespace jyr::views
