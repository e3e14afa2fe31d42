#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "mission/BusinessHourManager.h"
#include "mission/CardManager.h"
#include "mission/ComboManager.h"
#include "mission/EffectManager.h"
#include "mission/seams/BusinessHourScreen.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/RunningMission.h"
#include "tests/kit/EngineFixture.h"

namespace missiontest {

using Strings = std::vector<std::string>;

// --- Catalogue text ----------------------------------------------------------------

struct ItemCardValues {
    std::string id{};
    std::string locationId = "Area_Any";
    Strings categories{};
    Strings profiles{};
    Strings stays{};
    // Satisfaction of location, categories, profile, length of stay.
    int location = 0, categories_ = 0, profile = 0, stay = 0;
    std::string releaseDate{};  // "" for none
};
std::string ItemXml(const ItemCardValues& card);
std::string BonusXml(const std::string& id, const Strings& effects, const std::string& releaseDate = "");
std::string ComboXml(const std::string& id, const Strings& cards, const Strings& effects = {"Effect_Add_10"});
std::string OperatorXml(const std::string& id, int factor, const std::string& op, const std::string& targetType,
                        const std::string& property);
std::string HoursXml(const std::string& id, int hours);

struct CatalogueText {
    std::vector<std::string> items{}, bonus{}, combos{}, operators{}, hours{};
};

// --- Recording stand-ins for the neighbours -------------------------------------------

// One saved bonus card of the recording profile.
struct SavedEntry {
    std::string id;
    int state = -1;
};

// The registry's player profile in the rules' tests: the operations the rules
// call answer these fields and are noted in `calls`.
class RecordingProfile final : public jyr::managers::PlayerProfilBackupManager {
public:
    std::vector<SavedEntry> bonusCards;
    int businessHour = 0;
    // The "now" update reads the engine's local wall clock, as the profile does.
    int stamp = 0;
    // NOTE: the rules read through a const face, so the note of a read is mutable.
    mutable std::vector<std::string> calls;

    // Forgets the fields and the calls, as a fresh profile.
    void Clear();

    SavedList GetSavedBonusCards(int state, bool equalAndSuperior) const override;
    int GetSavedBusinessHour() override { return businessHour; }
    int GetSavedBusinessHour_TimeLastUpdateInSeconds() const override { return stamp; }
    void UpdateSavedBusinessHour(int value, jyr::managers::OperationType operationType) override;
    void UpdateSavedBusinessHourObtain(int value) override;
    void UpdateSavedBusinessHour_TimeLastUpdateInSeconds_Now() override;
};

class RecordingScreen final : public jyr::managers::BusinessHourScreen {
public:
    std::vector<std::string> calls;
    void SetEmptyBusinessHourRemaining(bool empty) override;
    void SetBusinessHourRemaining(int count) override;
    void SetVisibilityBusinessHourTimer(bool visible) override;
    void StartBusinessHourTimer(float seconds) override;
    void CloseBusinessHourTimer() override;
    void SetVisibilitySelectionMission(bool visible) override;
    void SetValuePastilleMission(int value) override;
    // The countdown reaching 0: calls the end handler the way the screen does.
    void EndCountdown();
};

class RecordingMission final : public jyr::managers::RunningMission {
public:
    int score = 0, satisfaction = 0, budget = 0;
    std::vector<std::string> calls;
    int GetCurrentScore() override { return score; }
    int GetCurrentSatisfaction() override { return satisfaction; }
    int GetCurrentBudget() override { return budget; }
    void SetCurrentScore(int value, jyr::managers::OperationType operation, bool updateView) override;
    void SetCurrentSatisfaction(int value, jyr::managers::OperationType operation, bool updateView) override;
    void SetCurrentBudget(int value, jyr::managers::OperationType operation, bool updateView, bool animate) override;
};

// A fresh engine (scripted random draws, manual clock, captured log) and the
// registry on "MainRoot" with its real data, rule and profile managers, and
// recording neighbours linked where the registry has none yet.
class MissionRegistryTest : public kit::EngineFixture {
protected:
    MissionRegistryTest();
    void SetUp() override;
    void TearDown() override;

    void LoadCatalogue(const CatalogueText& text);
    // Business-hour wait steps written "HH:mm:ss".
    void LoadSteps(const Strings& steps);
    // The ordered missions of the mission list, and no other.
    void LoadMissions(const Strings& ordered);
    // The messages logged in that category, without the reporter's name.
    Strings Logged(jyr::utils::LogCategory category);
    // How many logged lines of that category contain the text.
    std::size_t CountLogged(jyr::utils::LogCategory category, const std::string& text);

    // The registry's own managers.
    jyr::managers::GlobalManager& registry;
    jyr::managers::DataManager& data;
    jyr::managers::CardManager& cards;
    jyr::managers::EffectManager& effects;
    jyr::managers::ComboManager& combos;
    jyr::managers::BusinessHourManager& businessHours;
    RecordingScreen screen;
    RecordingMission mission;
    int uploads = 0;
    int trackingSends = 0;
};

// The same with the registry's player profile replaced by a recording one.
class MissionRulesTest : public MissionRegistryTest {
protected:
    MissionRulesTest();

    // Installs the engine's modules and the system's component types, copies
    // the shipped assets and loads "UIScene_Mobile"; answers its root (null,
    // with a test failure, when it does not load).
    eng::SceneObject* LoadShippedUiScene();

    RecordingProfile& profile;
};

}  // namespace missiontest
