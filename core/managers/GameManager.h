#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/managers/BaseManager.h"
#include "engine/runtime/Routine.h"

// The start-up road from the main scene to the login screen and, after login
// and the data downloads, into the game: it loads the menu and user-interface
// scenes, binds the views and sets up the other managers in a fixed order.
// The menu flow runs in between and calls back LaunchMenu and LaunchGame.
class GameManager : public jyr::managers::BaseManager {
public:
    // The answer code of a failed authentication (10, 101 or 102), for the
    // login screen's error text; 0 until the first such answer.
    static inline std::int32_t aunthenticationErrorType = 0;

    // Asks whether the device is online and answers through the callback.
    using ConnectivityProbe = std::function<eng::Routine(std::function<void(bool)>)>;

    void PrepareGame();
    void UIMenuSceneLoaded(const std::string& sceneName);
    void PrepareGame_AfterSceneLoaded();
    void LaunchMenu();
    void LaunchGame();
    void Localize();
    void QuitGame();

    // The menu and user-interface scenes for this screen: the "_3" layouts
    // when the width divided by the height is above 2.
    static std::string MenuSceneName();
    static std::string UISceneName();

    // Replaces the connectivity probe; by default it is the game-service
    // component's. Tests script the answer here.
    static void SetConnectivityProbe(ConnectivityProbe probe);
    static void Reset();

private:
    static bool IsWideScreen();
    void StartConnectivityProbe();
};
