/*
 * Checks which buildings of a diorama get a turning card, when each card comes and what it is made
 * of. The tests build a diorama, write the saved states, then either run the card pass or place
 * one card by id, and read the outcome from the slot's holder, the background city and the log.
 * The states have to be written after Build and before the pass, which decides from them. The pass
 * is spread over frames and ends by letting the city generate, while placing a single card takes
 * effect at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include <glm/gtc/quaternion.hpp>

#include "core/input/InteractionTouch.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "engine/object/Lifetime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world3d/Transform.h"
#include "mission/CardManager.h"
#include "mission_views/ItemCardFactory.h"
#include "data/model/Card.h"
#include "tests/world/diorama_buildings/BuildingsFixture.h"
#include "world/CityGenerationPool.h"
#include "world/CityRandomGeneration.h"
#include "world/TurnOnAxis.h"

namespace buildingstest {
namespace {

constexpr float DT = kit::Runtime::DEFAULT_DT;

// The tolerance is on the length of the difference, so it holds for the whole vector and not for
// each component apart.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-4f; }

TEST_F(BuildingsTest, ThreeUnbuiltBuildingsGetTheirCardsHalfASecondApartAndTheCityComesAfter) {
    BuiltDiorama built = Build({HIKE, VINEYARD, MONASTERY}, {HIKE, VINEYARD, MONASTERY});
    for (const std::string& id : {HIKE, VINEYARD, MONASTERY}) SetState(id, 0);
    // Both values start opposite to what the pass should leave, so the later checks hold only if
    // it really sets them: false becomes true and 7 becomes 0.
    dioramas->cityGenerationPool->canBuildCity = false;
    built.city->counterForInstantiate = 7;

    const double start = kit.Time().time;
    // The call only starts the pass. Nothing may be placed in the calling frame, which the loop
    // below checks for all three buildings.
    dioramas->ActiveAvailableBuild();
    for (const std::string& id : {HIKE, VINEYARD, MONASTERY}) EXPECT_FALSE(HasCard(built, id)) << "not in its frame";

    std::map<std::string, double> cardAt;
    // A negative time means the city has not been seen yet. The limit of 300 frames turns a pass
    // that never ends into a failed assertion instead of a hang.
    double cityAt = -1.0;
    for (int frame = 0; frame < 300 && cityAt < 0.0; ++frame) {
        kit.Tick();
        for (const std::string& id : {HIKE, VINEYARD, MONASTERY}) {
            // Only the first frame with a card is noted; without the contains check each later
            // frame would overwrite the time.
            if (!cardAt.contains(id) && HasCard(built, id)) cardAt[id] = kit.Time().time;
        }
        if (built.city->IsEnabled()) {
            cityAt = kit.Time().time;
            EXPECT_TRUE(dioramas->cityGenerationPool->canBuildCity);
        } else {
            // The permission and the generator have to switch in the same frame, so this is
            // checked on each tick before the city is enabled.
            EXPECT_FALSE(dioramas->cityGenerationPool->canBuildCity) << "the city waits for the last card";
        }
    }
    // These two must hold before the arithmetic: reading a missing id from the map would insert
    // 0.0, and an unseen city would count as -1.0.
    ASSERT_EQ(cardAt.size(), 3u);
    ASSERT_GE(cityAt, 0.0);
    EXPECT_NEAR(cardAt[HIKE] - start, DT, 1e-4) << "the first frame after the set-up";
    // More than half a second apart, at the first frame past it.
    for (const auto& [before, after] : {std::pair{cardAt[HIKE], cardAt[VINEYARD]},
                                        std::pair{cardAt[VINEYARD], cardAt[MONASTERY]}, std::pair{cardAt[MONASTERY], cityAt}}) {
        EXPECT_GT(after - before, 0.5 - 1e-4);
        // One frame of overshoot is allowed and a second is not; the 1e-4 only absorbs rounding in
        // the summed frame times.
        EXPECT_LE(after - before, 0.5 + DT + 1e-4);
    }
    EXPECT_EQ(built.city->counterForInstantiate, 0) << "generation state reset";
    // The flag falls when the pass is over, which makes it the thing to wait on before tapping a
    // card.
    EXPECT_FALSE(dioramas->canInstantiate);
    // The point-of-view names are there for the tooltip.
    EXPECT_TRUE(dioramas->povToBuilding.contains("Pov_Hill_Hike"));
}

TEST_F(BuildingsTest, ACardIsATurningHolderWithAMirroredFrontAndATappableBackInTheWorld) {
    BuiltDiorama built = Build({HIKE}, {HIKE});
    SetState(HIKE, 0);
    // Placing the card directly skips the pass and its waits, so it is read before any frame has
    // turned it.
    dioramas->InstantiateCard(HIKE);

    eng::SceneObject* holder = built.Holder(HIKE);
    ASSERT_TRUE(HasCard(built, HIKE));
    EXPECT_TRUE(Near(eng::Transform::Of(*holder).localScale, glm::vec3(0.07f)));
    const jyr::world::TurnOnAxis& turn = *holder->GetComponent<jyr::world::TurnOnAxis>();
    EXPECT_EQ(turn.speedFactor, 1.0f);
    EXPECT_TRUE(turn.yAxis && !turn.xAxis && !turn.zAxis);

    eng::SceneObject* front = holder->FindChild("Card_Drag_3D");
    eng::SceneObject* back = built.Back(HIKE);
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    struct Face {
        const char* name;
        eng::SceneObject* object;
        glm::vec3 position;
    };
    // The back lies 1.5 units along negative z in the holder's space. Under the holder's scale of
    // 0.07 that is 1.5 * 0.07 = 0.105 units in the space around it.
    for (const Face& face : {Face{"front", front, {0, 0, 0}}, Face{"back", back, {0, 0, -1.5f}}}) {
        SCOPED_TRACE(face.name);
        const eng::Transform& transform = eng::Transform::Of(*face.object);
        EXPECT_TRUE(Near(transform.localPosition, face.position));
        // The negative x scale is what mirrors a face: a local x of 5 lands at -4, while a local y
        // of 5 lands at 4.
        EXPECT_TRUE(Near(transform.localScale, {-0.8f, 0.8f, 1.0f}));
        const glm::quat world = transform.GetRotation();
        // The w of a unit quaternion is the cosine of half the angle, so 1 means no rotation. The
        // absolute value is taken because a quaternion and its negative are the same rotation.
        EXPECT_NEAR(std::abs(world.w), 1.0f, 1e-5f) << "no rotation of its own in the world";
        const eng::Canvas* canvas = face.object->GetComponent<eng::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->renderMode, eng::RenderMode::WorldSpace);
        EXPECT_EQ(canvas->worldCamera.Get(), built.camera);
    }
    EXPECT_EQ(eng::RectTransform::Of(*front).sizeDelta, glm::vec2(0.0f));
    const auto* touch = back->GetComponent<jyr::utils::InteractionTouch>();
    ASSERT_NE(touch, nullptr);
    // Exactly one handler, as a second one would make a single tap count twice.
    EXPECT_EQ(touch->OnTouchGO.Count(), 1u);

    // The front in the card's colours and with its name.
    auto card = std::dynamic_pointer_cast<jyr::model::ItemCard>(registry->cardManager->GetCard(HIKE));
    ASSERT_TRUE(card);
    const eng::Image* background = front->FindChild<eng::Image>("Image_Color");
    const eng::Text* title = front->FindChild<eng::Text>("Title_Text");
    ASSERT_TRUE(background && title);
    // The two lookups differ only in the second argument, false for the header and true for the
    // title. Asking the factory keeps the test independent of the actual colours.
    const eng::Color backgroundColor = dioramas->factory->GetColor(card->colorId, false, true);
    const eng::Color textColor = dioramas->factory->GetColor(card->colorId, true, true);
    EXPECT_EQ(background->color.r, backgroundColor.r);
    EXPECT_EQ(background->color.g, backgroundColor.g);
    EXPECT_EQ(title->color.b, textColor.b);
    EXPECT_FALSE(title->text.empty());

    // It turns by a degree a frame about its own vertical axis.
    kit.Frames(30);
    // Thirty frames give about 30 degrees; the tolerance of 1.5 leaves room for one frame more or
    // less, and fmod folds a value such as 390 back to 30.
    EXPECT_NEAR(std::fmod(eng::Transform::Of(*holder).GetLocalEulerAngles().y, 360.0f), 30.0f, 1.5f);
}

// What a building shows, by its saved state, the diorama it is assigned to
// and the guided tour.
TEST_F(BuildingsTest, EachSavedStateShowsItsBuildingOrItsCard) {
    // A state of -1 is not won, 0 is won and 1 is built. The last two fields are what the pass
    // should leave visible.
    struct Case {
        const char* name;
        std::string id;
        int state;
        bool tour;
        bool buildingShown;
        bool card;
    };
    // The tour matters only for a building assigned here: the hike in state 1 is hidden again
    // behind a card, while the cathedral in state 1 stays standing.
    const std::vector<Case> cases = {
        {"not won", HIKE, -1, false, false, false},
        {"won here", HIKE, 0, false, false, true},
        {"built here", HIKE, 1, false, true, false},
        {"won, assigned elsewhere", CATHEDRAL, 0, false, false, false},
        {"built, assigned elsewhere", CATHEDRAL, 1, false, true, false},
        {"built here, in the tour", HIKE, 1, true, false, true},
        {"built elsewhere, in the tour", CATHEDRAL, 1, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new profile for each case keeps a state saved by the case before from reaching this
        // one.
        registry->playerProfilBackupManager->CreateProfilPlayer(nullptr, false);
        BuiltDiorama built = Build({c.id}, {c.id});
        SetState(c.id, c.state);
        // Set before the pass, which reads it, and cleared again below so that the next diorama is
        // not built in tour mode.
        dioramas->isTutoActive = c.tour;
        RunCardPass();
        EXPECT_EQ(built.Building(c.id)->IsActiveSelf(), c.buildingShown);
        EXPECT_EQ(HasCard(built, c.id), c.card);
        dioramas->isTutoActive = false;
        eng::Destroy(*built.root);
        kit.Frames(1);
    }
}

// The building without a slot is listed first, so a pass that stopped there would never reach the
// hike.
TEST_F(BuildingsTest, AListedBuildingWithoutASlotGetsNothingAndThePassGoesOn) {
    BuiltDiorama built = Build({MONASTERY, HIKE}, {HIKE});
    SetState(MONASTERY, 0);
    SetState(HIKE, 0);
    RunCardPass();
    EXPECT_TRUE(HasCard(built, HIKE));
    EXPECT_FALSE(kit.Log().Contains("Cannot instanciate card prefab"));
}

// Without a record there is nothing to place, but the background city must
// still come: the pass ends instead of waiting for a record forever.
TEST_F(BuildingsTest, ADioramaWithoutARecordStillGetsItsBackgroundCity) {
    BuiltDiorama built = Build({HIKE}, {HIKE});
    SetState(HIKE, 0);
    // Changed after Build, so the slot and the saved state are in place and only the lookup of the
    // record fails.
    dioramas->currentLocation = "D_99_Unknown";
    dioramas->cityGenerationPool->canBuildCity = false;
    RunCardPass();
    EXPECT_TRUE(built.city->IsEnabled());
    EXPECT_TRUE(dioramas->cityGenerationPool->canBuildCity);
    EXPECT_FALSE(HasCard(built, HIKE));
}

// A template without one of its parts still gives a placed card, the part
// left out with a line naming it; no template at all gives no card.
TEST_F(BuildingsTest, AMissingPartOfTheCardTemplateIsLoggedAndLeftOut) {
    struct Case {
        const char* name;
        FrontParts parts;
        const char* line;
    };
    // The flags follow the field order of FrontParts, so {true, false, true} leaves out the
    // picture alone and the expected line names just that part.
    const std::vector<Case> cases = {
        {"no coloured header", {false, true, true}, "No Image_Color in the 3D card for ItemCard_Hill_Hike"},
        {"no picture", {true, false, true}, "No Image in the 3D card for ItemCard_Hill_Hike"},
        {"no title", {true, true, false}, "No Title_Text in the 3D card for ItemCard_Hill_Hike"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuiltDiorama built = Build({HIKE}, {HIKE}, c.parts);
        SetState(HIKE, 0);
        dioramas->InstantiateCard(HIKE);
        EXPECT_TRUE(kit.Log().Contains(c.line));
        EXPECT_TRUE(HasCard(built, HIKE));
        eng::Destroy(*built.root);
        kit.Frames(1);
    }
}

TEST_F(BuildingsTest, NoFrontTemplateGivesNoCardAndTheErrorAsWritten) {
    BuiltDiorama built = Build({HIKE}, {HIKE});
    // Removed after Build, which prepares the templates, and before the pass, which needs them.
    std::filesystem::remove(kit.AssetsRoot() / "Gui_Assets/Prefabs/Card_Drag_3D.template");
    SetState(HIKE, 0);
    RunCardPass();
    EXPECT_TRUE(kit.Log().ContainsError("Cannot instanciate card prefab for id ItemCard_Hill_Hike"));
    // A failed card must leave the holder untouched: no turning script and no lone back face as a
    // child.
    EXPECT_FALSE(built.Holder(HIKE)->GetComponent<jyr::world::TurnOnAxis>());
    EXPECT_EQ(built.Holder(HIKE)->GetChildren().size(), 0u);
}

}  // namespace
}  // namespace buildingstest
