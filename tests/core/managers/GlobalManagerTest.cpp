/*
 * Checks how the manager registry comes to life and how its managers reach one another. The first
 * Instance() call that finds a main root builds the managers in a fixed order and hangs a backend
 * object under that root; later calls answer the same registry. Accessors inherited from
 * BaseManager lead from a manager to the registry's fields, which is how data loaded through one
 * manager becomes visible to another. Further tests follow the life-cycle calls through recorders
 * and the smoothing of the frame time. Whatever observes construction or calls has to be installed
 * before the step it watches.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "backend/MarevoServices.h"
#include "core/log/TypeName.h"
#include "core/managers/AllManagers.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/ManagerList.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/scene/Find.h"
#include "mission/CardManager.h"
#include "tests/kit/JournalFilter.h"
#include "tests/kit/MarevoFixture.h"
#include "tests/kit/RecordingStandIns.h"

namespace {

using jyr::managers::GlobalManager;
using testing_support::Journal;

class GlobalManagerTest : public testing_support::MarevoFixture {};

TEST_F(GlobalManagerTest, WithoutMainRootNothingIsCreatedAndALaterReadCreatesEverythingOnce) {
    // A failed read must leave nothing behind: the same call succeeds further down once the main
    // root exists.
    EXPECT_EQ(GlobalManager::Instance(), nullptr);
    EXPECT_EQ(eng::FindObject("Backend"), nullptr);

    std::vector<std::string> constructed;
    // The hook has to be set before the read that builds the registry, as the managers are
    // constructed within that call.
    GlobalManager::managerCreated = [&](const jyr::managers::BaseManager& manager) {
        constructed.push_back(jyr::utils::SimpleTypeNameOf(manager));
    };
    eng::SceneObject& mainRoot = CreateMainRoot();
    GlobalManager* registry = GlobalManager::Instance();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(GlobalManager::Instance(), registry);
    EXPECT_EQ(&registry->Object(), &mainRoot);

    // Construction order of the 38 managers, which follows the manager list. Moving or adding an
    // entry there means changing this table too.
    const std::vector<std::string> tableOrder = {
        "MenuManager", "DataManager", "LocalisationManager", "PlayerProfilBackupManager", "BackendManager",
        "BackendFailureManager", "GameManager", "TrackingManager", "BusinessHourManager", "DailyRewardsManager",
        "SceneManager", "MissionManager", "MissionGameManager", "LocationPhaseManager", "QTEPhaseManager",
        "DeckPhaseManager", "GamePhaseManager", "PickersOnMapPhaseManager", "BilanPhaseManager",
        "RewardsPhaseManager", "CardManager", "ComboManager", "EffectManager", "AchievementManager", "PlayerManager",
        "EnvironmentManager", "ZoomCardManager", "DragAndDropCardManager", "TutorialManager", "DioramaManager",
        "CollectionManager", "SoundManager", "ZoomMapManager", "SettingsManager", "NewsManager", "TournamentManager",
        "LoadingManager", "TipsManager"};
    // The second Instance() call above has already run, so a manager built twice would appear here
    // as an extra entry.
    EXPECT_EQ(constructed, tableOrder);

    eng::SceneObject* backend = GlobalManager::backendGO();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->Name(), "Backend");
    EXPECT_EQ(backend->Parent(), &mainRoot);
    EXPECT_EQ(registry->marevoServices.Get(), backend->GetComponent<Assets::Scripts::Backend::MarevoServices>());
    // Repeated reads must not attach a second registry component to the root.
    EXPECT_EQ(mainRoot.GetComponents<GlobalManager>().size(), 1u);
    EXPECT_TRUE(registry->localisationManager->FOR_TRAD);
}

TEST_F(GlobalManagerTest, TheSceneManagerIsInitialisedAndAccessorsAnswerTheRegistryFields) {
    CreateMainRoot();
    GlobalManager* registry = GlobalManager::Instance();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry->sceneManager->scenesInLoading, 0);
    EXPECT_TRUE(registry->sceneManager->sceneNameBySceneType.empty());

    // Seen through the base class, which carries the accessors: whichever manager is held, it
    // answers with the registry's own objects.
    const jyr::managers::BaseManager& any = *registry->tipsManager;
    EXPECT_EQ(any.globalManager(), registry);
    EXPECT_EQ(any.dataManager(), registry->dataManager.get());
    EXPECT_EQ(any.gameManager(), registry->gameManager.get());
    EXPECT_EQ(any.tipsManager(), registry->tipsManager.get());
}

// Every entry of the list makes a field, its accessor and its construction;
// one that reads another entry's field, or a field that holds another class,
// shows up here by name.
TEST_F(GlobalManagerTest, EveryAccessorAnswersItsOwnFieldHoldingItsOwnClass) {
    // Built on its own, outside the registry. It answers null first and the registry's fields
    // later, so the accessors look the registry up at each call and do not keep what they found at
    // construction.
    const jyr::managers::TipsManager lone;
    std::vector<std::string> answeredBeforeTheRegistry;
// MAREVO_MANAGERS applies this macro to each list entry, so a manager added to the list is covered
// without a change here. Only the field name is used; scope and Type are there to fit the list's
// shape.
#define MAREVO_CHECK_NULL(scope, Type, field) \
    if (lone.field() != nullptr) answeredBeforeTheRegistry.push_back(#field);
    MAREVO_MANAGERS(MAREVO_CHECK_NULL)
#undef MAREVO_CHECK_NULL
    EXPECT_TRUE(answeredBeforeTheRegistry.empty()) << ::testing::PrintToString(answeredBeforeTheRegistry);

    CreateMainRoot();
    GlobalManager* registry = GlobalManager::Instance();
    ASSERT_NE(registry, nullptr);
    std::vector<std::string> wrong;
// The null test comes first so that the dereference in the last condition is not reached for an
// empty field. #Type turns the class named in the list into text, which is compared with the class
// the object really has, and the field's name is collected on a mismatch.
#define MAREVO_CHECK_FIELD(scope, Type, field)                                                            \
    if (!registry->field || lone.field() != registry->field.get() ||                                      \
        jyr::utils::SimpleTypeNameOf(*registry->field) != #Type) {                                        \
        wrong.push_back(#field);                                                                          \
    }
    MAREVO_MANAGERS(MAREVO_CHECK_FIELD)
#undef MAREVO_CHECK_FIELD
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

TEST_F(GlobalManagerTest, LifeCycleCallsReachTheirManagersInTheirOrders) {
    CreateMainRoot();
    GlobalManager* registry = GlobalManager::Instance();
    ASSERT_NE(registry, nullptr);
    Journal journal;
    // Installed after the registry is built and before Initialize, so the journal begins with the
    // Initialize calls.
    testing_support::InstallRecordingManagers(*registry, journal);

    // Only seven managers take part, in an order that differs from their construction: the card
    // manager comes before the player manager, and the quest-like phases are not all included.
    registry->Initialize();
    EXPECT_EQ(journal, (Journal{"Data.Initialize", "Mission.Initialize", "Card.Initialize", "Player.Initialize",
                                "QTEPhase.Initialize", "Effect.Initialize", "Collection.Initialize"}));

    // The registry's first frame: Start once, then the per-frame calls and the drawing pass.
    journal.clear();
    kit.Tick();
    const Journal updates = {"Mission.Update", "Environment.Update", "Diorama.Update",
                             "ZoomMap.Update", "Sound.Update",       "Achievement.Update"};
    // Four starts, then six updates, then the drawing call make eleven entries. The next frame
    // repeats only the last seven.
    Journal firstFrame = {"Data.Start", "Mission.Start", "Environment.Start", "QTEPhase.Start"};
    firstFrame.insert(firstFrame.end(), updates.begin(), updates.end());
    firstFrame.push_back("Diorama.OnGUI");
    EXPECT_EQ(journal, firstFrame);

    journal.clear();
    kit.Tick();
    Journal secondFrame = updates;
    secondFrame.push_back("Diorama.OnGUI");
    EXPECT_EQ(journal, secondFrame);
}

TEST_F(GlobalManagerTest, SmoothedFrameTimeStartsAtATenthAndConverges) {
    CreateMainRoot();
    GlobalManager* registry = GlobalManager::Instance();
    ASSERT_NE(registry, nullptr);
    EXPECT_FLOAT_EQ(registry->deltaTime, 0.0f);

    kit.Tick(0.05f);
    // From 0 the value moves a tenth of the way to the frame's 0.05, which gives 0.005; a second
    // such frame would give 0.005 + 0.1 * 0.045 = 0.0095.
    EXPECT_FLOAT_EQ(registry->deltaTime, 0.005f);
    kit.Frames(200, 0.05f);
    // With a tenth of the gap closed per frame, 0.05 * 0.9^201 is left after 201 frames, far below
    // the tolerance, which therefore only has to absorb float rounding.
    EXPECT_NEAR(registry->deltaTime, 0.05f, 1e-5f);
}

// The game data's managers reach the tables and each other through the
// registry's accessors; nobody hands them their neighbours.
TEST_F(GlobalManagerTest, TheDataManagersFindTheirNeighboursThroughTheRegistry) {
    CreateMainRoot();
    GlobalManager* registry = GlobalManager::Instance();
    ASSERT_NE(registry, nullptr);
    // Three nested dictionaries: the outer key "LocMarevoConsts+Loc_GamePaused" leads to
    // "Loc_GamePaused", and that to "TITLE" with the text. The constant used in the lookup below
    // has to match these keys.
    const std::string table =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<m:LocalizableContentContainer xmlns:m=\"urn:marevo:game-data\"><m:localizationDico><item>"
        "<key><string>LocMarevoConsts+Loc_GamePaused</string></key><value><dictionary><item>"
        "<key><string>Loc_GamePaused</string></key><value><dictionary>"
        "<item><key><string>TITLE</string></key><value><string>Game paused</string></value></item>"
        "</dictionary></value></item></dictionary></value></item></m:localizationDico></m:LocalizableContentContainer>";
    const std::vector<std::uint8_t> bytes(table.begin(), table.end());
    ASSERT_TRUE(registry->dataManager->SetData_LocUIMenu(bytes));
    // The table went into the data manager and is read from the localisation manager with no
    // handover in between, so the link must run through the registry.
    EXPECT_EQ(registry->localisationManager->GetUIMenuLoc_Value(jyr::model::LocMarevoConsts::Loc_GamePaused::TITLE).content,
              "Game paused");

    registry->playerProfilBackupManager->CreateProfilPlayer(nullptr, true);
    // The absence of this error is the whole check: the profile manager found the game data by
    // itself.
    EXPECT_FALSE(kit.Log().ContainsError("no game data to build the profile from"));

    // The card rules read the registry's catalogue too.
    const char* source = std::getenv("MAREVO_SOURCE_DIR");
    // With the variable unset, the path starts from the working directory. Binary mode keeps the
    // bytes as they are on disk.
    std::ifstream cardsFile(std::filesystem::path(source ? source : ".") / "content" / "Game" / "Cards.xml",
                            std::ios::binary);
    // Stream buffer iterators copy whitespace too, which formatted reading would skip. A file that
    // could not be opened yields an empty vector.
    const std::vector<std::uint8_t> cards{std::istreambuf_iterator<char>(cardsFile), std::istreambuf_iterator<char>()};
    ASSERT_TRUE(registry->dataManager->SetData_Cards(cards));
    EXPECT_NE(registry->cardManager->GetItemCard("ItemCard_Cathedral", true), nullptr);

    // And the registry's player profile: the hours a mission may cost are the profile's.
    registry->playerProfilBackupManager->UpdateSavedBusinessHour(7, jyr::managers::OperationType::Replace);
    ASSERT_EQ(registry->playerProfilBackupManager->GetSavedBusinessHour(), 7);
    // The limit is inclusive: with 7 hours saved, a mission of 7 can be done and one of 8 cannot.
    EXPECT_TRUE(registry->businessHourManager->IsMissionRealizable(7));
    EXPECT_FALSE(registry->businessHourManager->IsMissionRealizable(8));
}

}  // namespace
