/*
 * Supplies the mission rules' tests with XML game data, recording neighbours and a registry to run
 * against. The XML helpers build fragments that the Load methods wrap in a document and pass to
 * the data manager as bytes. The rules then reach the recording screen and mission through the
 * mission links, and the recording profile through the registry. Each recorder notes its calls as
 * text in order, so a test can compare whole sequences. SetUp connects the links and TearDown must
 * clear them, because they point into the fixture.
 */
#include "tests/kit/MissionTestKit.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "core/managers/ComponentTypes.h"
#include "core/managers/StartupConsts.h"
#include "data/model/SavedData.h"
#include "engine/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/object/SceneObject.h"
#include "mission/MissionDevices.h"

namespace missiontest {

using jyr::managers::OperationType;

namespace {

// Items go in unescaped and in order; an empty list still writes its wrapper, as an empty element.
std::string StringList(const std::string& wrapper, const Strings& items) {
    std::string text = "<" + wrapper + ">";
    for (const std::string& item : items) text += "<string>" + item + "</string>";
    return text + "</" + wrapper + ">";
}

std::string Release(const std::string& date) {
    return date.empty() ? "" : "<ReleaseDate>" + date + "</ReleaseDate>";
}

const char* Name(OperationType operation) {
    switch (operation) {
        case OperationType::Add: return "Add";
        case OperationType::Substract: return "Substract";
        case OperationType::Replace: return "Replace";
    }
    return "?";
}

// Unlike StringList, this takes records that are already XML and joins them as they are.
std::string Wrapped(const std::string& wrapper, const std::vector<std::string>& records) {
    std::string text = "<" + wrapper + ">";
    for (const std::string& record : records) text += record;
    return text + "</" + wrapper + ">";
}

// The default namespace on the root also covers the unprefixed elements inside it, so the
// fragments need no namespace of their own.
std::string Document(const std::string& root, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><" + root +
           " xmlns=\"urn:marevo:game-data\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">" + body + "</" +
           root + ">";
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

// The numbers are always written, even when 0, while an empty release date leaves its element out.
// Note that categories_ is the satisfaction number and categories the list of ids.
std::string ItemXml(const ItemCardValues& card) {
    return "<ItemCard id=\"" + card.id + "\" locationId=\"" + card.locationId + "\" locationSatisfaction=\"" +
           std::to_string(card.location) + "\" categoriesSatisfaction=\"" + std::to_string(card.categories_) +
           "\" profilesSatisfaction=\"" + std::to_string(card.profile) + "\" lengthOfStaySatisfaction=\"" +
           std::to_string(card.stay) + "\">" + StringList("categoriesIds", card.categories) +
           StringList("profilesIds", card.profiles) + StringList("lengthOfStaysIds", card.stays) +
           Release(card.releaseDate) + "</ItemCard>";
}

std::string BonusXml(const std::string& id, const Strings& effects, const std::string& releaseDate) {
    return "<BonusCard id=\"" + id + "\">" + StringList("effectsIds", effects) + Release(releaseDate) + "</BonusCard>";
}

std::string ComboXml(const std::string& id, const Strings& cards, const Strings& effects) {
    return "<Combo id=\"" + id + "\">" + StringList("cardsIds", cards) + StringList("effectsIds", effects) + "</Combo>";
}

// The operator and target are plain text and not enum values, so a test can also write ones that
// the enums do not have.
std::string OperatorXml(const std::string& id, int factor, const std::string& op, const std::string& targetType,
                        const std::string& property) {
    return "<OperatorEffect id=\"" + id + "\" factor=\"" + std::to_string(factor) + "\" operatorType=\"" + op +
           "\" targetType=\"" + targetType + "\" targetProperty=\"" + property + "\" />";
}

std::string HoursXml(const std::string& id, int hours) {
    return "<BusinessHourEffect id=\"" + id + "\" numberOfBusinessHour=\"" + std::to_string(hours) + "\" />";
}

// --- Stand-ins -------------------------------------------------------------------------

void RecordingProfile::Clear() {
    bonusCards.clear();
    businessHour = 0;
    stamp = 0;
    calls.clear();
}

// With saved states 0, 1 and 2, asking for state 1 gives only the second card, or the last two
// when equalAndSuperior is true. The result holds new objects, so changing them leaves bonusCards
// as it was.
RecordingProfile::SavedList RecordingProfile::GetSavedBonusCards(int state, bool equalAndSuperior) const {
    calls.push_back("GetSavedBonusCards " + std::to_string(state) + (equalAndSuperior ? " true" : " false"));
    SavedList result = jyr::model::NewList<std::shared_ptr<jyr::model::SavedData>>();
    for (const auto& entry : bonusCards) {
        if (entry.state == state || (equalAndSuperior && entry.state >= state)) {
            result->push_back(std::make_shared<jyr::model::SavedData>(entry.id, entry.state));
        }
    }
    return result;
}

void RecordingProfile::UpdateSavedBusinessHour(int value, OperationType operationType) {
    calls.push_back(std::string("UpdateSavedBusinessHour ") + std::to_string(value) + " " + Name(operationType));
    if (operationType == OperationType::Replace) businessHour = value;
    if (operationType == OperationType::Add) businessHour += value;
    if (operationType == OperationType::Substract) businessHour -= value;
    // The count never stays below zero: 2 minus 5 gives 0, and so does replacing it with -4.
    if (businessHour < 0) businessHour = 0;
}

void RecordingProfile::UpdateSavedBusinessHourObtain(int value) {
    calls.push_back("UpdateSavedBusinessHourObtain " + std::to_string(value));
    // The sign is dropped, so obtaining -3 with 2 in hand gives 5.
    businessHour += value < 0 ? -value : value;
}

void RecordingProfile::UpdateSavedBusinessHour_TimeLastUpdateInSeconds_Now() {
    // Noted under a shorter name than the method's, so expectations must look for "StampNow".
    calls.push_back("StampNow");
    stamp = static_cast<int>(jyr::managers::LocalNow().SecondsSince1970());
}

void RecordingScreen::SetEmptyBusinessHourRemaining(bool empty) {
    calls.push_back(std::string("Empty ") + (empty ? "true" : "false"));
}
void RecordingScreen::SetBusinessHourRemaining(int count) { calls.push_back("Remaining " + std::to_string(count)); }
void RecordingScreen::SetVisibilityBusinessHourTimer(bool visible) {
    calls.push_back(std::string("TimerVisible ") + (visible ? "true" : "false"));
}
void RecordingScreen::StartBusinessHourTimer(float seconds) {
    // The fraction is cut off to keep the note a whole number: 59.9 is noted as 59.
    calls.push_back("StartTimer " + std::to_string(static_cast<long long>(seconds)));
}
void RecordingScreen::CloseBusinessHourTimer() { calls.push_back("CloseTimer"); }
void RecordingScreen::SetVisibilitySelectionMission(bool visible) {
    calls.push_back(std::string("Selection ") + (visible ? "true" : "false"));
}
void RecordingScreen::SetValuePastilleMission(int value) { calls.push_back("Badge " + std::to_string(value)); }
void RecordingScreen::EndCountdown() {
    // Noted before the handler runs, so whatever the handler calls on the screen comes after it in
    // the list.
    calls.push_back("TimerEnded");
    // A copy: the handler replaces itself while it runs.
    if (std::function<void()> handler = TimerBH_Ended) handler();
}

// The value is stored as given whatever the operation, so Add with 5 on a score of 10 leaves 5.
// The operation shows only in the note, here "SetCurrentScore 5 Add", with " view" at the end when
// updateView is set. Satisfaction and budget follow the same rule.
void RecordingMission::SetCurrentScore(int value, OperationType operation, bool updateView) {
    calls.push_back("SetCurrentScore " + std::to_string(value) + " " + Name(operation) + (updateView ? " view" : ""));
    score = value;
}
void RecordingMission::SetCurrentSatisfaction(int value, OperationType operation, bool updateView) {
    calls.push_back("SetCurrentSatisfaction " + std::to_string(value) + " " + Name(operation) +
                    (updateView ? " view" : ""));
    satisfaction = value;
}
void RecordingMission::SetCurrentBudget(int value, OperationType operation, bool updateView, bool animate) {
    calls.push_back("SetCurrentBudget " + std::to_string(value) + " " + Name(operation) + (updateView ? " view" : "") +
                    (animate ? " animate" : ""));
    budget = value;
}

// --- Fixture ---------------------------------------------------------------------------

namespace {

// Runs as the first member initialiser, when the base fixture has already started the engine. The
// old registry and links are cleared first, and the root object must exist before Instance() is
// asked for the registry.
jyr::managers::GlobalManager& CreateRegistry() {
    jyr::managers::GlobalManager::Reset();
    jyr::managers::ResetMissionLinks();
    eng::CreateObject(jyr::managers::StartupConsts::MAIN_ROOT);
    jyr::managers::GlobalManager* registry = jyr::managers::GlobalManager::Instance();
    // A fixture cannot assert while it is constructed; the test fails on the throw.
    if (registry == nullptr) throw std::logic_error("the registry was not created on MainRoot");
    return *registry;
}

RecordingProfile& InstallProfile(jyr::managers::GlobalManager& registry) {
    auto profile = std::make_unique<RecordingProfile>();
    // Taken before the move: ownership passes to the registry but the object stays where it is, so
    // the reference holds until the registry drops the profile.
    RecordingProfile& installed = *profile;
    registry.playerProfilBackupManager = std::move(profile);
    return installed;
}

}  // namespace

MissionRegistryTest::MissionRegistryTest()
    : registry(CreateRegistry()),
      data(*registry.dataManager),
      cards(*registry.cardManager),
      effects(*registry.effectManager),
      combos(*registry.comboManager),
      businessHours(*registry.businessHourManager) {}

// The swap happens during construction, so the recording profile is already in place when SetUp
// calls InitData().
MissionRulesTest::MissionRulesTest() : profile(InstallProfile(registry)) {}

eng::SceneObject* MissionRulesTest::LoadShippedUiScene() {
    // Modules and component types are registered before the load, so the scene's components are
    // known when it is read.
    eng::InstallModules(kit.Engine());
    jyr::managers::RegisterMarevoComponents();
    const char* source = std::getenv("MAREVO_SOURCE_DIR");
    std::filesystem::copy(std::filesystem::path(source ? source : ".") / "assets", kit.AssetsRoot(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    auto loading = kit.Engine().Scenes().LoadSceneAsync("UIScene_Mobile");
    const bool loaded = kit.UpdateUntil(60, [&] { return loading->IsDone(); });
    EXPECT_TRUE(loaded) << "UIScene_Mobile did not load";
    eng::Scene* scene = loaded ? kit.Engine().Scenes().GetSceneByName("UIScene_Mobile") : nullptr;
    // Only the first root is answered. A scene that loads without any root gives null with no test
    // failure, so callers should check the pointer.
    return scene && !scene->GetRootObjects().empty() ? scene->GetRootObjects().front() : nullptr;
}

void MissionRegistryTest::SetUp() {
    // Preferences live in the test's temporary folder, so no values pass from one test to another.
    eng::PlayerPrefs::Open(kit.ConfigDir() / "preferences");
    jyr::managers::MissionLinks& links = jyr::managers::GetMissionLinks();
    // The links hold raw pointers to members, and the callbacks below capture this, so none of
    // them may outlive the fixture.
    links.missionGame = &mission;
    links.missionSelectionView = &screen;
    links.uploadGameRecord = [this] { ++uploads; };
    links.sendTrackingData = [this] { ++trackingSends; };
    // Comes last, so that the preferences and links are ready for whatever the initialisation
    // reads or calls.
    businessHours.InitData();
}

void MissionRegistryTest::TearDown() {
    // The links go first, so nothing that runs during the engine's shutdown can reach the
    // recorders through them. The registry is reset only after the engine has ended, and the
    // fixture's references to it and its managers must not be used from then on.
    jyr::managers::ResetMissionLinks();
    eng::PlayerPrefs::Reset();
    EngineFixture::TearDown();
    jyr::managers::GlobalManager::Reset();
}

void MissionRegistryTest::LoadCatalogue(const CatalogueText& text) {
    const std::string body = Wrapped("itemCards", text.items) + Wrapped("bonusCards", text.bonus) +
                             Wrapped("combos", text.combos) + Wrapped("operatorEffects", text.operators) +
                             Wrapped("businessHourEffects", text.hours);
    const auto bytes = Bytes(Document("Cards", body));
    // A failed ASSERT leaves only this helper, not the calling test, which goes on with the
    // catalogue unloaded. The XML body is printed to show what was refused.
    ASSERT_TRUE(data.SetData_Cards(bytes)) << body;
}

void MissionRegistryTest::LoadSteps(const Strings& steps) {
    const auto bytes = Bytes(Document("Miscellaneous", StringList("energyRecoveringTimers", steps)));
    ASSERT_TRUE(data.SetData_Misc(bytes));
}

void MissionRegistryTest::LoadMissions(const Strings& ordered) {
    const auto bytes = Bytes(Document("Missions", StringList("ordonnedMissions", ordered) + "<otherMissions />"));
    ASSERT_TRUE(data.SetData_Missions(bytes));
}

Strings MissionRegistryTest::Logged(jyr::utils::LogCategory category) {
    Strings messages;
    for (const std::string& line : kit.Log().Texts(category)) {
        // Cuts through the first "] ", so "[CardManager] no card" becomes "no card". A line
        // without that mark is kept whole.
        const std::size_t end = line.find("] ");
        messages.push_back(end == std::string::npos ? line : line.substr(end + 2));
    }
    return messages;
}

// Counts lines and not occurrences, and searches the whole line, so the reporter's name can match
// here although Logged() removes it.
std::size_t MissionRegistryTest::CountLogged(jyr::utils::LogCategory category, const std::string& text) {
    std::size_t count = 0;
    for (const std::string& line : kit.Log().Texts(category)) {
        if (line.find(text) != std::string::npos) ++count;
    }
    return count;
}

}  // namespace missiontest
