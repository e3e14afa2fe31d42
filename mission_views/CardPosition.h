#pragma once

#include <optional>
#include <string>

namespace jyr::views {

// The visual position of a card; each sets one animator trigger on the card
// (LetsFloat and DontFloat on its "Card_Toggle" child).
enum class CardPosition {
    InDeck = 0,
    OnDrag = 1,
    OnGameBoard = 2,
    BonusLinkWait = 3,
    Feedback = 4,
    StampGood = 5,
    StampBad = 6,
    StampNone = 7,
    LetsFloat = 8,
    DontFloat = 9,
    Disappear = 10,
    Played = 11,
    Combo = 12,
};

// The trigger of a position; none for a value outside the table.
std::optional<std::string> TriggerOf(CardPosition position);

}  // namespace jyr::views
