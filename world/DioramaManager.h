#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/managers/BaseManager.h"
#include "core/managers/SceneManager.h"
#include "data/views/LocString.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"

namespace eng {
class Material;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace jyr::views {
class FadeController;
class ItemCardFactory;
class LocalisationView;
class PauseView;
}  // namespace jyr::views

namespace jyr::world {
class CityGenerationPool;
class MouseOrbitImproved;
}  // namespace jyr::world

namespace jyr::managers {

// Owns the diorama on screen: opens one from the map (or from another
// diorama) behind a full-screen fade, replaces one diorama by another through
// the scene "EmptyScene" so the old one's assets can be freed first, and
// leaves back to the map. At most one diorama is on screen at a time. Every
// step of the chain is a handler bound to an event that takes itself off that
// event when it runs.
class DioramaManager : public BaseManager {
public:
    using OnCompleteSceneLoaded = eng::Event<>;

    static inline const std::string EMPTY_SCENE = "EmptyScene";
    static inline const std::string LOADING_TEXT_REPLACING = "3/5";
    static constexpr float EMPTY_SCENE_HOLD_SECONDS = 2.0f;

    // At every game launch: the views, the loading bar, and the one pool of
    // background buildings of the run.
    virtual void InitData();
    // The registry calls both every frame. The dioramas draw nothing in
    // immediate mode; Update runs the card pass, then the construction.
    virtual void OnGUI() {}
    void Update() override;

    // The handler of a building pin: opens the diorama centred on the point
    // of view from which the building is seen.
    virtual void ChangeCenterOnload(const std::string& idBuilding, const std::string& dioramaID);
    void OpenDiorama(const std::string& locationID);
    // Shows the map again (the scene stays loaded) and forgets an opening
    // still waiting for its connection check or its fade.
    virtual void ExitDiorama();
    // Unloads the diorama through the empty scene: back to the map, or on to
    // sceneToLoad. (It always succeeds, so it answers nothing.)
    virtual void UnloadCurrentDiorama(bool backToMap);
    void LoadScene(const std::string& sceneName, ESceneType sceneType, ESceneLoadMode mode);

    // Diorama ids come with the downloaded game data and name scene files:
    // only plain ids of letters, digits, '_' and '-' are loaded.
    static bool IsAcceptedSceneName(const std::string& sceneName);

    // --- The chain, in the order its steps run -------------------------------
    void OpenDiorama_AfterCheckConnection();
    void StartLoading();
    void OnEmptySceneLoaded(const std::string& sceneName);
    void CloseEmptyScene(const std::string& sceneName);
    void LoadNextScene(const std::string& sceneName);
    void OnSceneLoaded(const std::string& sceneName);
    void LoadingFailed();
    eng::Routine WaitAndCloseEmptyScene();

    // --- State ------------------------------------------------------------------
    std::string currentLocation;
    std::string sceneToLoad;
    bool is3DSceneLoaded = false;
    bool loadedFromMap = false;
    bool loadedFromNav = false;
    std::string idPoVCentered;
    std::string currentPointOfViewID;

    eng::Ref<views::FadeController> fadeController;
    eng::Ref<eng::SceneObject> LoadingBarContainer;
    eng::Ref<eng::Slider> gaugeSlider;
    eng::Ref<eng::Text> loadingText;
    eng::Ref<views::PauseView> pauseView;
    eng::Ref<views::LocalisationView> localisationView;
    eng::Ref<world::CityGenerationPool> cityGenerationPool;
    eng::Ref<world::MouseOrbitImproved> currentOrbitScript;

    OnCompleteSceneLoaded OnSceneCompletelyLoaded;

    // --- Set-up of a loaded diorama (DioramaSetUp.cpp) -------------------------
    // Reads the scene's slots, places the markers, connects the orbit camera,
    // applies the guided tour's restrictions and starts the card pass.
    void SetUpLoadedDiorama();
    // Shows or hides every building of buildingGObyID.
    void SetBatimentActive(bool state);

    std::map<std::string, eng::Ref<eng::SceneObject>> buildingGObyID;
    // Its presence marks a building that can be constructed.
    std::map<std::string, std::shared_ptr<eng::Material>> buildingMaterialByID;
    std::map<std::string, eng::Ref<eng::SceneObject>> dummyGObyID;
    eng::Ref<eng::SceneObject> navigationContainer;
    eng::Ref<eng::SceneObject> pointsOfViewContainer;
    std::shared_ptr<views::ItemCardFactory> factory;
    bool isTutoActive = false;
    bool canClickPointsOfView = true;
    bool canClickNavPoints = true;

    // --- Reward buildings: the card pass and the construction (DioramaBuildings.cpp)
    static constexpr float delayBetweenCards = 0.5f;
    static constexpr float BUILDING_CONSTRUCTION_DURATION = 5.0f;
    static constexpr float BUILDING_CONSTRUCTION_SHADER_STARTVALUE = 0.6f;
    static constexpr float BUILDING_CONSTRUCTION_SHADER_ENDVALUE = 0.25f;

    // Starts the card pass and fills povToBuilding.
    void ActiveAvailableBuild();
    // Shows the building b or places its card.
    void InstantiateCard(const std::string& b);
    // Shows or hides the card holders of every building won but not built.
    void setCardsActive(bool value);
    // A tap on a card's back.
    void OnClick(eng::SceneObject* go);
    // Starts the construction of a building.
    void ShowBuilding(const std::string& buildingID);
    static void LerpOnShader(eng::Material* material, float startVal, float targetVal, float deltaLerp);

    std::map<std::string, views::LocString> povToBuilding;
    bool canInstantiate = false;
    int counterForInstantiate = 0;
    float previousCardTime = -1.0f;
    bool _isMakingBuildingConstructionAnimation = false;
    float _buildingConstructionCountdown = -1.0f;
    std::vector<std::shared_ptr<eng::Material>> _buildingMaterialsList;
    std::string idPointOfViewBuildingAppearing;

    // --- Navigation and points of view (DioramaNavigation.cpp) ---------------
    void OnClickOnPointOfView(eng::SceneObject* go);
    void OnPointerEnterPOV(eng::SceneObject* go);
    void OnClickOnNavPoint(eng::SceneObject* go);
    void OnPointerEnterNavPoint(eng::SceneObject* go);
    // Hover-exit on either kind of marker; the argument is not used.
    void OnPointerExit(eng::SceneObject* go);
    // Moves the camera to the point of view that is go's parent.
    void OnGoOnPointOfView(eng::SceneObject* go);
    void SetPointsOfViewVisibility(bool visible);
    void SetNavPointVisibility(bool visible);

private:
    // Loads a diorama into its slot; a scene the scene manager could not
    // record (missing file, no root) is reported as a failed load, with its
    // count taken back, so the opening returns to the map.
    eng::Routine LoadDiorama(std::string sceneName);
    void StartRoutine(eng::Routine routine);
    void SetLoadingBarVisible(bool visible);
    // The two halves of Update (DioramaBuildings.cpp).
    void RunCardPass();
    void RunConstruction(float deltaTime);
};

}  // namespace jyr::managers
