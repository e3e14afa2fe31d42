/*
 * Creates the view components under the persistent root and connects them to the widgets of two
 * loaded scenes. Instance builds the registry on demand and keeps it in a function-local reference
 * that later calls read. Binding goes through GlobalManager's scene manager: it supplies a scene
 * root, BuildHierarchy turns that into a searchable snapshot, and the views take their widgets
 * from it. The scene's root must be recorded before its bind call, because a missing root ends the
 * binding with an error and leaves the views as they were.
 */
#include "core/managers/GlobalViewsManager.h"

#include "core/input/InteractionTouch.h"
#include "core/managers/AllViews.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/MissionViewLinks.h"
#include "core/managers/SceneManager.h"
#include "core/managers/StartupConsts.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/SceneObjectUtils.h"
#include "mission_screens/CardAnimations.h"
#include "mission_screens/Particle2DEmitter.h"
#include "mission_screens/ParticlePathAnimation.h"
#include "mission_views/InteractionSingleClick.h"
#include "world/DisableInvisibleRenderers.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace jyr::managers {

namespace {
eng::Ref<GlobalViewsManager>& InstanceRef() {
    static eng::Ref<GlobalViewsManager> instance;
    return instance;
}
eng::Ref<eng::SceneObject>& ViewsRef() {
    static eng::Ref<eng::SceneObject> views;
    return views;
}

constexpr int SNAPSHOT_MAX_DEPTH = 100;
constexpr char SNAPSHOT_SEPARATOR = '/';
const std::string SNAPSHOT_MISSING = "GameObjectHierarchy from UIScene is empty";
}  // namespace

GlobalViewsManager* GlobalViewsManager::Instance() {
    if (GlobalViewsManager* existing = InstanceRef().Get()) return existing;

    eng::SceneObject* mainRoot = eng::FindObject(StartupConsts::MAIN_ROOT);
    if (mainRoot == nullptr) return nullptr;

    eng::SceneObject& views = mainRoot->CreateChild(StartupConsts::VIEWS_OBJECT);
    ViewsRef() = &views;
    GlobalViewsManager& registry = views.AddComponent<GlobalViewsManager>();
    // Stored before AddViews, so a view that reads Instance while it is being added gets this
    // registry instead of starting a second one. Fields further down the list are still null at
    // that point.
    InstanceRef() = &registry;
    registry.AddViews(views);
    return &registry;
}

eng::SceneObject* GlobalViewsManager::viewsGO() { return ViewsRef().Get(); }

// Clears the references without destroying the "Views" object, so a test that keeps the same root
// would get another "Views" child from the next Instance call.
void GlobalViewsManager::Reset() {
    InstanceRef().Reset();
    ViewsRef().Reset();
}

void GlobalViewsManager::AddViews(eng::SceneObject& views) {
// Expands to one assignment per list entry, so a new view needs no edit here, but its full
// definition must be included because AddComponent constructs it.
#define MAREVO_ADD_VIEW(Type, field) field = &views.AddComponent<views::Type>();
    MAREVO_VIEWS(MAREVO_ADD_VIEW)
#undef MAREVO_ADD_VIEW
}

// Reading Instance may create the manager registry as a side effect. Without a registry a null
// root is passed on, so a missing registry and an unrecorded root end in the same logged error.
std::unique_ptr<utils::SceneObjectHierarchy> GlobalViewsManager::GetSceneObjectHierarchyFromUIMenu() {
    GlobalManager* registry = GlobalManager::Instance();
    return BuildHierarchy(registry ? registry->sceneManager->GetRootOfSceneType(ESceneType::MenuScene) : nullptr);
}

std::unique_ptr<utils::SceneObjectHierarchy> GlobalViewsManager::GetSceneObjectHierarchyFromUIScene() {
    GlobalManager* registry = GlobalManager::Instance();
    return BuildHierarchy(registry ? registry->sceneManager->GetRootOfSceneType(ESceneType::UIScene) : nullptr);
}

std::unique_ptr<utils::SceneObjectHierarchy> GlobalViewsManager::BuildHierarchy(eng::SceneObject* root) {
    if (root == nullptr) {
        utils::JLog::Error(*this, SNAPSHOT_MISSING);
        return nullptr;
    }
    auto hierarchy = std::make_unique<utils::SceneObjectHierarchy>(*root, SNAPSHOT_MAX_DEPTH, SNAPSHOT_SEPARATOR);
    // The types most widgets are bound as, gathered once so binding does not
    // query every object again. Images come twice; the second pass adds nothing.
    hierarchy->Load<eng::Animator>();
    hierarchy->Load<eng::Text>();
    hierarchy->Load<eng::Image>();
    hierarchy->Load<eng::Slider>();
    hierarchy->Load<eng::Button>();
    hierarchy->Load<eng::ToggleGroup>();
    hierarchy->Load<eng::RectTransform>();
    hierarchy->Load<views::ParticlePathAnimation>();
    hierarchy->Load<views::CardAnimations>();
    hierarchy->Load<eng::Toggle>();
    hierarchy->Load<eng::Image>();
    hierarchy->Load<views::Particle2DEmitter>();
    hierarchy->Load<eng::RawImage>();
    hierarchy->Load<views::InteractionSingleClick>();
    hierarchy->Load<utils::InteractionTouch>();
    hierarchy->Load<eng::InputField>();
    hierarchy->Load<eng::Dropdown>();
    return hierarchy;
}

// The snapshot is destroyed on return, so a view must not keep a pointer to it or to anything it
// owns.
void GlobalViewsManager::BindMenuView() {
    std::unique_ptr<utils::SceneObjectHierarchy> hierarchy = GetSceneObjectHierarchyFromUIMenu();
    if (!hierarchy) return;
    menuView->Bind(*hierarchy);
    backendFailureView->Bind(*hierarchy);
    pauseView->Bind(*hierarchy);
    tipsView->Bind(*hierarchy);
    loadingView->Bind(*hierarchy);
}

void GlobalViewsManager::BindViews() {
    std::unique_ptr<utils::SceneObjectHierarchy> hierarchy = GetSceneObjectHierarchyFromUIScene();
    if (!hierarchy) return;
    // menuView has widgets in both scenes: BindMenuView gives it the menu part through Bind, and
    // this call adds the user-interface part.
    menuView->BindUI(*hierarchy);
    missionSelectionView->Bind(*hierarchy);
    missionSelectionPopupView->Bind(*hierarchy);
    missionPopupView->Bind(*hierarchy);
    missionLeftPanelView->Bind(*hierarchy);
    missionLocationSelectionView->Bind(*hierarchy);
    missionCardSelectionView->Bind(*hierarchy);
    missionDeckView->Bind(*hierarchy);
    missionGameBoardView->Bind(*hierarchy);
    missionPickersOnMapView->Bind(*hierarchy);
    missionBilanView->Bind(*hierarchy);
    missionBilanExpandedView->Bind(*hierarchy);
    missionRewardsView->Bind(*hierarchy);
    zoomCardView->Bind(*hierarchy);
    zoomMapView->Bind(*hierarchy);
    communElementsView->Bind(*hierarchy);
    qteView->Bind(*hierarchy);
    popupView->Bind(*hierarchy);
    videoPlayerView->Bind(*hierarchy);
    collectionView->Bind(*hierarchy);
    achievementView->Bind(*hierarchy);
    dailyRewardsView->Bind(*hierarchy);
    settingsView->Bind(*hierarchy);
    newsView->Bind(*hierarchy);
    tournamentSelectionPopupView->Bind(*hierarchy);
    tournamentPopupView->Bind(*hierarchy);
    fadeController->Bind(*hierarchy);
    localisationView->Bind(*hierarchy);
    // Comes after the Bind calls and is skipped with them when there is no snapshot, so the
    // mission links stay unchanged in that case.
    LinkMissionViews(*this);

    if (eng::SceneObject* root = hierarchy->GetRootSceneObject()) {
        // The groups are collected into a vector before any component is added, so adding
        // components does not disturb the walk over the scene.
        for (eng::CanvasGroup* group : InvisibleRendererGroups(*root)) {
            group->Object().AddComponent<views::DisableInvisibleRenderers>();
        }
    }
}

std::vector<eng::CanvasGroup*> GlobalViewsManager::InvisibleRendererGroups(eng::SceneObject& root) {
    std::vector<eng::CanvasGroup*> groups =
        utils::SceneObjectUtils::GetComponentsInChildren<eng::CanvasGroup>(&root, true, false);
    // Erasing this way keeps the order of what remains, which preserves the pre-order of the walk.
    std::erase_if(groups, [](eng::CanvasGroup* group) { return !IsInvisibleRendererGroupName(group->Object().Name()); });
    return groups;
}

// Four names must match in full, case included, while "PICKER" may stand anywhere: "PICKER_2"
// passes, "Picker_2" and "Normal (1)" do not.
bool GlobalViewsManager::IsInvisibleRendererGroupName(const std::string& objectName) {
    return objectName == "Particles_Stars" || objectName == "Particle_Star" || objectName == "Normal" ||
           objectName == "Over" || objectName.find("PICKER") != std::string::npos;
}

}  // namespace jyr::managers
