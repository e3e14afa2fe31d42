// The tournament manager's leaderboards and the player's prizes.
#include <algorithm>

#include "core/log/JLog.h"
#include "data/managers/DataManager.h"
#include "progression/TournamentManager.h"

namespace jyr::managers {

namespace {
// A reward meant for the player's division (as the service sent it) and place.
bool Matches(const TournamentManager::TournamentReward& reward, const TournamentManager::Position& position) {
    // Both ends of the range count: a reward from place 1 to place 3 matches places 1, 2 and 3 but
    // not 4. The division is compared as the raw value on both sides, without conversion.
    return reward.division == position.division && reward.from_place <= position.position &&
           position.position <= reward.to_place;
}
}  // namespace

// Takes the first entry for the division and ignores later ones. The result is the fallback row
// when the list is missing or has no such entry, but it is empty when the entry exists without a
// ranking, so callers must accept zero rows.
std::vector<views::sLeaderboard> TournamentManager::GetLeaderboard(
    const Assets::Scripts::Backend::List<Leader>& leaders, model::TournamentDivision division) {
    if (!leaders) {
        utils::JLog::Error(*this, "Leaders is empty");
        return FallbackLeaderboard();
    }
    for (const std::shared_ptr<Leader>& leader : *leaders) {
        if (!leader || leader->division != static_cast<int>(division)) continue;
        std::vector<views::sLeaderboard> rows;
        if (leader->ranking) {
            for (const auto& ranking : *leader->ranking) {
                if (ranking) rows.push_back({views::LocString(ranking->username.value_or("")), ranking->score});
            }
        }
        // The comparison must be strict: the standard sorting functions require that equal
        // elements do not come before each other. With scores 50, 50 and 30 the rows already count
        // as sorted and are left alone.
        const auto higherFirst = [](const views::sLeaderboard& a, const views::sLeaderboard& b) {
            return a.score > b.score;
        };
        // Equal scores keep the service's order.
        if (!std::is_sorted(rows.begin(), rows.end(), higherFirst)) {
            std::stable_sort(rows.begin(), rows.end(), higherFirst);
        }
        return rows;
    }
    return FallbackLeaderboard();
}

// Collects what can be handed out in the game, so real prizes are left out. A missing position or
// reward list gives an empty result. ShowPopupTournament takes an empty result for a placed player
// as nothing to claim, and ShowRewardsPopup passes the list on to the rewards phase.
std::vector<TournamentManager::RewardPtr> TournamentManager::GetRewards(
    const std::shared_ptr<Position>& position, const Assets::Scripts::Backend::List<TournamentReward>& rewards) {
    std::vector<RewardPtr> prizes;
    if (!position || !rewards) return prizes;
    const std::string inGame = model::TournamentRewardTypeName(model::TournamentRewardType::in_game);
    DataManager* data = dataManager();
    for (const std::shared_ptr<TournamentReward>& reward : *rewards) {
        if (!reward || reward->type != inGame || !Matches(*reward, *position)) continue;
        // A reward the catalogue lacks is left out (its lookup says so).
        if (RewardPtr prize = data != nullptr ? data->GetTournamentReward(reward->id.value_or("")) : nullptr) {
            prizes.push_back(prize);
        }
    }
    return prizes;
}

// Picks the one reward to illustrate among those matching the player's place. An own image comes
// first, then a real prize, then an in-game one, then whatever matched first. With an in-game and
// a real prize, both without image, the real one is returned; give the in-game one an image and it
// wins.
std::shared_ptr<TournamentManager::TournamentReward> TournamentManager::GetRewardImage(
    const std::shared_ptr<Position>& position, const Assets::Scripts::Backend::List<TournamentReward>& rewards) {
    if (!position || !rewards) return nullptr;
    std::vector<std::shared_ptr<TournamentReward>> matching;
    for (const std::shared_ptr<TournamentReward>& reward : *rewards) {
        if (reward && Matches(*reward, *position)) matching.push_back(reward);
    }
    if (matching.empty()) return nullptr;
    // Returns the earliest match, so within one level of preference the service's order decides.
    const auto first = [&matching](auto predicate) -> std::shared_ptr<TournamentReward> {
        auto found = std::find_if(matching.begin(), matching.end(), predicate);
        return found != matching.end() ? *found : nullptr;
    };
    if (auto withImage = first([](const auto& reward) { return !reward->image.value_or("").empty(); })) {
        return withImage;
    }
    const std::string real = model::TournamentRewardTypeName(model::TournamentRewardType::real);
    if (auto isReal = first([&real](const auto& reward) { return reward->type == real; })) return isReal;
    const std::string inGame = model::TournamentRewardTypeName(model::TournamentRewardType::in_game);
    if (auto isInGame = first([&inGame](const auto& reward) { return reward->type == inGame; })) return isInGame;
    // Reached when no matching reward has an image or a known type. Its description can still be
    // shown, and the caller keeps the picture it had already chosen.
    return matching.front();
}

}  // namespace jyr::managers
