/*
 * Parses downloaded bytes into shared records and answers lookups on them, logging an error where
 * an expected record or entry is absent. Each setter fills one field, the getters hand out shared
 * pointers to those fields, and the queries start from a getter and test its result before reading
 * further. Missions are kept apart, in a map by id that holds the mission with its texts. Results
 * depend on load order only in that a query made before its file arrives gets an empty answer. A
 * reset clears the missions, and a log-out drops some text tables too.
 */
#include "data/managers/DataManager.h"

#include <algorithm>

#include "core/log/JLog.h"
#include "data/xml/XMLLoader.h"
#include "mission/MissionGameManager.h"

namespace jyr::managers {

using utils::JLog;
using utils::XMLLoader;
using namespace jyr::model;

namespace {

// A fresh list of the cards whose release date is not after now.
template <class T>
List<std::shared_ptr<T>> Released(const List<std::shared_ptr<T>>& cards, DateTime now) {
    // A null input stays null, so a caller can tell an absent list from one whose cards are all
    // unreleased, which comes back empty.
    if (!cards) return nullptr;
    auto released = NewList<std::shared_ptr<T>>();
    for (const std::shared_ptr<T>& card : *cards) {
        // The bound is inclusive: a card dated exactly now is kept. Null entries are dropped, so
        // the result holds only usable pointers, which are shared with the catalogue rather than
        // copied cards.
        if (card && card->releaseDate <= now) released->push_back(card);
    }
    return released;
}

// Seconds of a step written exactly "HH:mm:ss" (24-hour); false for anything else.
bool StepSeconds(const std::string& step, int& seconds) {
    // The length test comes first, so the fixed positions read below are within the string.
    // "1:30:00" has seven characters and is refused here.
    if (step.size() != 8 || step[2] != ':' || step[5] != ':') return false;
    auto twoDigits = [&](std::size_t at, int& value) {
        char tens = step[at];
        char units = step[at + 1];
        if (tens < '0' || tens > '9' || units < '0' || units > '9') return false;
        value = (tens - '0') * 10 + (units - '0');
        return true;
    };
    int hours = 0, minutes = 0, secs = 0;
    if (!twoDigits(0, hours) || !twoDigits(3, minutes) || !twoDigits(6, secs)) return false;
    if (hours > 23 || minutes > 59 || secs > 59) return false;
    // "01:30:15" gives 3600 + 1800 + 15 = 5415. The output is written only on this path, so after
    // a refusal the caller's value is unchanged.
    seconds = hours * 3600 + minutes * 60 + secs;
    return true;
}

// Stands in for a business-hour step that cannot be read: 300 seconds, the same as "00:05:00".
constexpr int DEFAULT_STEP_SECONDS = 300;
// Used only while no UIMenu record is loaded. A loaded record's own value is returned as it is,
// even when it is zero.
constexpr float DEFAULT_DISPLAY_TIME_PER_CHARACTER = 0.06F;

}  // namespace

// The clock is set from the start because the card queries call it without testing it, and calling
// an empty std::function throws.
DataManager::DataManager() : localNow(utils::SystemLocalNow) {}

// An empty clock is swapped for the system one rather than stored, which keeps localNow callable
// at any time.
void DataManager::SetLocalClock(utils::LocalClock clock) {
    localNow = clock ? std::move(clock) : utils::LocalClock(utils::SystemLocalNow);
}

// An empty function is accepted here, since the log-out path tests it before the call.
void DataManager::SetProfilBackupReset(std::function<void()> reset) { resetProfilBackup = std::move(reset); }

// --- Setters -----------------------------------------------------------------

template <class T>
bool DataManager::Store(std::shared_ptr<T>& field, Bytes bytes) {
    // The field is overwritten before the result is tested, so a failed parse also discards the
    // record loaded earlier. Code that still holds the old shared pointer keeps the old record
    // alive.
    field = XMLLoader::LoadDatas<T>(bytes);
    return field != nullptr;
}

// In this group the record type to parse is deduced from the field passed to Store. Changing a
// field's declared type therefore changes how its bytes are read.
bool DataManager::SetData_UIMenu(Bytes bytes) { return Store(uiMenu, bytes); }
bool DataManager::SetData_LocUIMenu(Bytes bytes) { return Store(uiMenuLoc, bytes); }
bool DataManager::SetData_Cards(Bytes bytes) { return Store(cards, bytes); }
bool DataManager::SetData_LocCards(Bytes bytes) { return Store(cardsLoc, bytes); }
bool DataManager::SetData_Map(Bytes bytes) { return Store(map, bytes); }
bool DataManager::SetData_LocMap(Bytes bytes) { return Store(mapLoc, bytes); }
bool DataManager::SetData_Misc(Bytes bytes) { return Store(misc, bytes); }
bool DataManager::SetData_LocMisc(Bytes bytes) { return Store(miscLoc, bytes); }
bool DataManager::SetData_LocUIGame(Bytes bytes) { return Store(uiGameLoc, bytes); }
bool DataManager::SetData_Missions(Bytes bytes) { return Store(missions, bytes); }

// Both files are parsed before the id is looked up. A repeated id with unreadable bytes thus
// returns false, while one with readable bytes logs an error and returns true, leaving the stored
// copy as it was.
bool DataManager::AddMission(const std::string& missionId, Bytes missionBytes, Bytes locBytes) {
    std::shared_ptr<Mission> mission = XMLLoader::LoadDatas<Mission>(missionBytes);
    std::shared_ptr<LocalizableContentContainer> loc = XMLLoader::LoadDatas<LocalizableContentContainer>(locBytes);
    if (!mission || !loc) return false;
    if (missionDataByMissionID.count(missionId) != 0) {
        JLog::Error(*this, "You try to add an existing mission");
        return true;
    }
    // Both pointers are known to be non-null at this point, so a stored mission has its record and
    // its text table together.
    missionDataByMissionID.emplace(missionId, MissionData{std::move(mission), std::move(loc)});
    return true;
}

// --- Plain getters -----------------------------------------------------------

namespace {

// Logs when the field is null but still returns it, so callers must test the result. The pointer
// is returned by value: a caller's copy keeps the record alive even if a setter or a reset
// replaces the field meanwhile.
template <class T, class Sender>
std::shared_ptr<T> Checked(const std::shared_ptr<T>& field, const Sender& sender, const char* error) {
    if (!field) JLog::Error(sender, error);
    return field;
}

}  // namespace

std::shared_ptr<Cards> DataManager::GetCards() const { return Checked(cards, *this, "GetCards - Cards is empty"); }
std::shared_ptr<LocalizableContentContainer> DataManager::GetCardsLoc() const {
    return Checked(cardsLoc, *this, "LocCards is empty");
}
std::shared_ptr<Map> DataManager::GetMap() const { return Checked(map, *this, "Map is empty"); }
std::shared_ptr<LocalizableContentContainer> DataManager::GetMapLoc() const {
    return Checked(mapLoc, *this, "LocMap is empty");
}
std::shared_ptr<Miscellaneous> DataManager::GetMisc() const {
    return Checked(misc, *this, "GetMisc - Misc is empty");
}
std::shared_ptr<LocalizableContentContainer> DataManager::GetMiscLoc() const {
    return Checked(miscLoc, *this, "miscLoc is empty");
}
std::shared_ptr<UIMenu> DataManager::GetUIMenu() const {
    return Checked(uiMenu, *this, "GetUIMenu - UIMenu is empty");
}
std::shared_ptr<LocalizableContentContainer> DataManager::GetUIMenuLoc() const {
    return Checked(uiMenuLoc, *this, "uiMenuLoc is empty");
}
std::shared_ptr<LocalizableContentContainer> DataManager::GetUIGameLoc() const {
    return Checked(uiGameLoc, *this, "uiGameLoc is empty");
}
std::shared_ptr<Missions> DataManager::GetMissions() const {
    return Checked(missions, *this, "GetMissions - Missions is empty");
}

// An unknown id gives a MissionData whose pointers are both null. The two functions below build on
// this, so for such an id they log twice: first that the mission doesn't exist, then that it is
// empty.
MissionData DataManager::GetMissionData(const std::string& missionId) const {
    auto it = missionDataByMissionID.find(missionId);
    if (it == missionDataByMissionID.end()) {
        JLog::Error(*this, "Mission " + missionId + " doesn't exist");
        return {};
    }
    return it->second;
}

std::shared_ptr<Mission> DataManager::GetMission(const std::string& missionId) const {
    std::shared_ptr<Mission> mission = GetMissionData(missionId).mission;
    if (!mission) JLog::Error(*this, "Mission " + missionId + " is empty");
    return mission;
}

std::shared_ptr<LocalizableContentContainer> DataManager::GetMissionLoc(const std::string& missionId) const {
    std::shared_ptr<LocalizableContentContainer> loc = GetMissionData(missionId).loc_mission;
    if (!loc) JLog::Error(*this, "LocMission for mission " + missionId + " is empty");
    return loc;
}

// --- Cards -------------------------------------------------------------------

List<std::shared_ptr<ItemCard>> DataManager::GetItemCards() const {
    std::shared_ptr<Cards> catalogue = GetCards();
    // The clock is read once per query and that single instant is used for the whole list. Since
    // nothing is cached, a card shows up in the first query made after its release date, without
    // reloading the file.
    return catalogue ? Released(catalogue->itemCards, localNow()) : nullptr;
}

List<std::shared_ptr<BonusCard>> DataManager::GetBonusCards() const {
    std::shared_ptr<Cards> catalogue = GetCards();
    return catalogue ? Released(catalogue->bonusCards, localNow()) : nullptr;
}

// Null when the catalogue is not loaded or has no combo list. Otherwise the list is the
// catalogue's own, so a change made through it is seen by later callers.
List<std::shared_ptr<Combo>> DataManager::GetCombos() const {
    std::shared_ptr<Cards> catalogue = GetCards();
    return catalogue ? catalogue->combos : nullptr;
}

// Returns the first reward with the id. A missing catalogue is logged by GetCards, and a missing
// list and an unknown id each have their own message here.
std::shared_ptr<Reward> DataManager::GetTournamentReward(const std::string& rewardId) const {
    std::shared_ptr<Cards> catalogue = GetCards();
    if (!catalogue) return nullptr;
    if (!catalogue->tournamentRewards) {
        JLog::Error(*this, "TournamentRewards is empty");
        return nullptr;
    }
    for (const std::shared_ptr<Reward>& reward : *catalogue->tournamentRewards) {
        if (reward && reward->id == rewardId) return reward;
    }
    JLog::Error(*this, "There is no reward with id " + rewardId + " in TournamentRewards");
    return nullptr;
}

// --- Missions ----------------------------------------------------------------

List<std::string> DataManager::GetOrdonnedMissionIDs() const {
    std::shared_ptr<Missions> list = GetMissions();
    // A missing record, a missing list and an empty list are treated alike. The result is never
    // null, and GetAllMissionIDs and GetNextOrdonnedMission dereference it without a test.
    if (!list || !list->ordonnedMissions || list->ordonnedMissions->empty()) {
        JLog::Error(*this, "OrdonnedMissions is empty");
        return NewList<std::string>();
    }
    return list->ordonnedMissions;
}

List<std::string> DataManager::GetOtherMissionIDs() const {
    std::shared_ptr<Missions> list = GetMissions();
    if (!list || !list->otherMissions || list->otherMissions->empty()) {
        JLog::Error(*this, "OtherMissions is empty");
        return NewList<std::string>();
    }
    return list->otherMissions;
}

// Ids are joined without removing duplicates, so one present in both lists appears twice. The
// source lists are copied and stay unchanged.
std::vector<std::string> DataManager::GetAllMissionIDs() const {
    List<std::string> ordered = GetOrdonnedMissionIDs();
    List<std::string> others = GetOtherMissionIDs();
    std::vector<std::string> all(ordered->begin(), ordered->end());
    all.insert(all.end(), others->begin(), others->end());
    return all;
}

std::string DataManager::GetNextOrdonnedMission(const std::string& missionId) const {
    // The ids are copied while the temporary pointer is alive. A reference would dangle when the
    // list was freshly made for the empty case.
    const std::vector<std::string> ordered = *GetOrdonnedMissionIDs();
    if (ordered.empty()) return "";
    if (missionId.empty()) return ordered.front();
    // With the list A, B, C: "" gives A, "A" gives B, "C" gives "" with an info line, and an id
    // not in the list gives "" with an error. A caller cannot tell the last two apart by the
    // result.
    auto it = std::find(ordered.begin(), ordered.end(), missionId);
    if (it == ordered.end()) {
        JLog::Error(*this, "Mission " + missionId + " is not in the ordonned missions list");
        return "";
    }
    if (it + 1 == ordered.end()) {
        JLog::Info(*this, "Mission " + missionId + " is the last of the ordonned missions list");
        return "";
    }
    return *(it + 1);
}

// --- Misc --------------------------------------------------------------------

List<std::shared_ptr<Qte>> DataManager::GetAllQtes() const {
    // NOTE: callers are meant to ask only once "Misc" is in; before that the
    // answer is an empty list rather than a read through a missing record.
    std::shared_ptr<Miscellaneous> data = GetMisc();
    if (!data) return NewList<std::shared_ptr<Qte>>();
    return data->qtes;
}

List<std::shared_ptr<MediaVideo>> DataManager::GetAllVideos() const {
    std::shared_ptr<Miscellaneous> data = GetMisc();
    if (!data) return NewList<std::shared_ptr<MediaVideo>>();
    return data->mediaVideos;
}

std::shared_ptr<MediaVideo> DataManager::GetVideo(const std::string& videoId) const {
    std::shared_ptr<Miscellaneous> data = GetMisc();
    if (!data) return nullptr;
    // A record without a video list goes on to the same error as an id that matches nothing.
    if (data->mediaVideos) {
        for (const std::shared_ptr<MediaVideo>& video : *data->mediaVideos) {
            if (video && video->id == videoId) return video;
        }
    }
    JLog::Error(*this, "Video with id " + videoId + " doesn't exist in misc");
    return nullptr;
}

std::vector<List<std::shared_ptr<Reward>>> DataManager::GetRewardsDay() const {
    std::vector<List<std::shared_ptr<Reward>>> days;
    std::shared_ptr<Miscellaneous> data = GetMisc();
    // With no Misc record the result holds no lists at all, not five empty ones, so check the size
    // before indexing.
    if (!data) return days;
    // Pointers to the record's lists, in day order; they stay valid through the loop because data
    // holds the record.
    const List<std::shared_ptr<Reward>>* lists[] = {&data->rewardsDay1, &data->rewardsDay2, &data->rewardsDay3,
                                                    &data->rewardsDay4, &data->rewardsDay5};
    int day = 1;
    for (const List<std::shared_ptr<Reward>>* list : lists) {
        if (*list) {
            days.push_back(*list);
        } else {
            JLog::Error(*this, "RewardDay list day" + std::to_string(day) + " is null");
            // A placeholder keeps the positions fixed: index 2 is day 3 even when day 2 is
            // missing. It is not written back into the record.
            days.push_back(NewList<std::shared_ptr<Reward>>());
        }
        ++day;
    }
    return days;
}

// Never null, which the two functions below rely on when they read its size directly.
List<std::string> DataManager::GetTimeToWaitForBusinessHourSteps() const {
    std::shared_ptr<Miscellaneous> data = GetMisc();
    if (!data) return NewList<std::string>();
    if (!data->timeToWaitForBusinessHourSteps) {
        JLog::Error(*this, "GetTimeToWaitForBusinessHourSteps - timeToWaitForBusinessHourSteps");
        return NewList<std::string>();
    }
    return data->timeToWaitForBusinessHourSteps;
}

std::vector<int> DataManager::GetTimeToWaitForBusinessHourSteps_Seconds() const {
    std::vector<int> seconds;
    List<std::string> steps = GetTimeToWaitForBusinessHourSteps();
    for (std::size_t i = 0; i < steps->size(); ++i) {
        int value = 0;
        if (!StepSeconds((*steps)[i], value)) {
            JLog::Error(*this, "In timeToWaitForBusinessHourSteps, step " + std::to_string(i) +
                                   " has not a good format");
            // A badly written step is replaced, not skipped, so result i still belongs to step i.
            // For example "00:10:00" followed by "5min" gives 600 and 300. The index in the
            // message counts from zero.
            value = DEFAULT_STEP_SECONDS;
        }
        seconds.push_back(value);
    }
    return seconds;
}

// Counts the raw steps, badly written ones included, so it agrees with the number of values in the
// seconds list.
int DataManager::GetTimeToWaitForBusinessHourSteps_Number() const {
    return static_cast<int>(GetTimeToWaitForBusinessHourSteps()->size());
}

// --- UIMenu ------------------------------------------------------------------

List<std::shared_ptr<CountryList>> DataManager::GetCountriesList() const {
    std::shared_ptr<UIMenu> data = GetUIMenu();
    // A loaded record without this list gives a new empty one silently; only a missing record is
    // logged, by GetUIMenu.
    if (!data || !data->countriesList) return NewList<std::shared_ptr<CountryList>>();
    return data->countriesList;
}

List<std::shared_ptr<LoadingTip>> DataManager::GetLoadingTips() const {
    std::shared_ptr<UIMenu> data = GetUIMenu();
    if (!data || !data->loadingTips) return NewList<std::shared_ptr<LoadingTip>>();
    return data->loadingTips;
}

float DataManager::GetDisplayTimePerCharacter() const {
    std::shared_ptr<UIMenu> data = GetUIMenu();
    return data ? data->displayTimePerCharacter : DEFAULT_DISPLAY_TIME_PER_CHARACTER;
}

// --- Map ---------------------------------------------------------------------

std::vector<std::shared_ptr<Picker>> DataManager::GetAllPickers() const {
    std::vector<std::shared_ptr<Picker>> pickers;
    if (!map) {
        JLog::Error(*this, "GetMap - Map is empty");
        return pickers;
    }
    if (!map->locations) return pickers;
    for (const std::shared_ptr<Location>& location : *map->locations) {
        // Locations that are null or have no pickers are passed over. Entries inside a picker list
        // are copied unchecked, so a null picker would reach the caller.
        if (location && location->pickers) {
            pickers.insert(pickers.end(), location->pickers->begin(), location->pickers->end());
        }
    }
    return pickers;
}

List<std::shared_ptr<Diorama>> DataManager::GetAllDioramas() const {
    std::shared_ptr<Map> data = GetMap();
    if (!data) return NewList<std::shared_ptr<Diorama>>();
    if (!data->dioramas) {
        JLog::Error(*this, "dioramas is empty");
        return NewList<std::shared_ptr<Diorama>>();
    }
    return data->dioramas;
}

// An unknown id returns null without a log line, unlike the video and reward lookups.
std::shared_ptr<Diorama> DataManager::GetDioramaFromId(const std::string& dioramaId) const {
    std::shared_ptr<Map> data = GetMap();
    if (!data || !data->dioramas) return nullptr;
    for (const std::shared_ptr<Diorama>& diorama : *data->dioramas) {
        if (diorama && diorama->id == dioramaId) return diorama;
    }
    return nullptr;
}

// Although the method is const, it can write to the shared Map record, since constness here covers
// the pointer and not the object behind it. The result is null only when no map is loaded.
std::shared_ptr<SerializableDictionary<std::string>> DataManager::GetBuildingToDiorama() const {
    std::shared_ptr<Map> data = GetMap();
    if (!data) return nullptr;
    // A map without the dictionary gets an empty one, kept in the map for later calls.
    if (!data->buildingToDiorama) data->buildingToDiorama = std::make_shared<SerializableDictionary<std::string>>();
    return data->buildingToDiorama;
}

std::string DataManager::GetDioramaFromBuilding(const std::string& buildingId) const {
    std::shared_ptr<SerializableDictionary<std::string>> dictionary = GetBuildingToDiorama();
    if (!dictionary) return "";
    // Find gives a pointer, null when the building has no entry. The local dictionary pointer
    // keeps the table alive until the id has been copied out.
    const std::string* dioramaId = dictionary->Find(buildingId);
    return dioramaId ? *dioramaId : "";
}

// --- Life cycle ----------------------------------------------------------------

void DataManager::InitData() { missionDataByMissionID.clear(); }

void DataManager::ResetLocAndProfileValues(bool logOut) {
    // A mission start still waiting for its upload is given up with the data it would be built from.
    if (MissionGameManager* game = missionGameManager()) game->AbandonStart();
    missionDataByMissionID.clear();
    // Without a log-out only the missions go, and the text tables and the profile stay.
    if (!logOut) return;
    // Once these three are dropped, their getters log and return null, and the bare-text lookups
    // on them answer "ERROR" until the tables are set again. The menu and game text tables and the
    // parsed records are kept.
    mapLoc.reset();
    cardsLoc.reset();
    miscLoc.reset();
    // Runs last, when the missions and the three tables are already gone, so the callback must not
    // count on them.
    if (resetProfilBackup) resetProfilBackup();
}

}  // namespace jyr::managers
