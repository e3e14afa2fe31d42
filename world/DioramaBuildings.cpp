/*
 * Fills the current diorama with its buildings: finished ones are switched on, and unbuilt ones
 * get a turning 3D card to tap. Update drives two timed jobs that idle until their flag is set.
 * ActiveAvailableBuild starts the card pass, which handles one building per step and then releases
 * the background city. A tap goes through OnClick to ShowBuilding, which takes over the camera,
 * hides controls and starts a countdown; RunConstruction animates the materials and finally hands
 * control back. The two halves share the orbit script, the point of view's id and the material
 * list through members.
 */
#include <algorithm>
#include <vector>

#include "backend/BackendManager.h"
#include "core/input/InteractionTouch.h"
#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SoundManager.h"
#include "core/utils/MobilePlatform.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/utils/UIConsts.h"
#include "core/views/LocalisedText.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/managers/TrackingManager.h"
#include "data/model/Card.h"
#include "data/model/Diorama.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/anim/Animator.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/Transform.h"
#include "menus/SettingsView.h"
#include "mission/CardManager.h"
#include "mission_views/ItemCardFactory.h"
#include "progression/AchievementManager.h"
#include "progression/TutorialManager.h"
#include "world/CameraSettings.h"
#include "world/CityGenerationPool.h"
#include "world/CityRandomGeneration.h"
#include "world/DioramaManager.h"
#include "world/EnvironmentManager.h"
#include "world/MouseOrbitImproved.h"
#include "world/TurnOnAxis.h"

namespace jyr::managers {

using model::LocMarevoConsts;
using utils::JLog;
using utils::SceneObjectUtils;
using utils::UIConsts;

namespace {

// Front and back are drawn mirrored so that they read the right way round
// from the camera side of the card holder.
constexpr glm::vec3 CARD_FACE_SCALE{-0.8f, 0.8f, 1.0f};
// Measured in the holder's local units: with the holder scaled to 0.07, the back sits 1.5 * 0.07 =
// 0.105 from the front in the units of the holder's parent.
constexpr glm::vec3 CARD_BACK_OFFSET{0.0f, 0.0f, -1.5f};
constexpr float CARD_HOLDER_SCALE = 0.07f;

eng::SceneObject* DioramaRoot(SceneManager* scenes) {
    return scenes ? scenes->GetRootOfSceneType(ESceneType::Diorama) : nullptr;
}

eng::SceneObject* Descendant(eng::SceneObject* parent, const std::string& name) {
    return SceneObjectUtils::GetSceneObjectInChildrenRecursivly(parent, name, false);
}

// A missing object and a missing component both give null, so callers need a single test.
template <class T>
T* ComponentOfDescendant(eng::SceneObject* parent, const std::string& name) {
    eng::SceneObject* found = Descendant(parent, name);
    return found ? found->GetComponent<T>() : nullptr;
}

// An animator left running could overwrite the pose and scale that PlaceOnHolder has just set.
void DisableAnimator(eng::SceneObject& object) {
    if (eng::Animator* animator = object.GetComponent<eng::Animator>()) animator->SetEnabled(false);
}

// At the holder's origin with no rotation of its own in the world.
void PlaceOnHolder(eng::SceneObject& face, eng::SceneObject& holder) {
    eng::Transform& transform = eng::Transform::Of(face);
    // The parent is set first because the local values below are relative to it.
    transform.SetParent(&holder, false);
    transform.localPosition = glm::vec3(0.0f);
    transform.localScale = CARD_FACE_SCALE;
    // glm takes w first, so this is the identity rotation. It is set in world space, which cancels
    // whatever turn the holder has at this moment.
    transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void DrawInWorld(eng::Canvas& canvas) {
    canvas.renderMode = eng::RenderMode::WorldSpace;
    eng::Camera* main = eng::Camera::Main();
    canvas.worldCamera = main ? &main->Object() : nullptr;
}

}  // namespace

// Both calls return at once while their own flag is off, so an idle diorama costs two checks a
// frame.
void DioramaManager::Update() {
    RunCardPass();
    RunConstruction(eng::Runtime::Get().time.deltaTime);
}

// Starts the card pass from the first building, also when an earlier pass was still under way, and
// refreshes the building names kept for each point of view. The cards themselves appear over the
// following frames.
void DioramaManager::ActiveAvailableBuild() {
    DataManager* data = dataManager();
    std::shared_ptr<model::Diorama> diorama = data ? data->GetDioramaFromId(currentLocation) : nullptr;
    canInstantiate = true;
    counterForInstantiate = 0;
    // -1 means that no card has been handled yet, so the first step doesn't wait for the delay.
    previousCardTime = -1.0f;
    if (diorama && diorama->pointsOfView) {
        const LocalisationManager* loc = localisationManager();
        for (const std::shared_ptr<model::PointOfView>& pov : *diorama->pointsOfView) {
            if (!pov) continue;
            // Without a localisation manager the entry is still written, with an empty name, so
            // that lookups by this id find something.
            povToBuilding[pov->id] = loc ? loc->GetCardsLoc_Value(pov->building, LocMarevoConsts::Loc_Item_Card::Name)
                                         : views::LocString{};
        }
    }
    OnPointerExit(nullptr);
}

// Handles at most one building per call and waits more than delayBetweenCards between steps. With
// two buildings, the first step takes index 0, the second index 1, and a third finds the counter
// at 2 and closes the pass.
void DioramaManager::RunCardPass() {
    if (!canInstantiate) return;
    const float now = static_cast<float>(eng::Runtime::Get().time.time);
    if (previousCardTime != -1.0f && now - previousCardTime <= delayBetweenCards) return;
    previousCardTime = now;
    DataManager* data = dataManager();
    std::shared_ptr<model::Diorama> diorama = data ? data->GetDioramaFromId(currentLocation) : nullptr;
    // A diorama without a record has no buildings: its pass ends at once so
    // that its background city is still built.
    const int count = diorama && diorama->buildings ? static_cast<int>(diorama->buildings->size()) : 0;
    if (counterForInstantiate < count) {
        const std::string building = (*diorama->buildings)[static_cast<std::size_t>(counterForInstantiate)];
        // Moved on before the call, since InstantiateCard can leave early in many ways and a
        // skipped building must still use up its turn.
        ++counterForInstantiate;
        InstantiateCard(building);
        return;
    }
    // The background city waits for the last card, so that its generation
    // never competes with the cards for the same frames.
    canInstantiate = false;
    if (eng::SceneObject* root = DioramaRoot(sceneManager())) {
        // The search includes inactive objects, and the generator is enabled before it is
        // initialised.
        if (auto* generator = root->GetComponentInChildren<world::CityRandomGeneration>(true)) {
            generator->SetEnabled(true);
            generator->InitGeneration();
        }
    }
    // Set after InitGeneration has run, and also when the scene has no generator.
    if (world::CityGenerationPool* pool = cityGenerationPool.Get()) pool->canBuildCity = true;
}

// Decides by the saved state what the player sees: 1 shows the finished building, 0 gives a card
// if the building belongs to this diorama, and anything else shows nothing. The guided tour is the
// exception, where a finished building of this diorama gets a card again.
void DioramaManager::InstantiateCard(const std::string& b) {
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    // A missing profile counts as -1, which ends below without showing anything.
    const int state = profile ? profile->GetCollectionItemSavedState(b, SavedDataType::VisualElements) : -1;
    auto building = buildingGObyID.find(b);
    if (building == buildingGObyID.end()) return;
    DataManager* data = dataManager();
    const std::string assignedTo = data ? data->GetDioramaFromBuilding(b) : std::string{};

    if (state == 1 && isTutoActive) {
        if (assignedTo != currentLocation) {
            if (eng::SceneObject* shown = building->second.Get()) shown->SetActive(true);
            return;
        }
        // The guided tour lets the player build one of this diorama again.
    } else if (state == 1) {
        if (eng::SceneObject* shown = building->second.Get()) shown->SetActive(true);
        return;
    } else if (state != 0) {
        return;
    }
    // Reached with state 0 or by the tour's exception. Cards are made only for the diorama on
    // screen.
    if (assignedTo != currentLocation) return;

    CardManager* cards = cardManager();
    auto card = std::dynamic_pointer_cast<model::ItemCard>(cards ? cards->GetCard(b) : nullptr);
    auto holderFound = dummyGObyID.find(b);
    eng::SceneObject* holder = holderFound != dummyGObyID.end() ? holderFound->second.Get() : nullptr;
    // The template is copied only when both the card and its holder exist, so a failure leaves no
    // stray object. Past the check below, card, holder and front can all be used without further
    // tests.
    eng::SceneObject* front = card && holder ? eng::Instantiate(UIConsts::GAME_CARD_3D_TEMPLATE_PATH) : nullptr;
    if (front == nullptr) {
        JLog::Error(*this, "Cannot instanciate card prefab for id " + b);
        return;
    }

    const eng::Color textColor = factory ? factory->GetColor(card->colorId, true, true) : eng::Color{};
    const eng::Color backgroundColor = factory ? factory->GetColor(card->colorId, false, true) : eng::Color{};
    // A template without one of its parts still gives a card: the part is
    // left out and said so, so the asset can be mended.
    if (eng::Image* background = ComponentOfDescendant<eng::Image>(front, "Image_Color")) {
        background->color = backgroundColor;
        const std::string picture = UIConsts::GUI_CARD_IMAGES + "/" + card->id;
        eng::Image* image = ComponentOfDescendant<eng::Image>(&background->Object(), "Image");
        eng::Runtime* runtime = eng::Runtime::Current();
        // The picture is looked up before it is assigned, so a card without one keeps the
        // template's own sprite.
        const bool pictureExists = runtime && runtime->GetResources().Locate(picture, {".png", ".svg"}).Ok();
        if (image == nullptr) {
            JLog::Warning("DioramaManager - No Image in the 3D card for " + b);
        } else if (pictureExists) {
            image->sprite = picture;
        }
    } else {
        JLog::Warning("DioramaManager - No Image_Color in the 3D card for " + b);
    }
    if (eng::Text* title = ComponentOfDescendant<eng::Text>(front, "Title_Text")) {
        const LocalisationManager* loc = localisationManager();
        if (loc) {
            views::SetLocalisedText(localisationView.Get(), title,
                                    loc->GetCardsLoc_Value(card->id, LocMarevoConsts::Loc_Item_Card::Name));
        }
        // Outside the check for the localisation manager, so the template's text gets the right
        // colour even when it can't be translated.
        title->color = textColor;
    } else {
        JLog::Warning("DioramaManager - No Title_Text in the 3D card for " + b);
    }

    // The holder turns rather than the faces, so front and back stay aligned as they spin.
    world::TurnOnAxis& turn = holder->AddComponent<world::TurnOnAxis>();
    turn.Set(1.0f, false, true, false);

    PlaceOnHolder(*front, *holder);
    DisableAnimator(*front);

    // The card survives without a back, but the touch handler added below goes on the back, so
    // such a card gets none.
    eng::SceneObject* back = eng::Instantiate(UIConsts::GAME_CARD_TOGGLE_BACK);
    if (back != nullptr) {
        PlaceOnHolder(*back, *holder);
        DisableAnimator(*back);
        // The name carries the building's id to OnClick, which passes it on to ShowBuilding.
        // Renaming this object would break the tap.
        back->SetName(card->id);
        // Has to follow PlaceOnHolder, which resets the local position to zero.
        eng::Transform::Of(*back).localPosition = CARD_BACK_OFFSET;
    }

    eng::Canvas* frontCanvas = front->GetComponent<eng::Canvas>();
    DrawInWorld(frontCanvas ? *frontCanvas : front->AddComponent<eng::Canvas>());
    // Sized after the canvas is in place: adding one fits it to the screen.
    eng::RectTransform::Of(*front).sizeDelta = glm::vec2(0.0f);
    if (back != nullptr) {
        if (eng::Canvas* backCanvas = back->GetComponentInChildren<eng::Canvas>(true)) DrawInWorld(*backCanvas);
    }

    // Shrinks both faces through their parent: a face scale of 0.8 becomes 0.8 * 0.07 = 0.056.
    eng::Transform::Of(*holder).localScale = glm::vec3(CARD_HOLDER_SCALE);

    if (back != nullptr) {
        auto& touch = back->AddComponent<utils::InteractionTouch>();
        touch.OnTouchGO.Add(this, &DioramaManager::OnClick);
    }
}

// Goes by the saved state, not by which cards were made, so it switches the holder of each
// building saved with state 0 that has one here. Finished buildings are passed over, including one
// that the tour gave a card.
void DioramaManager::setCardsActive(bool value) {
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    if (profile == nullptr) return;
    const PlayerProfilBackupManager::SavedList unbuilt = profile->GetSavedVisualElements(0, false);
    if (!unbuilt) return;
    for (const std::shared_ptr<model::SavedData>& element : *unbuilt) {
        if (!element || element->state != 0) continue;
        auto holder = dummyGObyID.find(element->id);
        if (holder == dummyGObyID.end()) continue;
        if (eng::SceneObject* object = holder->second.Get()) object->SetActive(value);
    }
}

// Entry point of a tap on a card's back. The remaining cards are hidden after ShowBuilding and
// come back when RunConstruction ends.
void DioramaManager::OnClick(eng::SceneObject* go) {
    if (go == nullptr) return;
    // One construction at a time: a second tap would save and upload twice
    // and leave the first building's transition half way.
    if (_isMakingBuildingConstructionAnimation) return;
    ShowBuilding(go->Name());
    setCardsActive(false);
}

// Starts the construction of one building. The camera part is skipped when there is no orbit
// script or slot, and the building is still saved, animated and shown. An id without an entry in
// buildingMaterialByID is ignored.
void DioramaManager::ShowBuilding(const std::string& buildingID) {
    if (!buildingMaterialByID.contains(buildingID)) return;
    eng::SceneObject* root = DioramaRoot(sceneManager());
    // Kept in a member because RunConstruction has to release the same camera when the countdown
    // ends.
    currentOrbitScript = root ? root->GetComponentInChildren<world::MouseOrbitImproved>(true) : nullptr;
    auto holderFound = dummyGObyID.find(buildingID);
    eng::SceneObject* holder = holderFound != dummyGObyID.end() ? holderFound->second.Get() : nullptr;

    if (world::MouseOrbitImproved* orbit = currentOrbitScript.Get()) {
        DataManager* data = dataManager();
        const LocalisationManager* loc = localisationManager();
        std::shared_ptr<model::Diorama> diorama = data ? data->GetDioramaFromId(currentLocation) : nullptr;
        const views::LocString buildingName =
            loc ? loc->GetCardsLoc_Value(buildingID, LocMarevoConsts::Loc_Item_Card::Name) : views::LocString{};
        if (EnvironmentManager* environment = environmentManager()) {
            // A diorama with a single building shows just that building's name; otherwise the
            // diorama's name goes with it.
            if (diorama && diorama->buildings && diorama->buildings->size() == 1) {
                environment->OnPointerExitPOVUnique(buildingName);
            } else {
                const views::LocString dioramaName =
                    loc ? loc->GetMapLoc_Value(currentLocation, LocMarevoConsts::Loc_Diorama::Name)
                        : views::LocString{};
                environment->OnPointerExitPOV(dioramaName, buildingName);
            }
        }

        // The camera's target is looked up under the holder's parent, so it is not affected when
        // the holder is hidden below.
        eng::SceneObject* slot = holder ? holder->Parent() : nullptr;
        if (slot != nullptr) {
            orbit->SetCameraPosition(Descendant(slot, "Dummy_Camera"));
            SetPointsOfViewVisibility(false);
            SetNavPointVisibility(false);
            CardManager* cards = cardManager();
            auto card = std::dynamic_pointer_cast<model::ItemCard>(cards ? cards->GetCard(buildingID) : nullptr);
            // Remembered for RunConstruction, which moves the player to this point of view at the
            // end.
            idPointOfViewBuildingAppearing = card ? card->pointOfViewId : std::string{};
            eng::SceneObject* pov = Descendant(pointsOfViewContainer.Get(), idPointOfViewBuildingAppearing);
            if (auto* settings = pov ? pov->GetComponent<world::CameraSettings>() : nullptr) settings->SetSettings();
            if (EnvironmentManager* environment = environmentManager()) environment->SetExitButton(false);
            GlobalViewsManager* views = GlobalViewsManager::Instance();
            if (views && views->settingsView) views->settingsView->SetSettingsButton(false);
            // The orbit stays paused for the whole construction, and RunConstruction lifts the
            // pause.
            orbit->OnPause(true);
        } else {
            JLog::Error(*this, "No dummy for diorama " + buildingID);
        }
    }

    // Hidden here explicitly, because setCardsActive skips buildings with state 1, and in the
    // guided tour the tapped one can have that state.
    if (holder != nullptr) holder->SetActive(false);

    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    // Read before the save below changes the record. A missing profile also gives -1, so the
    // branch that saves can use the profile without a check.
    const int state = profile ? profile->GetCollectionItemSavedState(buildingID, SavedDataType::VisualElements) : -1;
    auto building = buildingGObyID.find(buildingID);
    eng::SceneObject* buildingObject = building != buildingGObyID.end() ? building->second.Get() : nullptr;
    if (state < 0) {
        JLog::Error(*this, "Error try to start batiment animation even if not in collection");
    } else {
        profile->UpdateSavedVisualElementPopped(buildingID);
        // Emptied first so that the animation drives only this building's materials and none from
        // an earlier construction.
        _buildingMaterialsList.clear();
        if (buildingObject != nullptr) {
            // Inactive children are included, since the building is not switched on until the end
            // of this method.
            for (eng::MeshRenderer* renderer : buildingObject->GetComponentsInChildren<eng::MeshRenderer>(true)) {
                for (const std::shared_ptr<eng::Material>& material : renderer->GetMaterials()) {
                    if (material) _buildingMaterialsList.push_back(material);
                }
            }
        }
        // Lets RunConstruction begin with the next Update and makes OnClick ignore taps until it
        // is done.
        _isMakingBuildingConstructionAnimation = true;
        _buildingConstructionCountdown = BUILDING_CONSTRUCTION_DURATION;
        if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::buildingConstruction, false);
    }
    // Also reached after the error above, so the building appears even when nothing was saved or
    // animated.
    if (buildingObject != nullptr) buildingObject->SetActive(true);
}

// While time is left, it moves the materials along their transition; on the frame the countdown
// reaches zero, it runs the closing steps once.
void DioramaManager::RunConstruction(float deltaTime) {
    if (!_isMakingBuildingConstructionAnimation) return;
    _buildingConstructionCountdown -= deltaTime;
    if (_buildingConstructionCountdown > 0.0f) {
        // Turns the time left into progress: with a quarter of the duration remaining, t is 1 -
        // 0.25 = 0.75.
        const float t = 1.0f - _buildingConstructionCountdown / BUILDING_CONSTRUCTION_DURATION;
        for (const std::shared_ptr<eng::Material>& material : _buildingMaterialsList) {
            LerpOnShader(material.get(), BUILDING_CONSTRUCTION_SHADER_STARTVALUE,
                         BUILDING_CONSTRUCTION_SHADER_ENDVALUE, t);
        }
        return;
    }

    // Cleared first, so the closing steps can't run again on the next frame and cards accept taps
    // again.
    _isMakingBuildingConstructionAnimation = false;
    if (world::MouseOrbitImproved* orbit = currentOrbitScript.Get()) {
        orbit->SetCameraPosition(nullptr);
        orbit->OnPause(false);
    }
    // Brings back the holders hidden by OnClick, except those whose building no longer has state
    // 0.
    setCardsActive(true);
    if (AchievementManager* achievements = achievementManager()) {
        if (GlobalManager* registry = globalManager()) {
            (void)registry->StartCoroutine(achievements->CheckForAchievement({model::AchievementType::Buildings}));
        }
    }
    eng::SceneObject* pov = Descendant(pointsOfViewContainer.Get(), idPointOfViewBuildingAppearing);
    const std::vector<eng::SceneObject*> povChildren = pov ? pov->GetChildren() : std::vector<eng::SceneObject*>{};
    // Goes to the first child of the point of view. A missing point of view, or one without
    // children, passes null.
    OnGoOnPointOfView(povChildren.empty() ? nullptr : povChildren.front());
    if (EnvironmentManager* environment = environmentManager()) environment->SetExitButton(true);
    // ShowBuilding hides the settings button on all devices, but on smartphones it is not brought
    // back here.
    if (!utils::MobilePlatform::isSmartphone()) {
        GlobalViewsManager* views = GlobalViewsManager::Instance();
        if (views && views->settingsView) views->settingsView->SetSettingsButton(true);
    }

    TutorialManager* tutorial = tutorialManager();
    // A listener on this event means the guided tour is waiting for the building. In that case the
    // tour goes on, and the upload and tracking in the other branch are skipped.
    if (tutorial != nullptr && !tutorial->OnBuildingAppeared.IsEmpty()) {
        tutorial->OnBuildingAppeared.Invoke(
            [this] {
                // Fetched again inside the callback instead of capturing the pointer, in case the
                // manager is gone when it runs.
                if (TutorialManager* bound = tutorialManager()) {
                    bound->OnBuildingAppeared.Remove(bound, &TutorialManager::NextTutorialStep);
                }
            },
            {});
        canClickPointsOfView = true;
        SetPointsOfViewVisibility(true);
        // The tour's next step points at this building's marker: it stays
        // tappable while it is not drawn.
        if (pov != nullptr) {
            if (eng::Image* image = pov->GetComponentInChildren<eng::Image>(true)) {
                eng::Color clear = image->color;
                clear.a = 0.0f;
                image->color = clear;
            }
        }
        SetNavPointVisibility(false);
    } else {
        SetNavPointVisibility(true);
        PlayerProfilBackupManager* profile = playerProfilBackupManager();
        // Uploads the game only when both the backend and a profile exist, after ShowBuilding has
        // recorded the new building.
        if (BackendManager* backend = backendManager(); backend && profile) {
            backend->SetGameData(profile->GetGameFromProfilPlayer());
        }
        if (TrackingManager* tracking = trackingManager(); tracking && profile) {
            const auto built = profile->GetSavedVisualElements(1, false);
            // Null entries and entries with another state are left out, so the number sent covers
            // finished buildings only. A missing list counts as 0.
            const int count = built ? static_cast<int>(std::count_if(built->begin(), built->end(), [](const auto& element) {
                return element && element->state == 1;
            }))
                                    : 0;
            tracking->UpdateAttractions_built(count);
            tracking->SendTrackingData();
        }
    }
    // The last animated frame stopped somewhere short of the end value, so the materials are set
    // to it exactly. Start and target are equal here, which makes the result independent of t.
    for (const std::shared_ptr<eng::Material>& material : _buildingMaterialsList) {
        LerpOnShader(material.get(), BUILDING_CONSTRUCTION_SHADER_ENDVALUE, BUILDING_CONSTRUCTION_SHADER_ENDVALUE, 1.0f);
    }
}

// Sets the material's transition to a point on the straight line between the two values: from 2 to
// 6 with 0.25 gives 2 + 4 * 0.25 = 3. The target may also be the smaller value.
void DioramaManager::LerpOnShader(eng::Material* material, float startVal, float targetVal, float deltaLerp) {
    if (material == nullptr) return;
    // Clamped so that a progress outside 0 to 1 can't push the shader past either end.
    const float t = std::clamp(deltaLerp, 0.0f, 1.0f);
    material->SetFloat(eng::Material::TRANSITION, startVal + (targetVal - startVal) * t);
}

}  // namespace jyr::managers
