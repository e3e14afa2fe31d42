/*
 * Turns a card position into the name of the animator trigger that shows it. The names are spelled
 * out because some differ from the enumerator, such as BonusLinkWait giving "BonusLink_Wait".
 */
#include "mission_views/CardPosition.h"

namespace jyr::views {

std::optional<std::string> TriggerOf(CardPosition position) {
    switch (position) {
        case CardPosition::InDeck: return "InDeck";
        case CardPosition::OnDrag: return "OnDrag";
        case CardPosition::OnGameBoard: return "OnGameBoard";
        case CardPosition::BonusLinkWait: return "BonusLink_Wait";
        case CardPosition::Feedback: return "Feedback";
        case CardPosition::StampGood: return "Stamp_Good";
        case CardPosition::StampBad: return "Stamp_Bad";
        case CardPosition::StampNone: return "Stamp_None";
        case CardPosition::LetsFloat: return "LetsFloat";
        case CardPosition::DontFloat: return "DontFloat";
        case CardPosition::Disappear: return "Disappear";
        case CardPosition::Played: return "Played";
        case CardPosition::Combo: return "Combo";
    }
    // Reached only by a number cast to the enum from outside 0 to 12.
    return std::nullopt;
}

}  // namespace jyr::views
