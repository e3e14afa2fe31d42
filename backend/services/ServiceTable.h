#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace Assets::Scripts::Backend {

// Names and texts of the transport that the protocol constants of `Services`
// do not hold.
struct TransportTexts {
    static constexpr std::string_view SET_LANGUAGE = "setLanguage";
    static constexpr std::string_view FIELD_LANGUAGE = "lang";
    static constexpr std::string_view DEFAULT_LANGUAGE = "english";
    static constexpr std::string_view CERTIFICATE_PLUS = "plus";
    static constexpr std::string_view FIELD_DEBUG = "debug";
    static constexpr std::string_view DEBUG_ON = "True";
    // The service refuses an empty form, so an empty one gets this field.
    static constexpr std::string_view FIELD_EMPTY_FORM = "bug";
    static constexpr std::string_view EMPTY_FORM = "cannot send empty";
    static constexpr std::string_view NO_AUTHENTICATION_KEY = "No authentication key";
    static constexpr std::string_view CONNECTION_LOST_PREF = "wasConnectionLost";
    static constexpr std::string_view CACHE_FOLDER = "Vandrel";
    static constexpr double TIMEOUT_SECONDS = 50;
};

// Whether a request carries the login fields "token" and "uid".
enum class LoginRule {
    // Sent, and the call is refused at once without a login key.
    Required,
    // Sent as they stand: the uid always, the key when there is one.
    Sent,
    None,
    // Not sent, and the login key is dropped before the request is built, so a
    // new login, a registration or an activation never carries an old key.
    NoneAndCleared,
};

enum class ServiceOperation {
    GetAssets,
    GetVersion,
    GetNews,
    Authenticate,
    Unauthenticate,
    Register,
    Resend,
    Activate,
    ResetPassword,
    ResetPasswordWithCode,
    SetUserData,
    GetUserData,
    SetGameData,
    GetGameData,
    SetData,
    GetData,
    GetTournaments,
    SetTournaments,
    GetRanking,
    SetCertificate,
    SetLanguage,
};

// One call of the game service. Query fields come after "ver" and, as the
// login rule says, "token" and "uid"; optional ones may be left out, the
// others keep this order. The payload names the members of the answer that
// the facade reads; the envelope's `code`, `message` and `hash` come with
// every answer.
struct ServiceRow {
    ServiceOperation operation;
    std::string_view name;  // the operation, as the transport's interface spells it
    std::string_view service;
    std::string_view verb;
    LoginRule login;
    std::vector<std::string_view> queryFields;
    std::vector<std::string_view> formFields;
    std::vector<std::string_view> payload;
};

// Every call, in the order of ServiceOperation.
const std::vector<ServiceRow>& ServiceTable();
const ServiceRow& ServiceRowOf(ServiceOperation operation);

}  // namespace Assets::Scripts::Backend
