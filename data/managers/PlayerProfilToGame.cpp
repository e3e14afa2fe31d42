// Converting the profile into the service's game record, the only form in
// which it is persisted. The reading side (PlayerProfilFromGame.cpp) must
// accept exactly what is written here.
#include <array>
#include <string_view>

#include "core/log/JLog.h"
#include "core/utils/NumberText.h"
#include "data/managers/GameRecordKeys.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/utils/ProfilText.h"

namespace jyr::managers {

using utils::JLog;
using namespace jyr::model;
using namespace GameRecordKeys;

namespace {

// The three tutorial missions are always stored as perfectly played and
// authorised, whatever the player did in them.
constexpr std::array<std::string_view, 3> TUTORIAL_MISSIONS = {"Mission1", "Mission2", "Mission3"};
// These constants replace the player's own figures when a tutorial mission is written; the profile
// in memory is not changed by them.
constexpr int TUTORIAL_SCORE = 2612;
constexpr int TUTORIAL_ATTEMPTS = 2;
constexpr int TUTORIAL_SUCCESSES = 2;
constexpr int TUTORIAL_REWARDS = 3;

// Compares whole ids, so "Mission10" does not count as "Mission1".
bool IsTutorialMission(const std::string& id) {
    for (std::string_view tutorial : TUTORIAL_MISSIONS) {
        if (id == tutorial) return true;
    }
    return false;
}

// The number after the first ':' of a saved play time ("00:00" gives 0).
int MinutesOf(const std::string& time) {
    std::size_t colon = time.find(':');
    if (colon == std::string::npos) return 0;
    std::size_t next = time.find(':', colon + 1);
    // Without a second colon the length is npos and the rest of the text is taken; with one, the
    // text between the two. "01:30" and "01:30:20" both give 30.
    std::string_view minutes = std::string_view(time).substr(colon + 1, next == std::string::npos ? next : next - colon - 1);
    return utils::ParseInt32(minutes).value_or(0);
}

// Sets all three optional fields on each element. The type matters most, since ReadGameRecord
// skips an element that has none.
std::shared_ptr<PlayerProfilBackupManager::StringElement> MakeElement(std::string id, std::string type,
                                                                      std::string value) {
    auto element = std::make_shared<PlayerProfilBackupManager::StringElement>();
    element->id = std::move(id);
    element->type = std::move(type);
    element->value = std::move(value);
    return element;
}

}  // namespace

// Only zero and non-zero states are told apart in the record: a non-zero state is written as true
// and read back as 1.
std::shared_ptr<PlayerProfilBackupManager::GameMission> PlayerProfilBackupManager::TransformInMission(
    const SavedMission& savedMission) const {
    auto mission = std::make_shared<GameMission>();
    mission->id = savedMission.id;
    mission->type = MISSION_TYPE;
    bool authorised = savedMission.state != 0;
    if (IsTutorialMission(savedMission.id)) {
        mission->score = TUTORIAL_SCORE;
        mission->locked = true;
        // active still follows the player's state, while locked is fixed at true. The reading side
        // takes the state from locked, so a tutorial mission saved with state 0 comes back with
        // state 1.
        mission->active = authorised;
        mission->attempts = TUTORIAL_ATTEMPTS;
        mission->successes = TUTORIAL_SUCCESSES;
        mission->rewards = TUTORIAL_REWARDS;
        mission->time = 0;
        return mission;
    }
    mission->score = savedMission.score;
    // A mission with a score has been played, so it is stored as authorised.
    mission->locked = savedMission.score >= 1 || authorised;
    // Follows the same rule as locked. With score 5 and state 0 both are true, and the mission is
    // read back as authorised; with score 0 and state 0 both are false.
    mission->active = savedMission.score >= 1 || authorised;
    mission->attempts = savedMission.nbLaunch;
    mission->successes = savedMission.nbWin;
    mission->rewards = savedMission.nbReward;
    // Only the number after the first colon is stored; the part before it is not carried over.
    mission->time = MinutesOf(savedMission.time);
    return mission;
}

// The state goes out as decimal text, negative values included, so -1 becomes "-1" and
// TransformInSavedData parses it back.
std::shared_ptr<PlayerProfilBackupManager::StringElement> PlayerProfilBackupManager::TransformInElement(
    const SavedData& savedData, const std::string& type) const {
    return MakeElement(savedData.id, type, std::to_string(savedData.state));
}

std::shared_ptr<PlayerProfilBackupManager::StringElement> PlayerProfilBackupManager::TransformInElement(
    bool value, const std::string& ID, const std::string& type) const {
    return MakeElement(ID, type, utils::FlagText(value));
}

// The product is written as a whole number because TransformInFloat parses an integer before
// dividing by the same factor. With a factor of 100, a volume of 0.5 is stored as "50" and read
// back as 0.5.
std::shared_ptr<PlayerProfilBackupManager::StringElement> PlayerProfilBackupManager::TransformInElement(
    float value, const std::string& ID, const std::string& type, int modificator) const {
    return MakeElement(ID, type, std::to_string(utils::TruncatedProduct(modificator, value)));
}

// The text goes into the value unchanged, and TransformInSavedStringData takes it back the same
// way.
std::shared_ptr<PlayerProfilBackupManager::StringElement> PlayerProfilBackupManager::TransformInElement(
    const SavedStringData& savedStringData, const std::string& type) const {
    return MakeElement(savedStringData.id, type, savedStringData.state);
}

std::shared_ptr<PlayerProfilBackupManager::StringElement> PlayerProfilBackupManager::TransformInElement(
    const SavedBoolData& savedBoolData, const std::string& type) const {
    return MakeElement(savedBoolData.id, type, utils::FlagText(savedBoolData.state));
}

std::shared_ptr<PlayerProfilBackupManager::Game> PlayerProfilBackupManager::GetGameFromProfilPlayer() const {
    // NOTE: without a profile there is nothing to persist; an empty answer
    // keeps a blank record from overwriting the player's stored progress.
    if (!RequireProfil()) return nullptr;
    const PlayerProfilBackup& profil = *playerProfilBackup;

    auto game = std::make_shared<Game>();
    // This element must be present: CreateProfilPlayer treats a record without business hours as
    // no record and would build a fresh profile in place of the saved progress.
    game->business_hour = std::make_shared<Assets::Scripts::Backend::Mission::Business_Hour>();
    game->business_hour->id = BUSINESS_HOUR;
    game->business_hour->type = BUSINESS_HOUR;
    game->business_hour->value = std::to_string(profil.businessHour);
    // A stamp of 0 does not survive the round trip, since the reader replaces it with the current
    // date.
    game->time = profil.businessHour_TimeLastUpdateInSeconds;

    // Creates the list even for a profile without missions, so the record carries an empty list
    // rather than none.
    game->missions.emplace();
    game->missions->reserve(profil.missions->size());
    for (const auto& saved : *profil.missions) {
        if (saved) game->missions->push_back(TransformInMission(*saved));
    }

    Elements& elements = game->elements.emplace();
    // The 8 covers the single elements: one daily reward, five tutorial flags and two volumes. The
    // sum only avoids reallocation, but a new single element should raise it to keep that true.
    elements.reserve(profil.achievements->size() + profil.bonusCards->size() + profil.combos->size() +
                     profil.itemCards->size() + profil.qtes->size() + profil.videos->size() +
                     profil.visualElements->size() + profil.newsViewed->size() +
                     profil.tournaments_missionOnHold->size() + profil.tournaments_rewardsClaimed->size() + 8);
    // The order of the kinds is free, as the reader groups by type. Within one kind the profile's
    // order is kept, and null entries are left out.
    auto addAll = [&](const List<std::shared_ptr<SavedData>>& list, const char* type) {
        for (const auto& entry : *list) {
            if (entry) elements.push_back(TransformInElement(*entry, type));
        }
    };
    addAll(profil.achievements, TYPE_ACHIEVEMENT);
    addAll(profil.bonusCards, TYPE_BONUS_CARD);
    addAll(profil.combos, TYPE_COMBO);
    addAll(profil.itemCards, TYPE_ITEM_CARD);
    addAll(profil.qtes, TYPE_QTE);
    addAll(profil.videos, TYPE_VIDEO);
    addAll(profil.visualElements, TYPE_ELEMENT);
    // The day number travels as the id and the stamp as the value. Exactly one such element may be
    // written, because the reader rejects the pair when it finds several.
    elements.push_back(MakeElement(std::to_string(profil.dailyReward_DayNumber), TYPE_DAILY_REWARD,
                                   std::to_string(profil.dailyReward__TimeLastUpdateInSeconds)));
    // Each flag is written even when false; the reader logs an error for a flag id it cannot find
    // once the group exists.
    elements.push_back(TransformInElement(profil.tutorialAchievementIsDone, ID_TUTO_ACHIEVEMENT, TYPE_MISC));
    elements.push_back(TransformInElement(profil.tutorialCollectionIsDone, ID_TUTO_COLLECT, TYPE_MISC));
    elements.push_back(TransformInElement(profil.tutorialMap1IsDone, ID_TUTO_MENU_1, TYPE_MISC));
    elements.push_back(TransformInElement(profil.tutorialMap2IsDone, ID_TUTO_MENU_2, TYPE_MISC));
    elements.push_back(TransformInElement(profil.tutorialMap3IsDone, ID_TUTO_MENU_3, TYPE_MISC));
    elements.push_back(TransformInElement(profil.settings_musicVolume, ID_MUSIC, TYPE_SETTINGS,
                                          profil.SETTINGS_MODIFICATOR));
    elements.push_back(TransformInElement(profil.settings_fxVolume, ID_FX, TYPE_SETTINGS, profil.SETTINGS_MODIFICATOR));
    for (const std::string& newsId : *profil.newsViewed) {
        // Only the id matters for news. The state is the SavedData default, written so that the
        // reader finds a number to parse.
        elements.push_back(TransformInElement(SavedData(newsId), TYPE_NEWS));
    }
    // Holds and claims are written with the tournament id as element id, and their different types
    // keep them apart when both name the same tournament.
    for (const auto& hold : *profil.tournaments_missionOnHold) {
        if (hold) elements.push_back(TransformInElement(*hold, TYPE_TOURNAMENTS_MISSION));
    }
    for (const auto& claim : *profil.tournaments_rewardsClaimed) {
        if (claim) elements.push_back(TransformInElement(*claim, TYPE_TOURNAMENTS_REWARDS));
    }
    return game;
}

}  // namespace jyr::managers
