#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class CanvasGroup;
}

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {
class MenuView;
class MissionSelectionView;
class MissionSelectionPopupView;
class MissionPopupView;
class MissionLeftPanelView;
class MissionLocationSelectionView;
class MissionCardSelectionView;
class MissionDeckView;
class MissionGameBoardView;
class MissionPickersOnMapView;
class MissionBilanView;
class MissionBilanExpandedView;
class MissionRewardsView;
class ZoomCardView;
class ZoomMapView;
class QteView;
class PopupView;
class VideoPlayerView;
class PauseView;
class BackendFailureView;
class CommunElementsView;
class CollectionView;
class AchievementView;
class DailyRewardsView;
class TipsView;
class LoadingView;
class SettingsView;
class NewsView;
class TournamentSelectionPopupView;
class TournamentPopupView;
class FadeController;
class LocalisationView;
}  // namespace jyr::views

namespace jyr::managers {

// The registry of views: a component on the child "Views" of "MainRoot". The
// first read of Instance once "MainRoot" exists creates it and the 32 view
// components on "Views", in the order of the fields below. BindMenuView and
// BindViews bind the views to the menu and user-interface scenes through one
// snapshot of each scene, taken for the binding and dropped after it.
class GlobalViewsManager : public eng::Component {
public:
    // The registry, created on first use; null while "MainRoot" does not
    // exist, and then nothing is created.
    static GlobalViewsManager* Instance();
    // The object "Views" under "MainRoot".
    static eng::SceneObject* viewsGO();
    // Forgets the registry, so the next read of Instance creates a new one.
    static void Reset();

    // The five views of the menu scene.
    void BindMenuView();
    // The views of the user-interface scene, then the touch-disabling
    // component on the canvas groups of particles, pin looks and pickers.
    void BindViews();

    // Snapshots of the menu and user-interface scenes with the frequently used
    // component types gathered; null (with an error) while the scene's root is
    // not recorded.
    std::unique_ptr<utils::SceneObjectHierarchy> GetSceneObjectHierarchyFromUIMenu();
    std::unique_ptr<utils::SceneObjectHierarchy> GetSceneObjectHierarchyFromUIScene();

    // Whether a canvas group on an object of this name gets DisableInvisibleRenderers.
    static bool IsInvisibleRendererGroupName(const std::string& objectName);

    // The canvas groups below `root` whose objects get DisableInvisibleRenderers:
    // every descendant, active or not, in pre-order, the root itself
    // excluded, kept by the name rule above.
    static std::vector<eng::CanvasGroup*> InvisibleRendererGroups(eng::SceneObject& root);

    eng::Ref<views::MenuView> menuView;
    eng::Ref<views::MissionSelectionView> missionSelectionView;
    eng::Ref<views::MissionSelectionPopupView> missionSelectionPopupView;
    eng::Ref<views::MissionPopupView> missionPopupView;
    eng::Ref<views::MissionLeftPanelView> missionLeftPanelView;
    eng::Ref<views::MissionLocationSelectionView> missionLocationSelectionView;
    eng::Ref<views::MissionCardSelectionView> missionCardSelectionView;
    eng::Ref<views::MissionDeckView> missionDeckView;
    eng::Ref<views::MissionGameBoardView> missionGameBoardView;
    eng::Ref<views::MissionPickersOnMapView> missionPickersOnMapView;
    eng::Ref<views::MissionBilanView> missionBilanView;
    eng::Ref<views::MissionBilanExpandedView> missionBilanExpandedView;
    eng::Ref<views::MissionRewardsView> missionRewardsView;
    eng::Ref<views::ZoomCardView> zoomCardView;
    eng::Ref<views::ZoomMapView> zoomMapView;
    eng::Ref<views::QteView> qteView;
    eng::Ref<views::PopupView> popupView;
    eng::Ref<views::VideoPlayerView> videoPlayerView;
    eng::Ref<views::PauseView> pauseView;
    eng::Ref<views::BackendFailureView> backendFailureView;
    eng::Ref<views::CommunElementsView> communElementsView;
    eng::Ref<views::CollectionView> collectionView;
    eng::Ref<views::AchievementView> achievementView;
    eng::Ref<views::DailyRewardsView> dailyRewardsView;
    eng::Ref<views::TipsView> tipsView;
    eng::Ref<views::LoadingView> loadingView;
    eng::Ref<views::SettingsView> settingsView;
    eng::Ref<views::NewsView> newsView;
    eng::Ref<views::TournamentSelectionPopupView> tournamentSelectionPopupView;
    eng::Ref<views::TournamentPopupView> tournamentPopupView;
    eng::Ref<views::FadeController> fadeController;
    eng::Ref<views::LocalisationView> localisationView;

private:
    std::unique_ptr<utils::SceneObjectHierarchy> BuildHierarchy(eng::SceneObject* root);
    void AddViews(eng::SceneObject& views);
};

}  // namespace jyr::managers
