#pragma once

// The one list of the registry's views (components of namespace jyr::views on
// "Views"), in the order they are added. The registry's fields, their
// creation, the forward declarations and the test stand-ins are generated
// from it: adding a view is one line here and its header in AllViews.h.
//
// Each entry is X(Type, field): `field` is the registry's field.
#define MAREVO_VIEWS(X)                                                  \
    X(MenuView, menuView)                                                \
    X(MissionSelectionView, missionSelectionView)                        \
    X(MissionSelectionPopupView, missionSelectionPopupView)              \
    X(MissionPopupView, missionPopupView)                                \
    X(MissionLeftPanelView, missionLeftPanelView)                        \
    X(MissionLocationSelectionView, missionLocationSelectionView)        \
    X(MissionCardSelectionView, missionCardSelectionView)                \
    X(MissionDeckView, missionDeckView)                                  \
    X(MissionGameBoardView, missionGameBoardView)                        \
    X(MissionPickersOnMapView, missionPickersOnMapView)                  \
    X(MissionBilanView, missionBilanView)                                \
    X(MissionBilanExpandedView, missionBilanExpandedView)                \
    X(MissionRewardsView, missionRewardsView)                            \
    X(ZoomCardView, zoomCardView)                                        \
    X(ZoomMapView, zoomMapView)                                          \
    X(QteView, qteView)                                                  \
    X(PopupView, popupView)                                              \
    X(VideoPlayerView, videoPlayerView)                                  \
    X(PauseView, pauseView)                                              \
    X(BackendFailureView, backendFailureView)                            \
    X(CommunElementsView, communElementsView)                            \
    X(CollectionView, collectionView)                                    \
    X(AchievementView, achievementView)                                  \
    X(DailyRewardsView, dailyRewardsView)                                \
    X(TipsView, tipsView)                                                \
    X(LoadingView, loadingView)                                          \
    X(SettingsView, settingsView)                                        \
    X(NewsView, newsView)                                                \
    X(TournamentSelectionPopupView, tournamentSelectionPopupView)        \
    X(TournamentPopupView, tournamentPopupView)                          \
    X(FadeController, fadeController)                                    \
    X(LocalisationView, localisationView)
