// Building the profile: fresh, for discovery, or from the service's game record.
#include <algorithm>

#include "core/log/JLog.h"
#include "core/utils/NumberText.h"
#include "data/managers/DataManager.h"
#include "data/managers/GameRecordKeys.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/utils/ProfilText.h"

namespace jyr::managers {

using utils::JLog;
using namespace jyr::model;
using namespace GameRecordKeys;

namespace {

using Elements = PlayerProfilBackupManager::Elements;
using ElementGroups = std::vector<std::pair<std::string, Elements>>;

constexpr int DISCOVERY_BUSINESS_HOURS = 9999;
constexpr int NEW_PROFIL_BUSINESS_HOURS = 50000;
constexpr int DISCOVERY_BONUS_CARD_COPIES = 99;
constexpr int DEFAULT_VOLUME_PERCENT = 50;

// Linear search over the few kinds of a record; null means the record holds no element of that
// kind. The pointer points into groups, so it stays usable only while that vector is left
// unchanged. ReadGameRecord therefore finishes grouping before its first call here.
const Elements* FindGroup(const ElementGroups& groups, const std::string& type) {
    for (const auto& [name, elements] : groups) {
        if (name == type) return &elements;
    }
    return nullptr;
}

// Null elements and elements without an id are skipped. When two elements share an id, the first
// in record order wins and the later one has no effect. Null means that no element has the id.
std::shared_ptr<PlayerProfilBackupManager::StringElement> FirstWithId(const Elements& elements,
                                                                      const std::string& id) {
    for (const auto& element : elements) {
        if (element && element->id && *element->id == id) return element;
    }
    return nullptr;
}

template <class T>
const std::vector<std::shared_ptr<T>>& Entries(const List<std::shared_ptr<T>>& list) {
    // The function returns a reference, so a null list needs an object that outlives the call. One
    // empty vector per element type serves for that and lets the loops below run zero times
    // without a null check of their own.
    static const std::vector<std::shared_ptr<T>> none;
    return list ? *list : none;
}

// The element itself must not be null, which callers check first; only a missing id is covered and
// becomes an empty string.
std::string IdOf(const std::shared_ptr<PlayerProfilBackupManager::StringElement>& element) {
    return element->id.value_or("");
}

}  // namespace

// Answers only whether the kind has a group and logs nothing; the warnings about absent kinds come
// from ReadGameRecord.
bool PlayerProfilBackupManager::IsEntryExistsWithMessage(const ElementGroups& elementsByType,
                                                         const std::string& keyName) const {
    return FindGroup(elementsByType, keyName) != nullptr;
}

// The result carries the requested id whatever happens, so the profile still gets an entry for it.
// With valInit -1, a value of "3" gives state 3, while an unknown id or an unreadable value logs
// an error and gives -1.
SavedData PlayerProfilBackupManager::TransformInSavedData(const Elements& elements, const std::string& id,
                                                          int valInit) const {
    auto element = FirstWithId(elements, id);
    if (!element) {
        JLog::Error(*this, "Entry " + id + " doesn't exist");
        return SavedData(id, valInit);
    }
    std::optional<std::int32_t> state = utils::ParseInt32(element->value.value_or(""));
    if (!state) {
        JLog::Error(*this, "Failed to parse in int value for entry " + id);
        return SavedData(id, valInit);
    }
    return SavedData(id, *state);
}

bool PlayerProfilBackupManager::TransformInBool(const Elements& elements, const std::string& id,
                                                bool valInit) const {
    auto element = FirstWithId(elements, id);
    if (!element) {
        JLog::Error(*this, "Entry " + id + " doesn't exist");
        return valInit;
    }
    // ParseFlagText reads the text that FlagText produces on the writing side, so the two must
    // keep agreeing on the spelling.
    std::optional<bool> flag = utils::ParseFlagText(element->value.value_or(""));
    if (!flag) {
        JLog::Error(*this, "Failed to parse in bool value for entry " + id);
        return valInit;
    }
    return *flag;
}

// valInit is in the stored unit, not in the result's unit, because the default goes through the
// same division as a parsed value. With divideBy 100, a stored "80" gives 0.8, and a missing entry
// with valInit 50 gives 0.5.
float PlayerProfilBackupManager::TransformInFloat(const Elements& elements, const std::string& id, int valInit,
                                                  int divideBy) const {
    int value = valInit;
    auto element = FirstWithId(elements, id);
    if (!element) {
        JLog::Error(*this, "Entry " + id + " doesn't exist");
    } else if (std::optional<std::int32_t> parsed = utils::ParseInt32(element->value.value_or("")); parsed) {
        value = *parsed;
    } else {
        JLog::Error(*this, "Failed to parse in float value for entry " + id);
    }
    // NOTE: a zero divisor would turn every volume into infinity; the value then stands as it is.
    return divideBy != 0 ? static_cast<float>(value) / static_cast<float>(divideBy) : static_cast<float>(value);
}

// Copies score, authorisation, rewards, attempts and successes; the other fields keep what the
// SavedMission constructor gives them. The last parameter is ignored, so a mission absent from the
// record is returned just as that constructor leaves it, after an error is logged.
SavedMission PlayerProfilBackupManager::TransformInSavedMission(const GameMissions& missions, const std::string& id,
                                                                int /*valInit*/) const {
    SavedMission saved(id);
    auto found = std::find_if(missions.begin(), missions.end(), [&](const std::shared_ptr<GameMission>& mission) {
        return mission && mission->id && *mission->id == id;
    });
    if (found == missions.end()) {
        JLog::Error(*this, "Entry " + id + " doesn't exist");
        return saved;
    }
    const GameMission& mission = **found;
    saved.score = mission.score;
    // The service's `locked` carries true for an authorised mission.
    saved.state = mission.locked ? 1 : 0;
    saved.nbReward = mission.rewards;
    saved.nbLaunch = mission.attempts;
    saved.nbWin = mission.successes;
    return saved;
}

// Unlike the overload above, this one takes an element already at hand and uses the element's own
// id. A null element gives a default SavedData rather than a failure, so a caller that appends the
// result still appends an entry.
SavedData PlayerProfilBackupManager::TransformInSavedData(const std::shared_ptr<StringElement>& element,
                                                          int valInit) const {
    if (!element) {
        JLog::Error(*this, "Element is empty");
        return SavedData();
    }
    std::optional<std::int32_t> state = utils::ParseInt32(element->value.value_or(""));
    if (!state) JLog::Error(*this, "Failed to parse in int value for entry " + IdOf(element));
    // The id survives an unreadable value; only the state falls back to valInit.
    return SavedData(IdOf(element), state.value_or(valInit));
}

SavedStringData PlayerProfilBackupManager::TransformInSavedStringData(
    const std::shared_ptr<StringElement>& element) const {
    if (!element) {
        JLog::Error(*this, "Element is empty");
        return SavedStringData();
    }
    // The value is taken as text without parsing, so a missing one becomes an empty string and no
    // error is logged.
    return SavedStringData(IdOf(element), element->value.value_or(""));
}

// Same pattern for a flag: valInit replaces an unreadable value, while a null element gives a
// default SavedBoolData and ignores valInit.
SavedBoolData PlayerProfilBackupManager::TransformInSavedBoolData(const std::shared_ptr<StringElement>& element,
                                                                  bool valInit) const {
    if (!element) {
        JLog::Error(*this, "Element is empty");
        return SavedBoolData();
    }
    std::optional<bool> flag = utils::ParseFlagText(element->value.value_or(""));
    if (!flag) JLog::Error(*this, "Failed to parse in bool value for entry " + IdOf(element));
    return SavedBoolData(IdOf(element), flag.value_or(valInit));
}

// Everything that can stop the build is checked before the current profile is touched, so a failed
// call leaves the player's progress in memory as it was. isDiscovery counts only when there is no
// usable record: a record with business hours is read even if the flag is true.
void PlayerProfilBackupManager::CreateProfilPlayer(const std::shared_ptr<Game>& game, bool isDiscovery) {
    const DataManager* tables = Catalogue();
    if (!tables) {
        JLog::Error(*this, "CreateProfilPlayer - no game data to build the profile from");
        return;
    }
    // Each getter logs its own error; without the whole catalogue the previous profile stays.
    auto cards = tables->GetCards();
    auto misc = tables->GetMisc();
    auto missions = tables->GetMissions();
    if (!cards || !misc || !missions) return;

    // Both builders append to the lists of playerProfilBackup, so they need a new object here;
    // running them on the old profile would add a second entry for each item.
    playerProfilBackup = std::make_shared<PlayerProfilBackup>();
    if (!game || !game->business_hour) {
        BuildNewProfil(isDiscovery, *cards, *misc, *missions);
    } else {
        ReadGameRecord(*game, *cards, *misc, *missions);
    }
}

// The first parameter is the discovery flag. Each catalogue item gets one entry, because the rest
// of the profile code updates entries by id and expects them to be there. The ordinary start
// states equal the defaults that ReadGameRecord uses for absent entries, so a change to one
// belongs in the other too.
void PlayerProfilBackupManager::BuildNewProfil(bool d, const Cards& cards, const Miscellaneous& misc,
                                               const Missions& missions) {
    PlayerProfilBackup& profil = *playerProfilBackup;

    profil.businessHour = d ? DISCOVERY_BUSINESS_HOURS : NEW_PROFIL_BUSINESS_HOURS;
    // The business-hour stamp starts at the current date, whereas the daily-reward stamp below
    // starts at 0, with day number 1.
    profil.businessHour_TimeLastUpdateInSeconds = GetCurrentDateInSeconds();
    profil.dailyReward_DayNumber = 1;
    profil.dailyReward__TimeLastUpdateInSeconds = 0;

    for (const auto& card : Entries(cards.itemCards)) {
        if (!card) continue;
        // One item card feeds two lists under the same id: the card itself and its visual element.
        // An ordinary profile starts them at 0 and -1, discovery at 1 and 1.
        profil.itemCards->push_back(std::make_shared<SavedData>(card->id, d ? 1 : 0));
        profil.visualElements->push_back(std::make_shared<SavedData>(card->id, d ? 1 : -1));
    }
    for (const auto& card : Entries(cards.bonusCards)) {
        // -1 marks a card never obtained, which is different from an owned card whose count has
        // dropped to 0. Discovery starts with 99 copies instead.
        if (card) profil.bonusCards->push_back(std::make_shared<SavedData>(card->id, d ? DISCOVERY_BONUS_CARD_COPIES : -1));
    }
    for (const auto& combo : Entries(cards.combos)) {
        if (combo) profil.combos->push_back(std::make_shared<SavedData>(combo->id, d ? 1 : 0));
    }
    for (const auto& video : Entries(misc.mediaVideos)) {
        if (video) profil.videos->push_back(std::make_shared<SavedData>(video->id, d ? 1 : 0));
    }
    for (const auto& qte : Entries(misc.qtes)) {
        // -1 stands for a quiz never answered; 0 would already record a failed answer.
        if (qte) profil.qtes->push_back(std::make_shared<SavedData>(qte->id, d ? 1 : -1));
    }
    if (misc.achievements) {
        for (const auto& achievement : Entries(misc.achievements->achievementsList)) {
            // Achievements run the other way from the lists above: discovery gives -1, an ordinary
            // profile 0.
            if (achievement) profil.achievements->push_back(std::make_shared<SavedData>(achievement->id, d ? -1 : 0));
        }
    }
    // The entries follow the order of ordonnedMissions, and that profile order is what
    // GetNewMissions reports. All missions start at state 0 here, or at 1 for discovery.
    if (missions.ordonnedMissions) {
        for (const std::string& id : *missions.ordonnedMissions) {
            auto mission = std::make_shared<SavedMission>(id);
            mission->state = d ? 1 : 0;
            profil.missions->push_back(mission);
        }
    }
    profil.tutorialMap1IsDone = profil.tutorialMap2IsDone = profil.tutorialMap3IsDone = d;
    profil.tutorialCollectionIsDone = profil.tutorialAchievementIsDone = d;
}

// For cards, combos, videos, quizzes, achievements and missions the catalogue decides which
// entries exist, and the record only supplies their states. An element whose id is no longer in
// the catalogue is thus dropped, and a new catalogue item gets its default. News and tournaments
// have no catalogue here, so their entries come straight from the record. The profile must be
// newly made, since the lists are appended to.
void PlayerProfilBackupManager::ReadGameRecord(const Game& game, const Cards& cards, const Miscellaneous& misc,
                                               const Missions& missions) {
    PlayerProfilBackup& profil = *playerProfilBackup;

    // Group the elements by kind, keeping the order in which they come. An
    // element without a kind cannot feed any field and is left out.
    ElementGroups groups;
    if (game.elements) {
        for (const auto& element : *game.elements) {
            if (!element || !element->type) {
                JLog::Warning(*this, "An element of the game record has no type and is skipped");
                continue;
            }
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [&](const auto& entry) { return entry.first == *element->type; });
            if (group == groups.end()) {
                groups.emplace_back(*element->type, Elements{});
                // emplace_back may move the vector's storage and invalidate the iterator from the
                // search, so it is taken again from the end.
                group = std::prev(groups.end());
            }
            group->second.push_back(element);
        }
    }
    // A record without missions leaves this list empty; each catalogue mission then logs an error
    // and starts blank.
    GameMissions gameMissions;
    if (game.missions) gameMissions = *game.missions;

    // Unreadable hours become 0, not the starting amount of a new profile. The dereference relies
    // on CreateProfilPlayer, which calls this method only when business_hour is set.
    profil.businessHour = utils::ParseInt32(game.business_hour->value.value_or("")).value_or(0);
    // A time of 0 counts as no stamp and is replaced by the current date; another value is kept as
    // it is.
    profil.businessHour_TimeLastUpdateInSeconds = game.time != 0 ? game.time : GetCurrentDateInSeconds();

    // One element packs both numbers: its id is the day number and its value the time stamp, so id
    // "3" with value "500" gives day 3 and stamp 500. A group is created together with its first
    // element, so the error below means more than one. In that case, or with no such element, both
    // fields keep the values of the new profile.
    if (const Elements* daily = FindGroup(groups, TYPE_DAILY_REWARD)) {
        if (daily->size() == 1) {
            const auto& element = daily->front();
            profil.dailyReward_DayNumber = utils::ParseInt32(element->id.value_or("")).value_or(0);
            profil.dailyReward__TimeLastUpdateInSeconds = utils::ParseInt32(element->value.value_or("")).value_or(0);
        } else {
            JLog::Error(*this, "Elements of type dailyReward are empty or superior at 1");
        }
    }

    // NOTE: a kind the record does not hold at all still gets one entry per
    // catalogue item at its default state. An empty list there would make
    // every later reward of that kind miss its entry and be lost.
    auto warnIfAbsent = [&](const Elements* group, const char* type) {
        if (!group) {
            JLog::Warning(*this, std::string("The game record holds no element of type ") + type +
                                     "; its entries start at their default state");
        }
    };
    // Adds one entry per call, even for an unknown id. A missing kind takes the default silently,
    // as warnIfAbsent has reported it once; a missing id within a present kind logs its own error.
    // The returned pointer shares the entry in the list, so a change made through it changes the
    // profile.
    auto fill = [&](const List<std::shared_ptr<SavedData>>& into, const Elements* group, const std::string& id,
                    int defaultState) {
        SavedData saved = group ? TransformInSavedData(*group, id, defaultState) : SavedData(id, defaultState);
        into->push_back(std::make_shared<SavedData>(saved));
        return into->back();
    };

    // Both groups are looked up before the loop because each card needs its item state and its
    // visual state together.
    const Elements* items = FindGroup(groups, TYPE_ITEM_CARD);
    const Elements* visuals = FindGroup(groups, TYPE_ELEMENT);
    warnIfAbsent(items, TYPE_ITEM_CARD);
    warnIfAbsent(visuals, TYPE_ELEMENT);
    for (const auto& card : Entries(cards.itemCards)) {
        if (!card) continue;
        auto item = fill(profil.itemCards, items, card->id, 0);
        // If the record has the card at 1 but no visual element for it, fill gives -1 here and the
        // check below raises it to 0. A visual state of 0 or 1 from the record is left alone.
        auto visual = fill(profil.visualElements, visuals, card->id, -1);
        // A card won before its building was recorded still owes that building.
        if (item->state == 1 && visual->state == -1) visual->state = 0;
    }

    const Elements* bonus = FindGroup(groups, TYPE_BONUS_CARD);
    warnIfAbsent(bonus, TYPE_BONUS_CARD);
    for (const auto& card : Entries(cards.bonusCards)) {
        if (card) fill(profil.bonusCards, bonus, card->id, -1);
    }
    const Elements* combos = FindGroup(groups, TYPE_COMBO);
    warnIfAbsent(combos, TYPE_COMBO);
    for (const auto& combo : Entries(cards.combos)) {
        if (combo) fill(profil.combos, combos, combo->id, 0);
    }
    const Elements* videos = FindGroup(groups, TYPE_VIDEO);
    warnIfAbsent(videos, TYPE_VIDEO);
    for (const auto& video : Entries(misc.mediaVideos)) {
        if (video) fill(profil.videos, videos, video->id, 0);
    }
    const Elements* qtes = FindGroup(groups, TYPE_QTE);
    warnIfAbsent(qtes, TYPE_QTE);
    for (const auto& qte : Entries(misc.qtes)) {
        if (qte) fill(profil.qtes, qtes, qte->id, -1);
    }
    const Elements* achievements = FindGroup(groups, TYPE_ACHIEVEMENT);
    warnIfAbsent(achievements, TYPE_ACHIEVEMENT);
    if (misc.achievements) {
        for (const auto& achievement : Entries(misc.achievements->achievementsList)) {
            if (achievement) fill(profil.achievements, achievements, achievement->id, 0);
        }
    }

    // Without this group the flags keep the values of the new profile. With it, a flag that is
    // missing or unreadable becomes false and is logged.
    if (const Elements* flags = FindGroup(groups, TYPE_MISC)) {
        profil.tutorialMap1IsDone = TransformInBool(*flags, ID_TUTO_MENU_1, false);
        profil.tutorialMap2IsDone = TransformInBool(*flags, ID_TUTO_MENU_2, false);
        profil.tutorialMap3IsDone = TransformInBool(*flags, ID_TUTO_MENU_3, false);
        profil.tutorialCollectionIsDone = TransformInBool(*flags, ID_TUTO_COLLECT, false);
        profil.tutorialAchievementIsDone = TransformInBool(*flags, ID_TUTO_ACHIEVEMENT, false);
    }
    if (const Elements* settings = FindGroup(groups, TYPE_SETTINGS)) {
        // The divisor is the same constant that GetGameFromProfilPlayer multiplies by, so a volume
        // returns at its own scale. The default percentage is divided as well.
        profil.settings_musicVolume =
            TransformInFloat(*settings, ID_MUSIC, DEFAULT_VOLUME_PERCENT, profil.SETTINGS_MODIFICATOR);
        profil.settings_fxVolume = TransformInFloat(*settings, ID_FX, DEFAULT_VOLUME_PERCENT, profil.SETTINGS_MODIFICATOR);
    }

    if (missions.ordonnedMissions) {
        for (const std::string& id : *missions.ordonnedMissions) {
            profil.missions->push_back(std::make_shared<SavedMission>(TransformInSavedMission(gameMissions, id, 0)));
        }
    }

    if (const Elements* news = FindGroup(groups, TYPE_NEWS)) {
        // Cleared so that the list holds the record's entries and nothing the new profile may have
        // started with; without a group the list stays untouched.
        profil.newsViewed->clear();
        for (const auto& element : *news) {
            // The value carries nothing; it is read only to report a malformed entry.
            profil.newsViewed->push_back(TransformInSavedData(element, -1).id);
        }
    }
    if (const Elements* holds = FindGroup(groups, TYPE_TOURNAMENTS_MISSION)) {
        profil.tournaments_missionOnHold->clear();
        for (const auto& element : *holds) {
            // The element's id is the tournament and its value the mission held for it.
            profil.tournaments_missionOnHold->push_back(
                std::make_shared<SavedStringData>(TransformInSavedStringData(element)));
        }
    }
    if (const Elements* claims = FindGroup(groups, TYPE_TOURNAMENTS_REWARDS)) {
        profil.tournaments_rewardsClaimed->clear();
        for (const auto& element : *claims) {
            // An unreadable flag counts as claimed, because the fallback is true.
            profil.tournaments_rewardsClaimed->push_back(
                std::make_shared<SavedBoolData>(TransformInSavedBoolData(element, true)));
        }
    }
}

}  // namespace jyr::managers
