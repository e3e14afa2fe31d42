/*
 * Drives the construction that starts when a card's back is tapped: the building appears, its
 * material runs through a transition, and meanwhile the other cards, the close button and the free
 * camera are held back. The tests start it through OnClick, through ShowBuilding or with a real
 * tap on the screen, then step frames of a tenth of a second and read the saved state, the
 * materials and the running flag. The saved state changes at the start, the rest is restored at
 * the end. The interpolation itself is checked apart, without a diorama.
 */
#include <gtest/gtest.h>

#include "data/managers/PlayerProfilBackupManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/mesh/Material.h"
#include "engine/ui/Text.h"
#include "engine/object/Lifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/Transform.h"
#include "tests/kit/UiDriver.h"
#include "tests/world/diorama_buildings/BuildingsFixture.h"
#include "world/MouseOrbitImproved.h"

namespace buildingstest {
namespace {

using jyr::managers::DioramaManager;

// Tenths of a second, so the construction's five seconds fall on frames.
constexpr float STEP = 0.1f;

// The event system is created in the constructor, so it exists before the body of a test builds
// its diorama.
class ConstructionTest : public BuildingsTest {
protected:
    // The main scene's event system, which the diorama tests do not load.
    ConstructionTest() { eng::CreateObject("EventSystem").AddComponent<eng::EventSystem>(); }

    // Two won buildings of the hills with their cards placed.
    BuiltDiorama BuildWithCards() {
        BuiltDiorama built = Build({HIKE, VINEYARD}, {HIKE, VINEYARD});
        SetState(HIKE, 0);
        SetState(VINEYARD, 0);
        RunCardPass();
        return built;
    }
    // Each building has its own material, which lets a test tell the one under construction from
    // one that should stay at its start value.
    float Transition(const BuiltDiorama& built, const std::string& id) const {
        return built.Material(id)->GetFloat(eng::Material::TRANSITION);
    }
    // Also false when there is no close button at all, so a test can compare before and after
    // without knowing which case it is in.
    bool CloseButtonShown() const {
        return environment->closeButton && environment->closeButton->Object().IsActiveSelf();
    }

    kit::UiDriver ui{kit};
};

TEST_F(ConstructionTest, TheTransitionRunsFiveSecondsAndEndsExactlyOnItsEndValue) {
    BuiltDiorama built = BuildWithCards();
    ASSERT_TRUE(HasCard(built, HIKE) && HasCard(built, VINEYARD));
    // Remembered because the construction should bring back the earlier state of the button,
    // whether shown or not.
    const bool hadCloseButton = CloseButtonShown();

    // The handler is called without a pointer, and the checks that follow run before any frame:
    // all of this has to happen within the call.
    dioramas->OnClick(built.Back(HIKE));
    EXPECT_TRUE(dioramas->_isMakingBuildingConstructionAnimation);
    EXPECT_EQ(State(HIKE), 1) << "saved as built when it starts";
    EXPECT_TRUE(built.Building(HIKE)->IsActiveSelf());
    EXPECT_FALSE(built.Holder(HIKE)->IsActiveSelf());
    EXPECT_FALSE(built.Holder(VINEYARD)->IsActiveSelf()) << "the other cards wait";
    EXPECT_FALSE(built.orbit->freecam) << "the camera flies to the building";
    EXPECT_FALSE(CloseButtonShown());
    EXPECT_EQ(dioramas->idPointOfViewBuildingAppearing, "Pov_Hill_Hike");

    // 25 frames of 0.1 seconds are 2.5 seconds, half of the construction, so the value must be
    // midway between 0.6 and 0.25.
    kit.Frames(25, STEP);
    EXPECT_NEAR(Transition(built, HIKE), 0.425f, 1e-4f);
    EXPECT_TRUE(dioramas->_isMakingBuildingConstructionAnimation);

    // About 2.5 seconds remain, so a limit of 3.0 leaves half a second to spare.
    ASSERT_TRUE(RunUntil([&] { return !dioramas->_isMakingBuildingConstructionAnimation; }, 3.0));
    // Compared exactly, because the last step must land on the end value and not merely close to
    // it.
    EXPECT_EQ(Transition(built, HIKE), DioramaManager::BUILDING_CONSTRUCTION_SHADER_ENDVALUE);
    EXPECT_EQ(Transition(built, VINEYARD), DioramaManager::BUILDING_CONSTRUCTION_SHADER_STARTVALUE)
        << "only the building under construction";
    EXPECT_TRUE(built.Holder(VINEYARD)->IsActiveSelf()) << "the other cards come back";
    EXPECT_FALSE(built.Holder(HIKE)->IsActiveSelf());
    EXPECT_TRUE(built.orbit->freecam);
    EXPECT_EQ(CloseButtonShown(), hadCloseButton);
    EXPECT_EQ(State(HIKE), 1);
    EXPECT_EQ(State(VINEYARD), 0);
}

TEST_F(ConstructionTest, ATapOnAnotherCardDuringAConstructionIsIgnored) {
    BuiltDiorama built = BuildWithCards();
    dioramas->OnClick(built.Back(HIKE));
    kit.Frames(10, STEP);
    // No frame runs between this reading and the check after the second tap, so any difference
    // would come from the tap restarting the countdown.
    const float countdown = dioramas->_buildingConstructionCountdown;

    dioramas->OnClick(built.Back(VINEYARD));
    EXPECT_EQ(State(VINEYARD), 0);
    EXPECT_FALSE(built.Building(VINEYARD)->IsActiveSelf());
    EXPECT_EQ(dioramas->_buildingConstructionCountdown, countdown);
    // A single entry shows that the refused building was not added to the materials being
    // animated.
    ASSERT_EQ(dioramas->_buildingMaterialsList.size(), 1u);
    EXPECT_EQ(dioramas->_buildingMaterialsList.front(), built.Material(HIKE));

    // One second has passed and four remain, within the limit of five.
    ASSERT_TRUE(RunUntil([&] { return !dioramas->_isMakingBuildingConstructionAnimation; }, 5.0));
    EXPECT_EQ(Transition(built, HIKE), DioramaManager::BUILDING_CONSTRUCTION_SHADER_ENDVALUE);
    EXPECT_TRUE(built.Holder(VINEYARD)->IsActiveSelf());
    // Once the first is over the other card builds as any.
    dioramas->OnClick(built.Back(VINEYARD));
    EXPECT_EQ(State(VINEYARD), 1);
}

TEST_F(ConstructionTest, TappingACardsBackOnTheScreenStartsItsConstruction) {
    BuiltDiorama built = BuildWithCards();
    kit.Frames(2);
    const eng::Camera& camera = *built.camera->GetComponent<eng::Camera>();
    // The position goes through the diorama's own camera so that the tap takes the whole way over
    // the ray cast and the touch script. The z of the result is the depth, which is negative
    // behind the camera.
    const glm::vec3 onScreen = camera.WorldToScreenPoint(eng::Transform::Of(*built.Back(HIKE)).GetPosition());
    ASSERT_GT(onScreen.z, 0.0f) << "in front of the camera";

    ui.TapAt({onScreen.x, onScreen.y});
    EXPECT_TRUE(dioramas->_isMakingBuildingConstructionAnimation);
    EXPECT_EQ(State(HIKE), 1);
    EXPECT_EQ(State(VINEYARD), 0);
}

// The tooltip names the building being built: alone in a diorama of one
// building, after the diorama's name otherwise.
TEST_F(ConstructionTest, TheTooltipNamesTheBuildingUnderConstruction) {
    const jyr::managers::LocalisationManager& loc = *registry->localisationManager;
    const std::string building = loc.GetCardsLoc_Value(HIKE, jyr::model::LocMarevoConsts::Loc_Item_Card::Name).content;
    const std::string diorama = loc.GetMapLoc_Value(HILLS, jyr::model::LocMarevoConsts::Loc_Diorama::Name).content;
    // An empty name would let the first case pass with a tooltip that was never written.
    ASSERT_FALSE(building.empty());
    struct Case {
        const char* name;
        std::vector<std::string> listed;
        std::string shown;
    };
    // Both cases have a slot for the hike alone; what decides the form of the text is the number
    // of buildings listed in the record.
    for (const Case& c : {Case{"one building", {HIKE}, building},
                          Case{"two buildings", {HIKE, VINEYARD}, diorama + " - " + building}}) {
        SCOPED_TRACE(c.name);
        registry->playerProfilBackupManager->CreateProfilPlayer(nullptr, false);
        BuiltDiorama built = Build(c.listed, {HIKE});
        SetState(HIKE, 0);
        dioramas->ShowBuilding(HIKE);
        ASSERT_TRUE(environment->infoAnimator);
        // The argument makes the search include inactive objects, so the text is found even while
        // its object is switched off.
        const eng::Text* tooltip = environment->infoAnimator->Object().GetComponentInChildren<eng::Text>(true);
        ASSERT_NE(tooltip, nullptr);
        EXPECT_EQ(tooltip->text, c.shown);
        // Six seconds, enough for the construction to finish before its diorama is destroyed.
        kit.Frames(60, STEP);
        eng::Destroy(*built.root);
        kit.Frames(1);
    }
}

TEST_F(ConstructionTest, AConstructionThatCannotRunLeavesTheSavedStateAsItWas) {
    // A null error means that no line is expected, and runs decides both the flag and the saved
    // state.
    struct Case {
        const char* name;
        int state;
        bool withMaterial;
        bool withHolder;
        const char* error;
        bool runs;
    };
    // A missing holder is logged but does not stop the construction. The other two cases stop
    // before anything is saved.
    const std::vector<Case> cases = {
        {"a building without renderer", 0, false, true, nullptr, false},
        {"a building not won", -1, true, true, "Error try to start batiment animation even if not in collection",
         false},
        {"a building without card holder", 0, true, false, "No dummy for diorama ItemCard_Hill_Hike", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        registry->playerProfilBackupManager->CreateProfilPlayer(nullptr, false);
        BuiltDiorama built = Build({HIKE}, {HIKE});
        SetState(HIKE, c.state);
        // The parts are taken out of the manager's tables, not out of the scene, and only after
        // Build has filled those tables.
        if (!c.withMaterial) dioramas->buildingMaterialByID.erase(HIKE);
        if (!c.withHolder) dioramas->dummyGObyID.erase(HIKE);

        dioramas->ShowBuilding(HIKE);
        if (c.error != nullptr) {
            EXPECT_TRUE(kit.Log().ContainsError(c.error));
        }
        EXPECT_EQ(dioramas->_isMakingBuildingConstructionAnimation, c.runs);
        // A refused construction must not touch the state: 0 stays 0 and -1 stays -1.
        EXPECT_EQ(State(HIKE), c.runs ? 1 : c.state);
        kit.Frames(60, STEP);
        EXPECT_FALSE(dioramas->_isMakingBuildingConstructionAnimation);
        eng::Destroy(*built.root);
        kit.Frames(1);
    }
}

TEST(LerpOnShader, SetsTheTransitionOnTheClampedShareOfTheWay) {
    struct Case {
        float deltaLerp;
        float expected;
    };
    // Halfway gives 0.6 + 0.5 * (0.25 - 0.6) = 0.425. Shares of -1 and 3 are clamped to 0 and 1,
    // so they give the two ends.
    for (const Case& c : {Case{-1.0f, 0.6f}, Case{0.0f, 0.6f}, Case{0.5f, 0.425f}, Case{1.0f, 0.25f},
                          Case{3.0f, 0.25f}}) {
        eng::Material material;
        DioramaManager::LerpOnShader(&material, 0.6f, 0.25f, c.deltaLerp);
        EXPECT_NEAR(material.GetFloat(eng::Material::TRANSITION), c.expected, 1e-6f) << c.deltaLerp;
    }
    // A null material must be accepted; the check is simply that the call returns.
    DioramaManager::LerpOnShader(nullptr, 0.6f, 0.25f, 0.5f);
}

}  // namespace
}  // namespace buildingstest
