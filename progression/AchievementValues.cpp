/*
 * Works out the numbers that decide whether an achievement is complete. GetValueToCheck gives the
 * player's current value for a kind, GetAllValue the amount that counts as everything of that
 * kind, and GetTarget chooses between that amount and the achievement's own figure.
 * GetSavedProgress reads what the profile has stored, with -1 standing for claimed. The expert
 * kinds build on the others: their value is the number of required achievements that are already
 * complete, judged by saved progress and target.
 */
#include <algorithm>
#include <cstdint>

#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "mission/GamePhaseManager.h"
#include "mission/MissionGameManager.h"
#include "progression/AchievementManager.h"
#include "progression/DailyRewardsManager.h"

namespace jyr::managers {

using model::AchievementType;

namespace {
// Takes a pointer to a list rather than the list itself, so a null result from a manager counts as
// 0 entries.
template <class L>
int SizeOf(const L& list) {
    return list ? static_cast<int>(list->size()) : 0;
}
}  // namespace

int AchievementManager::GetValueToCheck(AchievementType type) const {
    const PlayerProfilBackupManager* profile = playerProfilBackupManager();
    if (profile == nullptr) return 0;
    switch (type) {
        case AchievementType::ScoreTurn: {
            const GamePhaseManager* game = gamePhaseManager();
            return game != nullptr ? game->GetScoreforCurrentTurn() : 0;
        }
        case AchievementType::ScoreMission: {
            const MissionGameManager* mission = missionGameManager();
            // Outside a mission there is no score to look up, so the value is 0, as it is for a
            // mission the profile has not saved.
            if (mission == nullptr || !mission->currentMission) return 0;
            std::shared_ptr<model::SavedMission> saved = profile->GetSavedMission(mission->currentMission->id);
            return saved ? saved->score : 0;
        }
        case AchievementType::ScoreTotal: {
            // Summed wide: many saved scores must not overflow the total.
            long long total = 0;
            if (auto missions = profile->GetAllSavedMissions()) {
                for (const auto& saved : *missions) total += saved ? saved->score : 0;
            }
            // Two saved scores of 2,000,000,000 add up to 4,000,000,000, which is returned as
            // INT32_MAX, 2,147,483,647, instead of wrapping to a negative number.
            return static_cast<int>(std::clamp<long long>(total, INT32_MIN, INT32_MAX));
        }
        case AchievementType::MissionWon:
        case AchievementType::MissionPerfect: {
            int count = 0;
            if (auto missions = profile->GetAllSavedMissions()) {
                for (const auto& saved : *missions) {
                    if (!saved) continue;
                    // Each saved mission counts once at the most: one with nbWin at 4 adds 1 to
                    // MissionWon, not 4. MissionPerfect asks for an nbReward of exactly 3.
                    if (type == AchievementType::MissionWon ? saved->nbWin > 0 : saved->nbReward == 3) ++count;
                }
            }
            return count;
        }
        case AchievementType::Qtes: return SizeOf(profile->GetSavedQtesSucceeded());
        case AchievementType::Buildings: return SizeOf(profile->GetSavedVisualElements(1, false));
        case AchievementType::CollectionBonus: return SizeOf(profile->GetUnlockedBonusCards());
        case AchievementType::CollectionItem: return SizeOf(profile->GetSavedItemCards(1, false));
        case AchievementType::DailyReward: {
            DailyRewardsManager* daily = dailyRewardsManager();
            // The fallback here is day 1, unlike the 0 the other kinds fall back to.
            return daily != nullptr ? daily->GetCurrentDayNumber() : 1;
        }
        case AchievementType::Videos: return SizeOf(profile->GetViewedVideo());
        case AchievementType::Expert:
        case AchievementType::ExpertPlus: return GetExpertCount(type);
    }
    return 0;
}

int AchievementManager::GetAllValue(AchievementType type) const {
    const DataManager* data = dataManager();
    switch (type) {
        case AchievementType::MissionWon:
        case AchievementType::MissionPerfect: return data != nullptr ? SizeOf(data->GetOrdonnedMissionIDs()) : 0;
        case AchievementType::Qtes: return data != nullptr ? SizeOf(data->GetAllQtes()) : 0;
        // For buildings the full amount comes from the profile, as the current value does, while
        // the other kinds with a full amount take it from the game data.
        case AchievementType::Buildings: {
            const PlayerProfilBackupManager* profile = playerProfilBackupManager();
            return profile != nullptr ? SizeOf(profile->GetSavedVisualElements(-1, true)) : 0;
        }
        case AchievementType::CollectionBonus: return data != nullptr ? SizeOf(data->GetBonusCards()) : 0;
        case AchievementType::CollectionItem: return data != nullptr ? SizeOf(data->GetItemCards()) : 0;
        case AchievementType::Videos: return data != nullptr ? SizeOf(data->GetAllVideos()) : 0;
        // Scores, daily rewards and the expert kinds have no full amount, so their achievements
        // need a valueToReach of their own; GetTarget would otherwise hand this -1 on as the
        // target.
        default: return -1;
    }
}

// A MissionWon achievement with valueToReach at 10 has the target 10; with -1 and 24 missions in
// the data, the target is 24.
int AchievementManager::GetTarget(const model::Achievement& achievement) const {
    return achievement.valueToReach == -1 ? GetAllValue(achievement.type) : achievement.valueToReach;
}

// A missing profile reads as -1 too, which makes OnConnectivityAnswer stop before it pays
// anything.
int AchievementManager::GetSavedProgress(const std::string& id) const {
    const PlayerProfilBackupManager* profile = playerProfilBackupManager();
    return profile != nullptr ? profile->GetCollectionItemSavedState(id, SavedDataType::Achievement) : -1;
}

// Uses the first achievement of the kind in the view's list, so the result is 0 until InitAll has
// filled that list.
int AchievementManager::GetExpertCount(AchievementType type) const {
    const std::vector<AchievementPtr> list = Achievements();
    const auto expert = std::find_if(list.begin(), list.end(),
                                     [type](const AchievementPtr& achievement) { return achievement->type == type; });
    if (expert == list.end() || !(*expert)->necessaryAchievementsIds) return 0;
    int count = 0;
    for (const std::string& id : *(*expert)->necessaryAchievementsIds) {
        const auto needed = std::find_if(list.begin(), list.end(),
                                         [&id](const AchievementPtr& achievement) { return achievement->id == id; });
        // A required id that is not in the list is passed over and never counts, so the expert
        // total cannot reach the full number of ids.
        if (needed == list.end()) continue;
        const int saved = GetSavedProgress(id);
        // Claimed achievements must count as well, since their -1 lies below any real target. With
        // three required ids saved as -1, 5 of 5 and 2 of 5, the count is 2.
        if (saved == -1 || saved >= GetTarget(**needed)) ++count;
    }
    return count;
}

}  // namespace jyr::managers
