// The diorama scenes shipped with the game, opened as a building pin opens
// them: each of the map data's dioramas loads, its orbit camera starts on
// the building's point of view, and its background city takes the pooled
// buildings there are. Then what the diorama's set-up, its reward cards and
// its markers look up in the scenes, the templates and the game data.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "core/input/InteractionTouch.h"
#include "core/managers/Main.h"
#include "core/utils/SceneObjectUtils.h"
#include "data/managers/DataManager.h"
#include "data/model/Card.h"
#include "data/model/Diorama.h"
#include "data/model/Mission.h"
#include "engine/anim/Animator.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/GraphicRaycaster.h"
#include "engine/world3d/Transform.h"
#include "mission/CardManager.h"
#include "tests/kit/SampleContent.h"
#include "tests/world/dioramas/DioramaFixture.h"
#include "world/BillboardObject.h"
#include "world/CameraSettings.h"
#include "world/CityGenerationPool.h"
#include "world/MouseOrbitImproved.h"

namespace dioramas {
namespace {

using jyr::managers::ESceneType;
using jyr::utils::SceneObjectUtils;

eng::SceneObject* Deep(eng::SceneObject* parent, const std::string& name) {
    return SceneObjectUtils::GetSceneObjectInChildrenRecursivly(parent, name, false);
}

bool ResourceExists(const std::string& path, const std::vector<std::string>& extensions) {
    return eng::Runtime::Get().GetResources().Locate(path, extensions).Ok();
}

TEST_F(DioramaTest, EveryDioramaOfTheMapDataOpensOnItsBuildingsPointOfView) {
    const auto all = registry->dataManager->GetAllDioramas();
    ASSERT_TRUE(all);
    ASSERT_GE(all->size(), 2u);
    for (const auto& record : *all) {
        SCOPED_TRACE(record->id);
        const std::string& building = record->buildings->front();
        dioramas->ChangeCenterOnload(building, record->id);
        AnswerConnectionCheck();
        ASSERT_TRUE(RunUntil([&] { return dioramas->is3DSceneLoaded && scenes->scenesInLoading == 0; }));
        kit.Frames(2);

        eng::SceneObject* root = scenes->GetRootOfSceneType(ESceneType::Diorama);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->Name(), record->id);
        jyr::world::MouseOrbitImproved* orbit = dioramas->currentOrbitScript.Get();
        ASSERT_NE(orbit, nullptr);
        // The centred point of view holds the orbit's centre, and the rig stands on it.
        eng::SceneObject* point = root->FindChild("PointOfView/" + dioramas->idPoVCentered);
        ASSERT_NE(point, nullptr) << dioramas->idPoVCentered;
        const glm::vec3 at = eng::Transform::Of(*point).GetPosition();
        EXPECT_LT(glm::distance(eng::Transform::Of(*orbit->center).GetPosition(), at), 1e-3f);
        EXPECT_LT(glm::distance(eng::Transform::Of(*orbit->Object().Parent()).GetPosition(), at), 1e-3f);
        EXPECT_EQ(orbit->pov.Get(), point);

        // Every slot shows its model and has its point of view.
        eng::SceneObject* slots = root->FindChild("Interactive");
        ASSERT_NE(slots, nullptr);
        for (eng::SceneObject* slot : slots->GetChildren()) {
            SCOPED_TRACE(slot->Name());
            eng::SceneObject* model = slot->FindChild("Dummy_Building/Building");
            ASSERT_NE(model, nullptr);
            const eng::MeshFilter* filter = model->GetComponent<eng::MeshFilter>();
            ASSERT_NE(filter, nullptr);
            EXPECT_NE(filter->sharedMesh, nullptr);
            EXPECT_NE(model->GetComponent<eng::MeshRenderer>(), nullptr);
            EXPECT_NE(root->FindChild("PointOfView/Pov_" + slot->Name().substr(std::string("ItemCard_").size())),
                      nullptr);
        }
        // Navigation points lead to dioramas of the map data.
        for (eng::SceneObject* target : root->RequireChild("Navigation")->GetChildren()) {
            EXPECT_NE(registry->dataManager->GetDioramaFromId(target->Name()), nullptr) << target->Name();
        }
        EXPECT_FALSE(kit.Log().ContainsError(""));
        dioramas->ExitDiorama();
        dioramas->UnloadCurrentDiorama(true);
        kit.RunFor(3.0);
        EXPECT_FALSE(Loaded(record->id));
        // Between two dioramas the pool builds on.
        kit.RunFor(4.0);
    }
    EXPECT_GT(dioramas->cityGenerationPool->CreatedCount(jyr::world::BuildingType::HouseA), 0u);
}

TEST_F(DioramaTest, ADioramaOpenedAfterThePoolGrewPlacesItsBuildingsOnTheMarkers) {
    kit.RunFor(4.0);
    jyr::world::CityGenerationPool& pool = *dioramas->cityGenerationPool.Get();
    const std::size_t houses = pool.CreatedCount(jyr::world::BuildingType::HouseA);
    ASSERT_GT(houses, 0u);
    OpenAndShow("D_01_OldTown");
    EXPECT_EQ(pool.HandedOutCount(jyr::world::BuildingType::HouseA), houses);
    EXPECT_TRUE(pool.rootGOGen->IsActiveSelf());
    eng::SceneObject* root = scenes->GetRootOfSceneType(ESceneType::Diorama);
    eng::SceneObject* marker = root->FindChild("BackgroundCity/cityParent/1/houseA");
    ASSERT_NE(marker, nullptr);
    EXPECT_LT(glm::distance(eng::Transform::Of(*pool.Instance(jyr::world::BuildingType::HouseA, 0)).GetPosition(),
                            eng::Transform::Of(*marker).GetPosition()),
              1e-3f);
    dioramas->ExitDiorama();
    EXPECT_EQ(pool.HandedOutCount(jyr::world::BuildingType::HouseA), 0u);
    EXPECT_FALSE(pool.rootGOGen->IsActiveSelf());
}

// Every renderer of a slot's building takes part in the construction, and
// the renderer of "Building" itself marks it as one that can be built.
void ExpectBuildsUp(eng::SceneObject& building) {
    const auto* own = building.GetComponent<eng::MeshRenderer>();
    ASSERT_NE(own, nullptr) << "the building has no renderer of its own";
    std::vector<eng::MeshRenderer*> renderers = building.GetComponentsInChildren<eng::MeshRenderer>(true);
    for (const eng::MeshRenderer* renderer : renderers) {
        ASSERT_NE(renderer->GetMesh(), nullptr) << renderer->Object().Name();
        const std::size_t subMeshes = static_cast<std::size_t>(std::max(1, renderer->GetMesh()->SubMeshCount()));
        for (std::size_t i = 0; i < subMeshes; ++i) {
            const std::shared_ptr<eng::Material> material = renderer->MaterialFor(static_cast<int>(i));
            ASSERT_NE(material, nullptr) << renderer->Object().Name();
            EXPECT_TRUE(material->HasFloat(eng::Material::TRANSITION))
                << renderer->Object().Name() << " material " << material->Name();
        }
    }
}

TEST_F(DioramaTest, EveryShippedDioramaHoldsWhatItsSetUpAndItsBuildingsLookUp) {
    const auto all = registry->dataManager->GetAllDioramas();
    ASSERT_TRUE(all);
    const auto assigned = registry->dataManager->GetBuildingToDiorama();
    ASSERT_TRUE(assigned);
    for (const auto& record : *all) {
        SCOPED_TRACE(record->id);
        ASSERT_TRUE(ResourceExists("scenes/" + record->id, {".scene"}));
        eng::SceneObject& root = LoadScene(record->id);
        EXPECT_EQ(root.Name(), record->id);
        EXPECT_NE(root.GetComponent<eng::Animator>(), nullptr) << "the set-up turns the root's animator off";
        EXPECT_NE(root.GetComponentInChildren<jyr::world::MouseOrbitImproved>(true), nullptr);

        eng::SceneObject* slots = Deep(&root, "Interactive");
        ASSERT_NE(slots, nullptr);
        eng::SceneObject* points = root.FindChild("PointOfView");
        ASSERT_NE(points, nullptr);
        eng::SceneObject* navigation = root.FindChild("Navigation");
        ASSERT_NE(navigation, nullptr);

        std::set<std::string> slotIds;
        for (eng::SceneObject* slot : slots->GetChildren()) {
            const std::string id = slot->Name();
            SCOPED_TRACE(id);
            EXPECT_TRUE(slotIds.insert(id).second) << "two slots of one name";
            EXPECT_NE(std::find(record->buildings->begin(), record->buildings->end(), id), record->buildings->end())
                << "the diorama record does not list the slot's building";
            eng::SceneObject* building = Deep(slot, "Building");
            ASSERT_NE(building, nullptr);
            ExpectBuildsUp(*building);

            // A building of this diorama gets its card here and the camera flies to it.
            EXPECT_EQ(registry->dataManager->GetDioramaFromBuilding(id), record->id);
            eng::SceneObject* card = Deep(slot, "Dummy_Card");
            ASSERT_NE(card, nullptr);
            ASSERT_NE(card->Parent(), nullptr);
            EXPECT_NE(Deep(card->Parent(), "Dummy_Camera"), nullptr);
            // The card's face and back are placed with no world rotation and
            // the back behind along the holder's own z: a turned holder would
            // put the back on the wrong side and show the face mirrored.
            EXPECT_GT(glm::dot(eng::Transform::Of(*card).Forward(), glm::vec3(0.0f, 0.0f, 1.0f)), 0.999f);

            // Its card names the point of view it is seen from, one of this
            // scene's and of the record's, with the building on it.
            const auto item = registry->cardManager->GetItemCard(id, false);
            ASSERT_NE(item, nullptr);
            EXPECT_NE(points->FindChild(item->pointOfViewId), nullptr) << item->pointOfViewId;
            const auto& povs = *record->pointsOfView;
            const auto pov =
                std::find_if(povs.begin(), povs.end(), [&](const auto& p) { return p->id == item->pointOfViewId; });
            ASSERT_NE(pov, povs.end()) << item->pointOfViewId;
            EXPECT_EQ((*pov)->building, id);
            EXPECT_TRUE(ResourceExists("Gui_Assets/Card_Images/" + id, {".png", ".svg"}));
        }
        EXPECT_FALSE(slotIds.empty());

        // A point of view without a record would take the orbit's centre at set-up.
        for (eng::SceneObject* point : points->GetChildren()) {
            SCOPED_TRACE(point->Name());
            EXPECT_NE(point->GetComponent<jyr::world::CameraSettings>(), nullptr);
            const auto& povs = *record->pointsOfView;
            EXPECT_TRUE(std::any_of(povs.begin(), povs.end(), [&](const auto& p) { return p->id == point->Name(); }));
        }
        EXPECT_FALSE(navigation->GetChildren().empty());
        for (eng::SceneObject* target : navigation->GetChildren()) {
            SCOPED_TRACE(target->Name());
            EXPECT_NE(target->Name(), record->id);
            EXPECT_NE(registry->dataManager->GetDioramaFromId(target->Name()), nullptr);
            EXPECT_TRUE(ResourceExists("scenes/" + target->Name(), {".scene"}));
        }
        eng::Destroy(root);
        kit.Frames(1);
    }
    EXPECT_FALSE(kit.Log().ContainsError(""));
}

// Markers are copied from the background-building scene, which stays loaded
// on the map screen: the templates themselves must stay out of sight and out
// of reach there, and a copy must be whole and active by itself.
TEST_F(DioramaTest, TheMarkerTemplatesAreHiddenCanvasesWhoseCopiesFaceTheCameraAndTakeTaps) {
    EXPECT_EQ(eng::GraphicRaycaster::EnabledCount(), 0) << "a marker template can be tapped on the map";
    eng::SceneObject& point = eng::CreateObject("Point");
    point.AddComponent<eng::Transform>();
    for (const char* name : {"PoV_Camera", "PoV_Navigation", "PoV_Camera_MOBILE", "PoV_Navigation_MOBILE"}) {
        SCOPED_TRACE(name);
        eng::SceneObject* marker = Deep(buildings, name);
        ASSERT_NE(marker, nullptr);
        EXPECT_FALSE(marker->IsActiveInHierarchy()) << "the template is drawn on the map";
        eng::SceneObject& copy = eng::Instantiate(*marker, &point);
        EXPECT_TRUE(copy.IsActiveInHierarchy());
        const auto* canvas = copy.GetComponent<eng::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->IsWorldSpace());
        EXPECT_NE(copy.GetComponent<eng::Transform>(), nullptr);
        EXPECT_NE(copy.GetComponentInChildren<eng::GraphicRaycaster>(true), nullptr);
        EXPECT_NE(copy.GetComponentInChildren<jyr::utils::InteractionTouch>(true), nullptr);
        EXPECT_NE(copy.GetComponentInChildren<jyr::world::BillboardObject>(true), nullptr);
        // The first image shows whether the point is visible: it is the whole marker.
        const auto* image = copy.GetComponentInChildren<eng::Image>(true);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(copy.GetComponentsInChildren<eng::Image>(true).size(), 1u) << "a part would stay when it fades";
        EXPECT_TRUE(image->raycastTarget);
        EXPECT_TRUE(ResourceExists(image->sprite, {".png", ".svg"})) << image->sprite;
        // Between one and ten world units across: read from the diorama's camera, not over the whole view.
        const float across = eng::RectTransform::Of(copy).sizeDelta.x * eng::Transform::Of(copy).localScale.x;
        EXPECT_GT(across, 1.0f);
        EXPECT_LT(across, 10.0f);
    }
    kit.Frames(1);
    EXPECT_FALSE(kit.Log().ContainsError(""));
}

// The card of a reward building: its face is sized to zero by the placement,
// so its parts must keep sizes of their own; its back takes the tap.
TEST_F(DioramaTest, TheCardTemplatesLoadWithThePartsThePlacementLooksUp) {
    eng::SceneObject& holder = eng::CreateObject("Dummy_Card");
    holder.AddComponent<eng::Transform>();
    eng::SceneObject* front = eng::Instantiate("Gui_Assets/Prefabs/Card_Drag_3D", &holder);
    ASSERT_NE(front, nullptr);
    EXPECT_NE(front->GetComponent<eng::Transform>(), nullptr);
    EXPECT_NE(front->GetComponent<eng::Animator>(), nullptr);
    eng::SceneObject* colour = Deep(front, "Image_Color");
    ASSERT_NE(colour, nullptr);
    EXPECT_NE(colour->GetComponent<eng::Image>(), nullptr);
    EXPECT_NE(colour->FindChild<eng::Image>("Image"), nullptr);
    eng::SceneObject* title = Deep(front, "Title_Text");
    ASSERT_NE(title, nullptr);
    EXPECT_NE(title->GetComponent<eng::Text>(), nullptr);
    front->AddComponent<eng::Canvas>().renderMode = eng::RenderMode::WorldSpace;
    eng::RectTransform::Of(*front).sizeDelta = glm::vec2(0.0f);
    eng::Canvas::ForceUpdateCanvases();
    for (eng::SceneObject* part : {colour, colour->FindChild("Image"), title}) {
        const eng::Rect rect = eng::RectTransform::Of(*part).GetWorldRect();
        EXPECT_GT(rect.Width(), 20.0f) << part->Name();
        EXPECT_GT(rect.Height(), 20.0f) << part->Name();
    }

    eng::SceneObject* back = eng::Instantiate("3D_Assets/Prefabs/3D_Card_Back", &holder);
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back->GetComponent<eng::Transform>(), nullptr);
    EXPECT_NE(back->GetComponent<eng::Animator>(), nullptr);
    const auto* canvas = back->GetComponent<eng::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->IsWorldSpace());
    EXPECT_NE(back->GetComponent<eng::GraphicRaycaster>(), nullptr);
    const auto* face = back->GetComponent<eng::Image>();
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->raycastTarget);
    kit.Frames(1);
    EXPECT_FALSE(kit.Log().ContainsError(""));
}

// A mission of the sample content won for the first time gives the item
// cards played well as buildings to build; the first mission of the order,
// the one every new player wins first, starts with buildings of the old town.
TEST_F(DioramaTest, TheFirstMissionDealsBuildingsThatTheOldTownShows) {
    const auto order = registry->dataManager->GetOrdonnedMissionIDs();
    ASSERT_TRUE(order);
    ASSERT_FALSE(order->empty());
    datatest::LoadSampleMissions(*registry->dataManager, {order->front()});
    const auto mission = registry->dataManager->GetMission(order->front());
    ASSERT_NE(mission, nullptr);
    eng::SceneObject& root = LoadScene("D_01_OldTown");
    int shown = 0;
    for (const std::string& id : *mission->startingItemCardsIds) {
        if (registry->dataManager->GetDioramaFromBuilding(id) == "D_01_OldTown" && root.FindChild("Interactive/" + id))
            ++shown;
    }
    EXPECT_GE(shown, 1);
}

}  // namespace
}  // namespace dioramas
