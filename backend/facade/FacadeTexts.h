#pragma once

#include <string_view>

namespace Assets::Scripts::Backend {

// The texts the service facade writes or looks for itself.
struct FacadeTexts {
    // Game and tracking uploads without it are neither sent nor stored.
    static constexpr std::string_view MISSIONS = "missions";
    static constexpr std::string_view LAST_LOGIN = "last_login";
    static constexpr std::string_view LAST_UPDATE = "last_update";
    static constexpr std::string_view CONTENT_WITHOUT_MISSIONS = "content without missions";
    static constexpr std::string_view NO_STORED_GAME_DATA = "no game data stored on this device";
    static constexpr std::string_view NO_STORED_TRACKING_DATA = "no tracking data stored on this device";
    // The answer of an offline login that no stored account matches.
    static constexpr std::string_view LOCAL_AUTHENTICATION_ERROR = R"({"code":10,"message":"Authentication Error"})";
    static constexpr std::string_view GAME_WRAP_OPEN = R"({"game":)";
    static constexpr std::string_view UNAUTHENTICATE = "Unauthenticate";
    static constexpr std::string_view DOWNLOAD_REJECTED = "Rejcted ";
    static constexpr std::string_view PROFILE_RESPONSE = "PROFILE RESPONSE ::::::::::";
    static constexpr std::string_view OFFLINE_AUTHENTICATE = "Authenticate : username ";
    // Followed by the account's user id, in the credential store.
    static constexpr std::string_view LOGIN_KEY_PREFIX = "marevo.login-key.";
};

}  // namespace Assets::Scripts::Backend
