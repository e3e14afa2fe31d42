#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/wire/records/mission/Game.h"
#include "core/managers/BaseManager.h"
#include "data/LocalClock.h"
#include "data/managers/SavedDataType.h"
#include "data/model/List.h"
#include "data/model/PlayerProfilBackup.h"

namespace jyr::model {
class Cards;
class Miscellaneous;
class Missions;
}  // namespace jyr::model

namespace jyr::managers {

class DataManager;

// Keeps the player's whole progress (`PlayerProfilBackup`) and is the only
// code that changes it. It builds the profile from the service's game record
// (or fresh) and converts it back into one for upload; it never uploads
// anything itself.
//
// Every operation that needs the profile checks for it first and, without
// one, logs "playerProfilBackup is empty" and answers its default. Lists
// handed out are the profile's own (a caller's change is a change of the
// profile) unless the operation builds a new one.
class PlayerProfilBackupManager : public BaseManager {
public:
    using Game = Assets::Scripts::Backend::Mission::Game;
    using GameMission = Assets::Scripts::Backend::Mission::Mission;
    using StringElement = Assets::Scripts::Backend::Mission::StringElement;
    using SavedList = model::List<std::shared_ptr<model::SavedData>>;
    using SavedMissionList = model::List<std::shared_ptr<model::SavedMission>>;
    using Elements = std::vector<std::shared_ptr<StringElement>>;
    using GameMissions = std::vector<std::shared_ptr<GameMission>>;

    PlayerProfilBackupManager();

    // --- Seams ----------------------------------------------------------------

    // The catalogue that a new profile is built from; without one set here,
    // the registry's DataManager.
    void SetDataManager(const DataManager* manager);
    // The local wall clock of the time stamps and dates; none reads the
    // engine runtime's clock (the system's when there is no runtime).
    void SetWallClock(eng::WallClock* clock) { wallClock = clock; }
    // The current date in seconds of the local clock, as the stamps store it.
    int GetCurrentDateInSeconds() const;

    // --- Life cycle -------------------------------------------------------------

    bool IsPlayerProfilBackupExist() const;
    // Replaces the profile: fresh (no game record, or one without business
    // hours), everything open (discovery), or read from the game record.
    void CreateProfilPlayer(const std::shared_ptr<Game>& game, bool isDiscovery);
    // Drops the profile, as at log-out.
    void ResetProfilBackup();
    // A new game record of the whole profile; null without profile.
    std::shared_ptr<Game> GetGameFromProfilPlayer() const;

    // --- The seven kinds ----------------------------------------------------------

    SavedList GetSavedDataByType(SavedDataType type) const;
    SavedList GetSavedDataByState(SavedDataType type, int state, bool equalAndSuperior) const;
    int GetStateOfSavedDataByID(const SavedList& list, const std::string& id) const;
    int GetCollectionItemSavedState(const std::string& id, SavedDataType type) const;
    void UpdateSavedData(const SavedList& list, const std::string& id, int value, const std::string& nameType,
                         OperationType operation);

    SavedList GetSavedItemCards(int state, bool equalAndSuperior) const;
    // Virtual, as are the business-hour operations the mission rules call: a
    // test puts a recording profile into the registry in their place.
    virtual SavedList GetSavedBonusCards(int state, bool equalAndSuperior) const;
    SavedList GetSavedCombos(int state, bool equalAndSuperior) const;
    SavedList GetSavedQtes(int state, bool equalAndSuperior) const;
    SavedList GetSavedAchievements(int state, bool equalAndSuperior) const;
    SavedList GetSavedVisualElements(int state, bool equalAndSuperior) const;
    SavedList GetUnlockedBonusCards() const;
    SavedList GetSavedQtesSucceeded() const;
    SavedList GetViewedVideo() const;

    void UpdateSavedItemCardObtain(const std::string& itemCardID);
    void UpdateSavedCombosObtain(const std::string& comboID);
    void UpdateSavedVideoSeen(const std::string& videoID);
    void UpdateSavedQteUnlockWithSuccess(const std::string& qteID);
    // A quiz result is never downgraded: only a quiz never answered becomes 0.
    void UpdateSavedQteUnlockWithFailure(const std::string& qteID);
    void UpdateQte(const std::string& qteID, bool wasCorrect);
    void UpdateSavedAchievement(const std::string& achievementID, int value);
    void UpdateSavedAchievementClaimed(const std::string& achievementID);
    void UpdateSavedVisualElementUnlocked(const std::string& visualElementID);
    void UpdateSavedVisualElementPopped(const std::string& visualElementID);
    // A card never obtained (-1) becomes 1 when given a copy and 0 otherwise;
    // an owned count moves by the value.
    void UpdateSavedBonusCard(const std::string& bonusCardID, int value);
    void UpdateSavedBonusCardUsed(const std::string& bonusCardID);
    void UpdateSavedBonusCardObtain(const std::string& bonusCardID);

    // --- Business hours and daily reward --------------------------------------------

    virtual int GetSavedBusinessHour();
    virtual void UpdateSavedBusinessHour(int value, OperationType operationType);
    void UpdateSavedBusinessHourUsed(int value);
    virtual void UpdateSavedBusinessHourObtain(int value);
    void UpdateSavedBusinessHour_TimeLastUpdateInSeconds(int valueInSeconds);
    virtual void UpdateSavedBusinessHour_TimeLastUpdateInSeconds_Now();
    virtual int GetSavedBusinessHour_TimeLastUpdateInSeconds() const;

    void UpdateSavedDailyReward_DayNumber(int value);
    int GetSavedDailyReward_DayNumber() const;
    void UpdateSavedDailyReward_TimeLastUpdateInSeconds(int valueInSeconds);
    void UpdateSavedDailyReward_TimeLastUpdateInSeconds_Now();
    int GetSavedDailyReward_TimeLastUpdateInSeconds() const;

    // --- Missions -------------------------------------------------------------------

    // Null when the mission has no saved entry; a blank entry without profile.
    std::shared_ptr<model::SavedMission> GetSavedMission(const std::string& id) const;
    SavedMissionList GetAllSavedMissions() const;
    // Authorised missions never played, in profile order.
    std::vector<std::string> GetNewMissions() const;
    void AuthorizeMission(const std::string& missionID);
    void UpdateSavedMission(const std::string& missionID, bool win, int score, int nbReward);
    void UpdateSavedMission_Score(const std::string& missionID, int score);

    // --- Mission outcome --------------------------------------------------------------

    void UpdateAllDataModifyDuringMission_BusinessHourUsed(int businessHourUsed);
    void UpdateAllDataModifyDuringMission(const std::string& missionID, bool isWin, int score, int nbReward,
                                          const std::vector<std::string>& itemCardsSucced,
                                          const std::vector<std::string>& bonusCardUsed,
                                          const std::vector<std::string>& bonusCardUnlocked,
                                          const std::vector<std::string>& elementsUnlocked,
                                          const std::vector<std::string>& qtesFailed,
                                          const std::vector<std::string>& qtesSucced,
                                          const std::vector<std::string>& combosSucced, int businessHourObtain);
    void UpdateAllDataModifyDuringFailedMission(const std::string& missionID, int score,
                                                const std::vector<std::string>& bonusCardUsed,
                                                const std::vector<std::string>& qtesFailed,
                                                const std::vector<std::string>& qtesSucced);
    void UpdateAllDataModifyDuringTournament(const std::vector<std::string>& bonusCardUsed,
                                             const std::vector<std::string>& qtesFailed,
                                             const std::vector<std::string>& qtesSucced,
                                             const std::vector<std::string>& combosSucced);
    void UpdateAllDataAfterRewards(int businessHourObtain, const std::vector<std::string>& bonusCardUnlocked);
    bool IsItemCardFirstTimeWellPlayed(const std::string& itemCardID) const;

    // --- Tutorials and settings ----------------------------------------------------------

    void UpdateSavedDataTutorialMap1(bool value);
    void UpdateSavedDataTutorialMap2(bool value);
    void UpdateSavedDataTutorialMap3(bool value);
    void UpdateSavedDataTutorialCollection(bool value);
    void UpdateSavedDataTutorialAchievement(bool value);
    // All five false without profile.
    void getTutorialsState(bool& tutoMap1, bool& tutoMap2, bool& tutoMap3, bool& tutoCollection,
                           bool& tutoAchievements) const;

    void UpdateSavedDataSettingsMusicVolume(float value);
    void UpdateSavedDataSettingsFXVolume(float value);
    float GetSavedDataSettingsMusicVolume() const;
    float GetSavedDataSettingsFXVolume() const;

    // --- News -------------------------------------------------------------------------------

    void UpdateSavedNewsViewed(const std::string& newsID);
    model::List<std::string> GetSavedNewsViewed() const;
    bool IsNewsAlreadyViewed(const std::string& newsID) const;

    // --- Tournaments ------------------------------------------------------------------------------

    // Holds the mission for the tournament; an empty mission id removes the hold.
    void UpdateSavedMissionsOnHoldForTournament(const std::string& tournamentID, const std::string& missionID);
    void RemoveSavedMissionsOnHoldForTournament(const std::string& tournamentID);
    std::string GetSavedMissionIDOnHoldForTournament(const std::string& tournamentID) const;
    bool IsTournamentHasASavedMission(const std::string& tournamentID) const;
    void UpdateSavedRewardsClaimedForTournament(const std::string& tournamentID, bool rewardsClaimed);
    bool IsTournamentHasRewardsClaimed(const std::string& tournamentID) const;

    // --- Reading the game record ---------------------------------------------------------------------

    bool IsEntryExistsWithMessage(const std::vector<std::pair<std::string, Elements>>& elementsByType,
                                  const std::string& keyName) const;
    model::SavedData TransformInSavedData(const Elements& elements, const std::string& id, int valInit) const;
    bool TransformInBool(const Elements& elements, const std::string& id, bool valInit) const;
    float TransformInFloat(const Elements& elements, const std::string& id, int valInit, int divideBy) const;
    model::SavedMission TransformInSavedMission(const GameMissions& missions, const std::string& id,
                                                int valInit) const;
    model::SavedData TransformInSavedData(const std::shared_ptr<StringElement>& element, int valInit) const;
    model::SavedStringData TransformInSavedStringData(const std::shared_ptr<StringElement>& element) const;
    model::SavedBoolData TransformInSavedBoolData(const std::shared_ptr<StringElement>& element,
                                                  bool valInit) const;

    // --- Writing the game record ------------------------------------------------------------------------

    std::shared_ptr<GameMission> TransformInMission(const model::SavedMission& savedMission) const;
    std::shared_ptr<StringElement> TransformInElement(const model::SavedData& savedData,
                                                      const std::string& type) const;
    std::shared_ptr<StringElement> TransformInElement(bool value, const std::string& ID,
                                                      const std::string& type) const;
    std::shared_ptr<StringElement> TransformInElement(float value, const std::string& ID, const std::string& type,
                                                      int modificator) const;
    std::shared_ptr<StringElement> TransformInElement(const model::SavedStringData& savedStringData,
                                                      const std::string& type) const;
    std::shared_ptr<StringElement> TransformInElement(const model::SavedBoolData& savedBoolData,
                                                      const std::string& type) const;

private:
    // Logs the missing-profile error and answers false when there is no profile.
    bool RequireProfil() const;
    std::shared_ptr<model::SavedMission> FindSavedMission(const std::string& id) const;
    void BuildNewProfil(bool isDiscovery, const model::Cards& cards, const model::Miscellaneous& misc,
                        const model::Missions& missions);
    void ReadGameRecord(const Game& game, const model::Cards& cards, const model::Miscellaneous& misc,
                        const model::Missions& missions);

    std::shared_ptr<model::PlayerProfilBackup> playerProfilBackup;
    // Not named after the registry accessor it stands in for, so that the two never clash.
    const DataManager* catalogue = nullptr;
    const DataManager* Catalogue() const { return catalogue ? catalogue : dataManager(); }
    eng::WallClock* wallClock = nullptr;
};

}  // namespace jyr::managers
