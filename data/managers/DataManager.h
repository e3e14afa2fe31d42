#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/managers/BaseManager.h"
#include "data/LocalClock.h"
#include "data/managers/MissionData.h"
#include "data/model/Cards.h"
#include "data/model/LocalizableContentContainer.h"
#include "data/model/Map.h"
#include "data/model/Miscellaneous.h"
#include "data/model/Mission.h"
#include "data/model/Missions.h"
#include "data/model/UIMenu.h"

namespace jyr::managers {

// Holds every parsed data file and localisation table for the run. Setters
// parse downloaded bytes; queries log a fixed message and answer an empty
// value (null, an empty list, "" or a default) when their data is missing.
//
// Queries that always build a new list return it by value. The others return
// a shared List: the record's own list, or a fresh one when it may be null or
// must be told apart from the record's. NOTE: keep such a result in a
// variable before iterating it; `for (x : *GetItemCards())` would walk a list
// that is already freed when the query built it.
class DataManager : public BaseManager {
public:
    using Bytes = std::span<const std::uint8_t>;
    template <class T>
    using List = model::List<T>;

    DataManager();

    // --- Seams to other subsystems and the device ---------------------------

    // The local "now" of the release-date filters; an empty clock restores the system's.
    void SetLocalClock(utils::LocalClock clock);
    // Called at log-out to drop the player's profile (the profile manager's reset).
    void SetProfilBackupReset(std::function<void()> reset);

    // --- Setters: true when the file parsed; the field is replaced either way -

    bool SetData_UIMenu(Bytes bytes);
    bool SetData_LocUIMenu(Bytes bytes);
    bool SetData_Cards(Bytes bytes);
    bool SetData_LocCards(Bytes bytes);
    bool SetData_Map(Bytes bytes);
    bool SetData_LocMap(Bytes bytes);
    bool SetData_Misc(Bytes bytes);
    bool SetData_LocMisc(Bytes bytes);
    bool SetData_LocUIGame(Bytes bytes);
    bool SetData_Missions(Bytes bytes);

    // Parses a mission file and its localisation file and keeps both under the
    // id; false, storing nothing, when either fails. An id already present
    // keeps its first copy.
    bool AddMission(const std::string& missionId, Bytes missionBytes, Bytes locBytes);

    // --- Plain getters ------------------------------------------------------

    std::shared_ptr<model::Cards> GetCards() const;
    std::shared_ptr<model::LocalizableContentContainer> GetCardsLoc() const;
    std::shared_ptr<model::Map> GetMap() const;
    std::shared_ptr<model::LocalizableContentContainer> GetMapLoc() const;
    std::shared_ptr<model::Miscellaneous> GetMisc() const;
    std::shared_ptr<model::LocalizableContentContainer> GetMiscLoc() const;
    std::shared_ptr<model::UIMenu> GetUIMenu() const;
    std::shared_ptr<model::LocalizableContentContainer> GetUIMenuLoc() const;
    std::shared_ptr<model::LocalizableContentContainer> GetUIGameLoc() const;
    std::shared_ptr<model::Missions> GetMissions() const;

    MissionData GetMissionData(const std::string& missionId) const;
    std::shared_ptr<model::Mission> GetMission(const std::string& missionId) const;
    std::shared_ptr<model::LocalizableContentContainer> GetMissionLoc(const std::string& missionId) const;

    // --- Queries --------------------------------------------------------------

    // Fresh lists of the cards released at or before now, in file order.
    List<std::shared_ptr<model::ItemCard>> GetItemCards() const;
    List<std::shared_ptr<model::BonusCard>> GetBonusCards() const;
    // The catalogue's combo list itself, whatever the release dates.
    List<std::shared_ptr<model::Combo>> GetCombos() const;

    List<std::string> GetOrdonnedMissionIDs() const;
    List<std::string> GetOtherMissionIDs() const;
    // A fresh list: the ordered ids, then the other ids.
    std::vector<std::string> GetAllMissionIDs() const;
    // The ordered mission after the given one; the first one for ""; "" after the last.
    std::string GetNextOrdonnedMission(const std::string& missionId) const;

    List<std::shared_ptr<model::Qte>> GetAllQtes() const;
    List<std::shared_ptr<model::MediaVideo>> GetAllVideos() const;
    std::shared_ptr<model::MediaVideo> GetVideo(const std::string& videoId) const;
    // Always five lists, days 1 to 5; an absent day is a new empty list.
    std::vector<List<std::shared_ptr<model::Reward>>> GetRewardsDay() const;

    List<std::string> GetTimeToWaitForBusinessHourSteps() const;
    std::vector<int> GetTimeToWaitForBusinessHourSteps_Seconds() const;
    int GetTimeToWaitForBusinessHourSteps_Number() const;

    std::shared_ptr<model::Reward> GetTournamentReward(const std::string& rewardId) const;

    List<std::shared_ptr<model::CountryList>> GetCountriesList() const;
    List<std::shared_ptr<model::LoadingTip>> GetLoadingTips() const;
    float GetDisplayTimePerCharacter() const;

    // The pickers of every location, location by location.
    std::vector<std::shared_ptr<model::Picker>> GetAllPickers() const;
    List<std::shared_ptr<model::Diorama>> GetAllDioramas() const;
    std::shared_ptr<model::Diorama> GetDioramaFromId(const std::string& dioramaId) const;
    std::shared_ptr<model::SerializableDictionary<std::string>> GetBuildingToDiorama() const;
    std::string GetDioramaFromBuilding(const std::string& buildingId) const;

    // Bare-text lookups: the table's text ("" when missing), "ERROR" when the table is not loaded.
    template <model::LocEnum E>
    std::string GeCardsLoc_Value(const std::string& objectId, E key) const {
        return LocValue(GetCardsLoc(), objectId, key);
    }
    template <model::LocEnum E>
    std::string GeMiscLoc_Value(const std::string& objectId, E key) const {
        return LocValue(GetMiscLoc(), objectId, key);
    }
    template <model::LocEnum E>
    std::string GeMUIMenuLoc_Value(const std::string& objectId, E key) const {
        return LocValue(GetUIMenuLoc(), objectId, key);
    }
    // The mission id stands for the object id when that is "".
    template <model::LocEnum E>
    std::string GetMissionLoc_Value(const std::string& missionId, E key, const std::string& objectId) const {
        return LocValue(GetMissionLoc(missionId), objectId.empty() ? missionId : objectId, key);
    }

    // --- Life cycle -----------------------------------------------------------

    // Empties the per-mission data.
    void InitData();
    // Empties the per-mission data; at log-out also drops the map, cards and
    // misc tables and the player's profile.
    void ResetLocAndProfileValues(bool logOut);

private:
    template <model::LocEnum E>
    static std::string LocValue(const std::shared_ptr<model::LocalizableContentContainer>& container,
                                const std::string& objectId, E key) {
        if (!container) return "ERROR";
        return container->GetLocationValue(objectId, key);
    }

    // Keeps the parse result in the field, null included.
    template <class T>
    static bool Store(std::shared_ptr<T>& field, Bytes bytes);

    std::unordered_map<std::string, MissionData> missionDataByMissionID;
    std::shared_ptr<model::Map> map;
    std::shared_ptr<model::Cards> cards;
    std::shared_ptr<model::Miscellaneous> misc;
    std::shared_ptr<model::UIMenu> uiMenu;
    std::shared_ptr<model::Missions> missions;
    std::shared_ptr<model::LocalizableContentContainer> mapLoc;
    std::shared_ptr<model::LocalizableContentContainer> cardsLoc;
    std::shared_ptr<model::LocalizableContentContainer> miscLoc;
    std::shared_ptr<model::LocalizableContentContainer> uiMenuLoc;
    std::shared_ptr<model::LocalizableContentContainer> uiGameLoc;

    utils::LocalClock localNow;
    std::function<void()> resetProfilBackup;
};

}  // namespace jyr::managers
