/*
 * Reads and changes one player's progress, held in memory in a shared PlayerProfilBackup:
 * collection states, business hours, daily reward, missions, tutorials, volumes, news and
 * tournaments. Methods that need the profile ask RequireProfil first; when it is absent they log
 * an error and do nothing or return a default. Collection entries follow one path:
 * GetSavedDataByType picks the list, FindById finds the entry and UpdateSavedData changes its
 * state, while bonus cards have their own counting rule. Updates to collections and missions
 * change existing entries only, whereas news and tournament updates add new ones. The
 * UpdateAllData methods apply the results of a whole mission, tournament or reward by calling the
 * single updates in turn.
 */
#include "data/managers/PlayerProfilBackupManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/log/JLog.h"
#include "data/utils/ClockText.h"

namespace jyr::managers {

using utils::JLog;
using namespace jyr::model;

namespace {

// Counters never wrap around: a sum beyond the int range stops at its end.
int SaturatingAdd(int a, std::int64_t b) {
    // Widening to 64 bits before the addition keeps the sum itself from overflowing. 2147483647 +
    // 1 becomes 2147483648 here, and the clamp brings it back to 2147483647 before the cast.
    std::int64_t sum = static_cast<std::int64_t>(a) + b;
    sum = std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return static_cast<int>(sum);
}

// Returns 64 bits because the magnitude of the smallest int, 2147483648, does not fit in an int.
// The negation therefore has to come after the cast.
std::int64_t Magnitude(int value) { return value < 0 ? -static_cast<std::int64_t>(value) : value; }

// Linear search shared by the lists whose entries have an id. A null list counts as empty and null
// entries are skipped. With duplicate ids the first one wins, so later ones are never read or
// updated through this function.
template <class Entry>
std::shared_ptr<Entry> FindById(const List<std::shared_ptr<Entry>>& list, const std::string& id) {
    if (!list) return nullptr;
    for (const std::shared_ptr<Entry>& entry : *list) {
        if (entry && entry->id == id) return entry;
    }
    return nullptr;
}

}  // namespace

// Starts with a default profile, so the updates have something to work on from the start and
// RequireProfil fails only once the pointer has been cleared.
PlayerProfilBackupManager::PlayerProfilBackupManager()
    : playerProfilBackup(std::make_shared<PlayerProfilBackup>()) {}

void PlayerProfilBackupManager::SetDataManager(const DataManager* manager) { catalogue = manager; }

// Gives the time base of both "_Now" stamps: seconds since 1970 read from the local wall clock, as
// an int. Values passed to the plain TimeLastUpdateInSeconds setters need the same base to be
// comparable.
int PlayerProfilBackupManager::GetCurrentDateInSeconds() const { return utils::SecondsSince1970(utils::LocalWallClock(wallClock).Now()); }

// Guard to call before playerProfilBackup is dereferenced. The error is logged here, so callers
// only choose their fallback.
bool PlayerProfilBackupManager::RequireProfil() const {
    if (playerProfilBackup) return true;
    JLog::Error(*this, "playerProfilBackup is empty");
    return false;
}

// Not a silent test: a missing profile is also logged as an error, on each call.
bool PlayerProfilBackupManager::IsPlayerProfilBackupExist() const { return RequireProfil(); }

// Drops this manager's reference; anyone else holding the profile keeps it alive. Afterwards the
// getters fall back to their defaults and the updates do nothing until a profile is set again.
void PlayerProfilBackupManager::ResetProfilBackup() { playerProfilBackup.reset(); }

// --- The seven kinds -------------------------------------------------------------

PlayerProfilBackupManager::SavedList PlayerProfilBackupManager::GetSavedDataByType(SavedDataType type) const {
    // An empty list rather than null lets callers search or loop without a check. An update that
    // follows then logs a second error, for the id it cannot find.
    if (!RequireProfil()) return NewList<std::shared_ptr<SavedData>>();
    switch (type) {
        case SavedDataType::Item: return playerProfilBackup->itemCards;
        case SavedDataType::Bonus: return playerProfilBackup->bonusCards;
        case SavedDataType::Combo: return playerProfilBackup->combos;
        case SavedDataType::QTE: return playerProfilBackup->qtes;
        case SavedDataType::Video: return playerProfilBackup->videos;
        case SavedDataType::Achievement: return playerProfilBackup->achievements;
        case SavedDataType::VisualElements: return playerProfilBackup->visualElements;
    }
    // Reached only by a value outside the seven cases, for example an integer cast to the
    // enumeration.
    JLog::Error(*this, "The type is not supported " + std::to_string(static_cast<int>(type)));
    return NewList<std::shared_ptr<SavedData>>();
}

// Builds a new list, but its entries are the profile's own shared objects, so changing a state
// through the result changes the profile. With states -1, 0, 1 and 2, asking for 1 gives the entry
// at 1, and with equalAndSuperior also the one at 2. The number of matches is logged as a warning
// on every call, even when nothing is wrong.
PlayerProfilBackupManager::SavedList PlayerProfilBackupManager::GetSavedDataByState(SavedDataType type, int state,
                                                                                     bool equalAndSuperior) const {
    SavedList all = GetSavedDataByType(type);
    SavedList matching = NewList<std::shared_ptr<SavedData>>();
    if (all) {
        for (const std::shared_ptr<SavedData>& entry : *all) {
            if (!entry) continue;
            if (equalAndSuperior ? entry->state >= state : entry->state == state) matching->push_back(entry);
        }
    }
    JLog::Warning(*this, std::string(equalAndSuperior ? "Equal and superior :" : "else part :") +
                             std::to_string(matching->size()));
    return matching;
}

// An unknown id gives -1, which is also a state that entries can hold, so the result alone does
// not tell a missing entry from one stored at -1.
int PlayerProfilBackupManager::GetStateOfSavedDataByID(const SavedList& list, const std::string& id) const {
    std::shared_ptr<SavedData> entry = FindById(list, id);
    return entry ? entry->state : -1;
}

int PlayerProfilBackupManager::GetCollectionItemSavedState(const std::string& id, SavedDataType type) const {
    return GetStateOfSavedDataByID(GetSavedDataByType(type), id);
}

// Changes an entry that already exists and never creates one; an unknown id is logged and ignored.
// nameType serves only the log messages. Add stops at the int limits, while Replace stores the
// value as given, negative ones included.
void PlayerProfilBackupManager::UpdateSavedData(const SavedList& list, const std::string& id, int value,
                                                const std::string& nameType, OperationType operation) {
    std::shared_ptr<SavedData> entry = FindById(list, id);
    if (!entry) {
        JLog::Error(*this, "Saved " + nameType + " with id " + id + " doesn't exist in profilPlayer");
        return;
    }
    switch (operation) {
        case OperationType::Add: entry->state = SaturatingAdd(entry->state, value); return;
        case OperationType::Replace: entry->state = value; return;
        // Substract also ends up here: it is supported for business hours, not for these states,
        // and leaves the entry unchanged.
        default: JLog::Error(*this, "Must be Replace or Add. Error for " + nameType + " with ID " + id); return;
    }
}

PlayerProfilBackupManager::SavedList PlayerProfilBackupManager::GetSavedItemCards(int state, bool orMore) const {
    return GetSavedDataByState(SavedDataType::Item, state, orMore);
}
PlayerProfilBackupManager::SavedList PlayerProfilBackupManager::GetSavedBonusCards(int state, bool orMore) const {
    return GetSavedDataByState(SavedDataType::Bonus, state, orMore);
}
PlayerProfilBackupManager::SavedList PlayerProfilBackupManager::GetSavedCombos(int state, bool orMore) const {
    return GetSavedDataByState(SavedDataType::Combo, state, orMore);
}
PlayerProfilBackupManager::SavedList PlayerProfilBackupManager::GetSavedQtes(int state, bool orMore) const {
    return GetSavedDataByState(SavedDataType::QTE, state, orMore);
}
PlayerProfilBackupManager::SavedList PlayerProfilBackupManager::GetSavedAchievements(int state, bool orMore) const {
    return GetSavedDataByState(SavedDataType::Achievement, state, orMore);
}
PlayerProfilBackupManager::SavedList PlayerProfilBackupManager::GetSavedVisualElements(int state,
                                                                                       bool orMore) const {
    return GetSavedDataByState(SavedDataType::VisualElements, state, orMore);
}
// A bonus card counts as unlocked from state 0 upwards, so one with no copies left at 0 is still
// listed. Only negative states are left out.
PlayerProfilBackupManager::SavedList PlayerProfilBackupManager::GetUnlockedBonusCards() const {
    return GetSavedDataByState(SavedDataType::Bonus, 0, true);
}
// Matches exactly 1, the value UpdateSavedQteUnlockWithSuccess writes; a failed quiz at 0 and an
// unanswered one at -1 are excluded.
PlayerProfilBackupManager::SavedList PlayerProfilBackupManager::GetSavedQtesSucceeded() const {
    return GetSavedDataByState(SavedDataType::QTE, 1, false);
}
PlayerProfilBackupManager::SavedList PlayerProfilBackupManager::GetViewedVideo() const {
    return GetSavedDataByState(SavedDataType::Video, 1, true);
}

// Writes 1 whatever the state was, so repeating it changes nothing. IsItemCardFirstTimeWellPlayed
// looks for state 0 and must therefore be asked before this call.
void PlayerProfilBackupManager::UpdateSavedItemCardObtain(const std::string& itemCardID) {
    UpdateSavedData(GetSavedDataByType(SavedDataType::Item), itemCardID, 1, "Item Card", OperationType::Replace);
}
void PlayerProfilBackupManager::UpdateSavedCombosObtain(const std::string& comboID) {
    UpdateSavedData(GetSavedDataByType(SavedDataType::Combo), comboID, 1, "Combo", OperationType::Replace);
}
// Adds instead of replacing, so the state counts viewings: a video at 0 seen twice ends at 2.
// GetViewedVideo accepts 1 or more for that reason.
void PlayerProfilBackupManager::UpdateSavedVideoSeen(const std::string& videoID) {
    UpdateSavedData(GetSavedDataByType(SavedDataType::Video), videoID, 1, "Video", OperationType::Add);
}
void PlayerProfilBackupManager::UpdateSavedQteUnlockWithSuccess(const std::string& qteID) {
    UpdateSavedData(GetSavedDataByType(SavedDataType::QTE), qteID, 1, "Qte", OperationType::Replace);
}
// Only a quiz still at -1 moves to 0. One already at 1 keeps its success, and one at 0 stays
// there. An unknown id is not found among the unanswered ones and is ignored without an error.
void PlayerProfilBackupManager::UpdateSavedQteUnlockWithFailure(const std::string& qteID) {
    SavedList neverAnswered = GetSavedDataByState(SavedDataType::QTE, -1, false);
    if (FindById(neverAnswered, qteID)) {
        UpdateSavedData(GetSavedDataByType(SavedDataType::QTE), qteID, 0, "Qte", OperationType::Replace);
    }
}
void PlayerProfilBackupManager::UpdateQte(const std::string& qteID, bool wasCorrect) {
    if (wasCorrect) {
        UpdateSavedQteUnlockWithSuccess(qteID);
    } else {
        UpdateSavedQteUnlockWithFailure(qteID);
    }
}
void PlayerProfilBackupManager::UpdateSavedAchievement(const std::string& achievementID, int value) {
    UpdateSavedData(GetSavedDataByType(SavedDataType::Achievement), achievementID, value, "Achievement",
                    OperationType::Replace);
}
// Marks the claim with -1, replacing the progress value stored before. GetCollectionItemSavedState
// gives the same -1 for an achievement that has no entry.
void PlayerProfilBackupManager::UpdateSavedAchievementClaimed(const std::string& achievementID) {
    UpdateSavedData(GetSavedDataByType(SavedDataType::Achievement), achievementID, -1, "Achievement",
                    OperationType::Replace);
}
// Unlocked is 0 and popped is 1. The replacement is unconditional, so unlocking an element again
// after it has popped puts it back to 0.
void PlayerProfilBackupManager::UpdateSavedVisualElementUnlocked(const std::string& visualElementID) {
    UpdateSavedData(GetSavedDataByType(SavedDataType::VisualElements), visualElementID, 0, "VisualElement",
                    OperationType::Replace);
}
void PlayerProfilBackupManager::UpdateSavedVisualElementPopped(const std::string& visualElementID) {
    UpdateSavedData(GetSavedDataByType(SavedDataType::VisualElements), visualElementID, 1, "VisualElement",
                    OperationType::Replace);
}

// Does not go through UpdateSavedData because a negative state is a marker, not a number of
// copies, and must not enter the sum. From 2, a value of -1 gives 1. From -1, a value of 1 gives
// 1, where a plain addition would give 0.
void PlayerProfilBackupManager::UpdateSavedBonusCard(const std::string& bonusCardID, int value) {
    if (!RequireProfil()) return;
    std::shared_ptr<SavedData> entry = FindById(playerProfilBackup->bonusCards, bonusCardID);
    if (!entry) {
        JLog::Error(*this, "Saved Bonus Card with id " + bonusCardID + " doesn't exist in profilPlayer");
        return;
    }
    if (entry->state >= 0) {
        entry->state = SaturatingAdd(entry->state, value);
    } else {
        // The first gain counts as one copy whatever its size: from -1, a value of 3 still gives
        // 1. A zero or negative value brings the card to 0.
        entry->state = value > 0 ? 1 : 0;
    }
}
void PlayerProfilBackupManager::UpdateSavedBonusCardUsed(const std::string& bonusCardID) {
    UpdateSavedBonusCard(bonusCardID, -1);
}
void PlayerProfilBackupManager::UpdateSavedBonusCardObtain(const std::string& bonusCardID) {
    UpdateSavedBonusCard(bonusCardID, 1);
}

// --- Business hours and daily reward -------------------------------------------------

int PlayerProfilBackupManager::GetSavedBusinessHour() {
    if (!RequireProfil()) return 0;
    if (playerProfilBackup->businessHour < 0) playerProfilBackup->businessHour = 0;
    return playerProfilBackup->businessHour;
}

// The sign of value matters here, unlike in the Used and Obtain variants: adding -2 lowers the
// count. The time stamp is left alone, so a caller that needs it refreshed must do that
// separately.
void PlayerProfilBackupManager::UpdateSavedBusinessHour(int value, OperationType operationType) {
    if (!RequireProfil()) return;
    int& hours = playerProfilBackup->businessHour;
    switch (operationType) {
        case OperationType::Replace: hours = value; break;
        // The cast comes before the minus sign because the smallest int has no positive
        // counterpart in 32 bits.
        case OperationType::Substract: hours = SaturatingAdd(hours, -static_cast<std::int64_t>(value)); break;
        case OperationType::Add: hours = SaturatingAdd(hours, value); break;
        default: break;
    }
    // Applies after every operation, including an unsupported one, so the stored count is never
    // negative on leaving. From 3, subtracting 5 gives -2 and then 0.
    if (hours < 0) hours = 0;
}

// Only the size of value counts, so 2 and -2 both take two hours away. The result stops at 0.
void PlayerProfilBackupManager::UpdateSavedBusinessHourUsed(int value) {
    if (!RequireProfil()) return;
    int& hours = playerProfilBackup->businessHour;
    hours = std::max(0, SaturatingAdd(hours, -Magnitude(value)));
}

// Mirror of the Used variant: the size of value is added whatever its sign, and the sum stops at
// the int maximum.
void PlayerProfilBackupManager::UpdateSavedBusinessHourObtain(int value) {
    if (!RequireProfil()) return;
    int& hours = playerProfilBackup->businessHour;
    hours = std::max(0, SaturatingAdd(hours, Magnitude(value)));
}

void PlayerProfilBackupManager::UpdateSavedBusinessHour_TimeLastUpdateInSeconds(int valueInSeconds) {
    if (!RequireProfil()) return;
    playerProfilBackup->businessHour_TimeLastUpdateInSeconds = valueInSeconds;
}
void PlayerProfilBackupManager::UpdateSavedBusinessHour_TimeLastUpdateInSeconds_Now() {
    UpdateSavedBusinessHour_TimeLastUpdateInSeconds(GetCurrentDateInSeconds());
}
int PlayerProfilBackupManager::GetSavedBusinessHour_TimeLastUpdateInSeconds() const {
    return RequireProfil() ? playerProfilBackup->businessHour_TimeLastUpdateInSeconds : 0;
}

// Stored as given, without the lower limit applied to business hours. The reward's time stamp is
// separate and is not touched.
void PlayerProfilBackupManager::UpdateSavedDailyReward_DayNumber(int value) {
    if (!RequireProfil()) return;
    playerProfilBackup->dailyReward_DayNumber = value;
}
int PlayerProfilBackupManager::GetSavedDailyReward_DayNumber() const {
    return RequireProfil() ? playerProfilBackup->dailyReward_DayNumber : 0;
}
void PlayerProfilBackupManager::UpdateSavedDailyReward_TimeLastUpdateInSeconds(int valueInSeconds) {
    if (!RequireProfil()) return;
    playerProfilBackup->dailyReward__TimeLastUpdateInSeconds = valueInSeconds;
}
void PlayerProfilBackupManager::UpdateSavedDailyReward_TimeLastUpdateInSeconds_Now() {
    UpdateSavedDailyReward_TimeLastUpdateInSeconds(GetCurrentDateInSeconds());
}
int PlayerProfilBackupManager::GetSavedDailyReward_TimeLastUpdateInSeconds() const {
    return RequireProfil() ? playerProfilBackup->dailyReward__TimeLastUpdateInSeconds : 0;
}

// --- Missions ------------------------------------------------------------------------------

std::shared_ptr<SavedMission> PlayerProfilBackupManager::FindSavedMission(const std::string& id) const {
    return FindById(playerProfilBackup->missions, id);
}

// The two failures differ. Without a profile the result is a new record that belongs to no list,
// so changes made to it are not kept. With a profile but no such mission the result is null, which
// callers must check.
std::shared_ptr<SavedMission> PlayerProfilBackupManager::GetSavedMission(const std::string& id) const {
    if (!RequireProfil()) return std::make_shared<SavedMission>(id);
    std::shared_ptr<SavedMission> mission = FindSavedMission(id);
    if (!mission) JLog::Error(*this, "There is no backup for the mission with id " + id);
    return mission;
}

PlayerProfilBackupManager::SavedMissionList PlayerProfilBackupManager::GetAllSavedMissions() const {
    // Read before any profile exists (a new tracking record at login), so the absence is not an error here.
    if (!playerProfilBackup) return NewList<std::shared_ptr<SavedMission>>();
    return playerProfilBackup->missions;
}

// A mission is new when its state is 1 and it has no recorded launch. AuthorizeMission can bring
// it to that state, and the first UpdateSavedMission takes it out again by counting a launch, won
// or lost.
std::vector<std::string> PlayerProfilBackupManager::GetNewMissions() const {
    std::vector<std::string> ids;
    if (!RequireProfil()) return ids;
    for (const std::shared_ptr<SavedMission>& mission : *playerProfilBackup->missions) {
        if (mission && mission->state == 1 && mission->nbLaunch == 0) ids.push_back(mission->id);
    }
    return ids;
}

void PlayerProfilBackupManager::AuthorizeMission(const std::string& missionID) {
    if (missionID.empty()) {
        JLog::Error(*this, "MissionID is empty");
        return;
    }
    if (!RequireProfil()) return;
    std::shared_ptr<SavedMission> mission = FindSavedMission(missionID);
    if (!mission) {
        JLog::Error(*this, "SavedMission with id " + missionID + " doesn't exist in profilPlayer");
        return;
    }
    // Only 0 moves to 1. Any other state is kept, so authorizing a mission again cannot set it
    // back.
    if (mission->state == 0) mission->state = 1;
}

// Every call counts one launch, so it belongs at the end of a mission and must run once per play.
// Wins, reward and score change only on a win, and the last two keep their best value: with a
// stored score of 500, a win at 300 leaves 500 but still adds one win and one launch.
void PlayerProfilBackupManager::UpdateSavedMission(const std::string& missionID, bool win, int score,
                                                   int nbReward) {
    if (!RequireProfil()) return;
    std::shared_ptr<SavedMission> mission = FindSavedMission(missionID);
    if (!mission) {
        JLog::Error(*this, "Mission ID " + missionID + " doesn't exists in SavedMissions");
        return;
    }
    if (win) {
        mission->nbWin = SaturatingAdd(mission->nbWin, 1);
        mission->nbReward = std::max(mission->nbReward, nbReward);
        mission->score = std::max(mission->score, score);
    }
    mission->nbLaunch = SaturatingAdd(mission->nbLaunch, 1);
}

// Raises the best score without counting a launch or a win, and a lower score changes nothing.
void PlayerProfilBackupManager::UpdateSavedMission_Score(const std::string& missionID, int score) {
    if (!RequireProfil()) return;
    std::shared_ptr<SavedMission> mission = FindSavedMission(missionID);
    if (!mission) {
        JLog::Error(*this, "Mission ID " + missionID + " doesn't exists in SavedMissions");
        return;
    }
    mission->score = std::max(mission->score, score);
}

// --- Mission outcome -------------------------------------------------------------------------

void PlayerProfilBackupManager::UpdateAllDataModifyDuringMission_BusinessHourUsed(int businessHourUsed) {
    UpdateSavedBusinessHourUsed(businessHourUsed);
    if (businessHourUsed > 0) UpdateSavedBusinessHour_TimeLastUpdateInSeconds_Now();
}

// Applies what the player gained and used, but no mission record: the first four parameters are
// ignored, and launches, wins and best scores are recorded by UpdateSavedMission. An id listed
// twice is applied twice, which matters for bonus cards because they are counted.
void PlayerProfilBackupManager::UpdateAllDataModifyDuringMission(
    const std::string& /*missionID*/, bool /*isWin*/, int /*score*/, int /*nbReward*/,
    const std::vector<std::string>& itemCardsSucced, const std::vector<std::string>& bonusCardUsed,
    const std::vector<std::string>& bonusCardUnlocked, const std::vector<std::string>& elementsUnlocked,
    const std::vector<std::string>& qtesFailed, const std::vector<std::string>& qtesSucced,
    const std::vector<std::string>& combosSucced, int businessHourObtain) {
    for (const std::string& id : itemCardsSucced) UpdateSavedItemCardObtain(id);
    // Uses are applied before gains, and the order shows in the result. For a card at -1 that is
    // in both lists, the use gives 0 and the gain then gives 1; the other way round it would go to
    // 1 and end at 0.
    for (const std::string& id : bonusCardUsed) UpdateSavedBonusCard(id, -1);
    for (const std::string& id : bonusCardUnlocked) UpdateSavedBonusCard(id, 1);
    for (const std::string& id : elementsUnlocked) UpdateSavedVisualElementUnlocked(id);
    // Failures first, so that a quiz both failed and passed in one mission ends as passed.
    for (const std::string& id : qtesFailed) UpdateSavedQteUnlockWithFailure(id);
    for (const std::string& id : qtesSucced) UpdateSavedQteUnlockWithSuccess(id);
    for (const std::string& id : combosSucced) UpdateSavedCombosObtain(id);
    UpdateSavedBusinessHourObtain(businessHourObtain);
    if (businessHourObtain > 0) UpdateSavedBusinessHour_TimeLastUpdateInSeconds_Now();
}

// Keeps only what a lost mission may change, the used bonus cards and the quiz answers. The empty
// lists and the 0 mean that no card, element, combo or hour is gained and the business hour stamp
// stays put.
void PlayerProfilBackupManager::UpdateAllDataModifyDuringFailedMission(const std::string& missionID, int score,
                                                                       const std::vector<std::string>& bonusCardUsed,
                                                                       const std::vector<std::string>& qtesFailed,
                                                                       const std::vector<std::string>& qtesSucced) {
    UpdateAllDataModifyDuringMission(missionID, false, score, 0, {}, bonusCardUsed, {}, {}, qtesFailed, qtesSucced,
                                     {}, 0);
}

// Has no parameters for item cards, unlocked bonus cards, visual elements or business hours, so a
// tournament leaves those as they were.
void PlayerProfilBackupManager::UpdateAllDataModifyDuringTournament(const std::vector<std::string>& bonusCardUsed,
                                                                    const std::vector<std::string>& qtesFailed,
                                                                    const std::vector<std::string>& qtesSucced,
                                                                    const std::vector<std::string>& combosSucced) {
    for (const std::string& id : bonusCardUsed) UpdateSavedBonusCard(id, -1);
    for (const std::string& id : qtesFailed) UpdateSavedQteUnlockWithFailure(id);
    for (const std::string& id : qtesSucced) UpdateSavedQteUnlockWithSuccess(id);
    for (const std::string& id : combosSucced) UpdateSavedCombosObtain(id);
}

// Adds one copy per listed id, so a reward of two identical cards lists the id twice. A reward
// without hours leaves the time stamp unchanged.
void PlayerProfilBackupManager::UpdateAllDataAfterRewards(int businessHourObtain,
                                                          const std::vector<std::string>& bonusCardUnlocked) {
    for (const std::string& id : bonusCardUnlocked) UpdateSavedBonusCard(id, 1);
    UpdateSavedBusinessHourObtain(businessHourObtain);
    if (businessHourObtain > 0) UpdateSavedBusinessHour_TimeLastUpdateInSeconds_Now();
}

// True only while the card's state is exactly 0. UpdateSavedItemCardObtain sets it to 1, so ask
// before UpdateAllDataModifyDuringMission is applied, or a first success no longer shows as one.
// Missing data gives false.
bool PlayerProfilBackupManager::IsItemCardFirstTimeWellPlayed(const std::string& itemCardID) const {
    if (!RequireProfil()) return false;
    if (!playerProfilBackup->itemCards) {
        JLog::Error(*this, "ItemCards from playerProfilBackup is null");
        return false;
    }
    std::shared_ptr<SavedData> entry = FindById(playerProfilBackup->itemCards, itemCardID);
    if (!entry) {
        JLog::Error(*this, "ItemCard " + itemCardID + " doesn't exist in the backup");
        return false;
    }
    return entry->state == 0;
}

// --- Tutorials and settings --------------------------------------------------------------------

void PlayerProfilBackupManager::UpdateSavedDataTutorialMap1(bool value) {
    if (RequireProfil()) playerProfilBackup->tutorialMap1IsDone = value;
}
void PlayerProfilBackupManager::UpdateSavedDataTutorialMap2(bool value) {
    if (RequireProfil()) playerProfilBackup->tutorialMap2IsDone = value;
}
void PlayerProfilBackupManager::UpdateSavedDataTutorialMap3(bool value) {
    if (RequireProfil()) playerProfilBackup->tutorialMap3IsDone = value;
}
void PlayerProfilBackupManager::UpdateSavedDataTutorialCollection(bool value) {
    if (RequireProfil()) playerProfilBackup->tutorialCollectionIsDone = value;
}
void PlayerProfilBackupManager::UpdateSavedDataTutorialAchievement(bool value) {
    if (RequireProfil()) playerProfilBackup->tutorialAchievementIsDone = value;
}

void PlayerProfilBackupManager::getTutorialsState(bool& tutoMap1, bool& tutoMap2, bool& tutoMap3,
                                                  bool& tutoCollection, bool& tutoAchievements) const {
    // The outputs are cleared before the profile check, so the caller gets defined values, all
    // false, even when there is no profile.
    tutoMap1 = tutoMap2 = tutoMap3 = tutoCollection = tutoAchievements = false;
    if (!RequireProfil()) return;
    tutoMap1 = playerProfilBackup->tutorialMap1IsDone;
    tutoMap2 = playerProfilBackup->tutorialMap2IsDone;
    tutoMap3 = playerProfilBackup->tutorialMap3IsDone;
    tutoCollection = playerProfilBackup->tutorialCollectionIsDone;
    tutoAchievements = playerProfilBackup->tutorialAchievementIsDone;
}

// Stores the value unchanged; no range is enforced here or in the getter.
void PlayerProfilBackupManager::UpdateSavedDataSettingsMusicVolume(float value) {
    if (RequireProfil()) playerProfilBackup->settings_musicVolume = value;
}
void PlayerProfilBackupManager::UpdateSavedDataSettingsFXVolume(float value) {
    if (RequireProfil()) playerProfilBackup->settings_fxVolume = value;
}
// 0.5 is only the answer for a missing profile; a stored volume, 0 included, is returned as it is.
// The effects volume works the same way with 0.75.
float PlayerProfilBackupManager::GetSavedDataSettingsMusicVolume() const {
    return RequireProfil() ? playerProfilBackup->settings_musicVolume : 0.5F;
}
float PlayerProfilBackupManager::GetSavedDataSettingsFXVolume() const {
    return RequireProfil() ? playerProfilBackup->settings_fxVolume : 0.75F;
}

// --- News ------------------------------------------------------------------------------------------

void PlayerProfilBackupManager::UpdateSavedNewsViewed(const std::string& newsID) {
    if (!RequireProfil()) return;
    List<std::string>& viewed = playerProfilBackup->newsViewed;
    // The search before the insertion keeps each id in the list once, in the order of first
    // viewing.
    if (std::find(viewed->begin(), viewed->end(), newsID) == viewed->end()) viewed->push_back(newsID);
}

List<std::string> PlayerProfilBackupManager::GetSavedNewsViewed() const {
    if (!RequireProfil()) return NewList<std::string>();
    return playerProfilBackup->newsViewed;
}

// Without a profile the list is empty, so the news counts as not viewed.
bool PlayerProfilBackupManager::IsNewsAlreadyViewed(const std::string& newsID) const {
    List<std::string> viewed = GetSavedNewsViewed();
    return std::find(viewed->begin(), viewed->end(), newsID) != viewed->end();
}

// --- Tournaments -----------------------------------------------------------------------------------------

void PlayerProfilBackupManager::UpdateSavedMissionsOnHoldForTournament(const std::string& tournamentID,
                                                                       const std::string& missionID) {
    if (!RequireProfil()) return;
    auto& holds = *playerProfilBackup->tournaments_missionOnHold;
    // Searches by hand instead of with FindById because the removal below needs the position in
    // the list, not just the entry.
    auto held = std::find_if(holds.begin(), holds.end(), [&](const std::shared_ptr<SavedStringData>& entry) {
        return entry && entry->id == tournamentID;
    });
    if (!missionID.empty()) {
        if (held != holds.end()) {
            JLog::Error(*this, "TournamentID " + tournamentID + " already have a entry with missionID " +
                                   (*held)->state);
            return;
        }
        holds.push_back(std::make_shared<SavedStringData>(tournamentID, missionID));
        return;
    }
    if (held == holds.end()) {
        JLog::Warning(*this, "TournamentID " + tournamentID + " doesn't exist but you try to delete it");
        return;
    }
    holds.erase(held);
}

void PlayerProfilBackupManager::RemoveSavedMissionsOnHoldForTournament(const std::string& tournamentID) {
    UpdateSavedMissionsOnHoldForTournament(tournamentID, "");
}

// An empty string means that nothing is held, and it also covers a missing profile or an empty
// tournament id. It cannot be confused with a real hold, since adding one requires a non-empty
// mission id.
std::string PlayerProfilBackupManager::GetSavedMissionIDOnHoldForTournament(const std::string& tournamentID) const {
    if (!RequireProfil()) return "";
    if (tournamentID.empty()) {
        JLog::Error(*this, "TournamentID is empty");
        return "";
    }
    std::shared_ptr<SavedStringData> held = FindById(playerProfilBackup->tournaments_missionOnHold, tournamentID);
    if (!held) {
        JLog::Warning(*this, "TournamentID " + tournamentID + " doesn't exist in tournaments_missionOnHold");
        return "";
    }
    return held->state;
}

bool PlayerProfilBackupManager::IsTournamentHasASavedMission(const std::string& tournamentID) const {
    return !GetSavedMissionIDOnHoldForTournament(tournamentID).empty();
}

// Updates the mark or creates it if there is none, so it also serves to register a tournament with
// false before its rewards are claimed.
void PlayerProfilBackupManager::UpdateSavedRewardsClaimedForTournament(const std::string& tournamentID,
                                                                       bool rewardsClaimed) {
    if (!RequireProfil()) return;
    std::shared_ptr<SavedBoolData> mark = FindById(playerProfilBackup->tournaments_rewardsClaimed, tournamentID);
    if (mark) {
        mark->state = rewardsClaimed;
    } else {
        playerProfilBackup->tournaments_rewardsClaimed->push_back(
            std::make_shared<SavedBoolData>(tournamentID, rewardsClaimed));
    }
}

// Answers true whenever the state is unknown: no profile, an empty id or no mark. Rewards
// therefore show as unclaimed only after UpdateSavedRewardsClaimedForTournament has stored false
// for that tournament.
bool PlayerProfilBackupManager::IsTournamentHasRewardsClaimed(const std::string& tournamentID) const {
    if (!RequireProfil()) return true;
    if (tournamentID.empty()) {
        JLog::Error(*this, "TournamentID is empty");
        return true;
    }
    std::shared_ptr<SavedBoolData> mark = FindById(playerProfilBackup->tournaments_rewardsClaimed, tournamentID);
    if (!mark) {
        JLog::Warning(*this, "TournamentID " + tournamentID + " doesn't exist in tournaments_rewardsClaimed");
        return true;
    }
    return mark->state;
}

}  // namespace jyr::managers
