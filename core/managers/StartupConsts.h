#pragma once

#include <string>

namespace jyr::managers {

// The names and texts of the start-up road: the scenes it loads, the objects
// it creates or looks for, and what it logs.
struct StartupConsts {
    // Scenes.
    static inline const std::string MAIN_SCENE = "MainScene";
    static inline const std::string UI_MENU = "UIMenu";
    static inline const std::string UI_MENU_MOBILE = "UIMenu_Mobile";
    static inline const std::string UI_MENU_MOBILE_3 = "UIMenu_Mobile_3";
    static inline const std::string UI_SCENE = "UIScene";
    static inline const std::string UI_SCENE_MOBILE = "UIScene_Mobile";
    static inline const std::string UI_SCENE_MOBILE_3 = "UIScene_Mobile_3";
    static inline const std::string CITY_GENERATION_BUILDINGS = "CityGeneration_Buildings";
    static inline const std::string EMPTY_SCENE = "EmptyScene";

    // Screens wider than this (width / height) get the "_3" layouts.
    static constexpr double WIDE_SCREEN_RATIO = 2.0;

    // Objects.
    static inline const std::string MAIN_ROOT = "MainRoot";
    static inline const std::string BACKEND_OBJECT = "Backend";
    static inline const std::string VIEWS_OBJECT = "Views";
    static inline const std::string LOADING_BAR = "LoadingBar";
    static inline const std::string LOADING_GAUGE = "Gauge";

    // The download cache under the persistent data directory.
    static inline const std::string DOWNLOAD_CACHE_FOLDER = "/Vandrel";

    // Log lines and the hosting page's script function.
    static inline const std::string STARTING_GAME = "Starting Game";
    static inline const std::string QUIT_GAME = "Quit Game";
    static inline const std::string SCENE_LOADED = "SceneLoaded";
    static inline const std::string STOP_PRELOADER = "stopPreloader";
};

}  // namespace jyr::managers
