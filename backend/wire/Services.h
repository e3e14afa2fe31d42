/*
 * Holds compile-time constants and no state: names and verbs are string views over literals, codes
 * are plain integers. An answer's code first goes through validate, which lets 0 pass and rejects
 * the rest with the code KeptAnswerCode gives. Only after that do the payload rules raise 1, 30 or
 * 31 for a missing member, and HandleAnswer 5 for a hash that differs. The service must agree on
 * the names and codes it shares with the client, so a value changed here on its own breaks the
 * exchange.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Assets::Scripts::Backend {

// The vocabulary of the game-service protocol: version, service names, verbs,
// field names and the answer codes. The transport, the facade and the answer
// checks all speak it, so it lives in one place.
class Services {
public:
    // The text and the three numbers below are separate literals with no check between them;
    // change them together, so that "0.2.0" keeps matching 0, 2 and 0.
    static constexpr std::string_view VERSION = "0.2.0";
    static constexpr std::int32_t VERSION_MAJOR = 0;
    static constexpr std::int32_t VERSION_MINOR = 2;
    static constexpr std::int32_t VERSION_REVISION = 0;

    static constexpr std::string_view GET_ASSETS = "getAssets";
    static constexpr std::string_view GET_NEWS = "getNews";
    static constexpr std::string_view AUTHENTICATION = "authenticate";
    static constexpr std::string_view UNAUTHENTICATION = "unauthenticate";
    static constexpr std::string_view REGISTER = "register";
    static constexpr std::string_view RESEND = "resend";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view RESET_PASSWORD = "resetPassword";
    static constexpr std::string_view SET_USER_DATA = "setUserData";
    static constexpr std::string_view GET_USER_DATA = "getUserData";
    static constexpr std::string_view SET_GAME_DATA = "setGameData";
    static constexpr std::string_view GET_GAME_DATA = "getGameData";
    static constexpr std::string_view SET_DATA = "setData";
    static constexpr std::string_view GET_DATA = "getData";
    static constexpr std::string_view GET_TOURNAMENTS = "getTournaments";
    // The service name is "setTournaments", in line with GET_TOURNAMENTS and not with this
    // constant's own name.
    static constexpr std::string_view SET_SCORE = "setTournaments";
    static constexpr std::string_view GET_RANKING = "getRanking";
    static constexpr std::string_view SET_CERTIFICATE = "setCertificate";
    static constexpr std::string_view GET_VERSION = "getVersion";

    static constexpr std::string_view METHOD_GET = "GET";
    static constexpr std::string_view METHOD_POST = "POST";

    static constexpr std::string_view FIELD_VERSION = "ver";
    static constexpr std::string_view FIELD_LOCALE = "locale";
    static constexpr std::string_view FIELD_EMAIL = "email";
    static constexpr std::string_view FIELD_USERNAME = "username";
    static constexpr std::string_view FIELD_PASSWORD = "password";
    static constexpr std::string_view FIELD_TOKEN = "token";
    // Same text as FIELD_TOKEN, so the two are one field by name: a query or form that used both
    // would carry "token" twice.
    static constexpr std::string_view FIELD_AUTHENTICATION_KEY = "token";
    static constexpr std::string_view FIELD_UID = "uid";
    static constexpr std::string_view FIELD_MISSION = "mission";
    static constexpr std::string_view FIELD_TOURNAMENT = "tournament";
    static constexpr std::string_view FIELD_DATA = "data";
    static constexpr std::string_view FIELD_HASH = "hash";
    static constexpr std::string_view FIELD_CIPHER_METHOD = "cm";
    static constexpr std::string_view FIELD_TYPE = "type";

    static constexpr std::string_view SET_COOKIE_FIELD = "Set-Cookie";
    static constexpr std::string_view COOKIE_FIELD = "Cookie";

    // Answer codes. 1 is also the code of every failure raised on the client.
    static constexpr std::int32_t RESPONSE_OK = 0;
    // Stands for several findings: HandleAnswer rejects with it for unreadable or empty text, the
    // rules for a missing asset, news, token, profile, tournament or rank, and a 1 from the
    // service is kept as it is. The rejection's text tells them apart.
    static constexpr std::int32_t RESPONSE_SYSTEM_ERROR = 1;
    static constexpr std::int32_t RESPONSE_UNKNOWN_SERVICE = 2;
    static constexpr std::int32_t RESPONSE_NOT_IMPLEMENTED = 3;
    // What every code the client does not keep is turned into.
    static constexpr std::int32_t RESPONSE_UNKNOWN_CODE = 4;
    // Raised by the client when a payload does not match its hash.
    static constexpr std::int32_t RESPONSE_HASH_UNMATCH_CODE = 5;
    static constexpr std::int32_t RESPONSE_AUTHENTICATION_ERROR = 10;
    // Equal to RESPONSE_AUTHENTICATION_ERROR, so a switch can list just one of the two; a second
    // case label of 10 does not compile.
    static constexpr std::int32_t RESPONSE_INCORRECT_USERNAME_PASSWORD = 10;
    static constexpr std::int32_t RESPONSE_AUTHENTICATION_REQUIRED_ERROR = 11;
    static constexpr std::int32_t RESPONSE_USERNAME_NOT_AVAILABLE_ERROR = 12;
    static constexpr std::int32_t RESPONSE_EMAIL_NOT_VALID_ERROR = 13;
    static constexpr std::int32_t RESPONSE_EMAIL_NOT_AVAILABLE_ERROR = 14;
    static constexpr std::int32_t RESPONSE_TOKEN_INVALID_ERROR = 15;
    // KeptAnswerCode does not list 16 and 17, so an answer with either is rejected with 4, while
    // its message and record still travel along.
    static constexpr std::int32_t RESPONSE_USERNAME_INVALID_ERROR = 16;
    static constexpr std::int32_t RESPONSE_ACCOUNT_INVALID_ERROR = 17;
    static constexpr std::int32_t RESPONSE_UNKNOWN_LOCALE = 20;
    static constexpr std::int32_t RESPONSE_MISSION_INVALID_ERROR = 21;
    static constexpr std::int32_t RESPONSE_TOURNAMENT_INVALID_ERROR = 22;
    // Raised by the client as "game null" and "data null".
    static constexpr std::int32_t RESPONSE_GAME_DATA_EMPTY_ERROR = 30;
    static constexpr std::int32_t RESPONSE_USER_DATA_EMPTY_ERROR = 31;
    static constexpr std::int32_t RESPONSE_ACCOUNT_EXPIRED = 101;
    static constexpr std::int32_t RESPONSE_ACCOUNT_INACTIVE = 102;

    static constexpr std::string_view RESPONSE_SYSTEM_ERROR_MESSAGE = "http failed or empty response or some thing else";
};

}  // namespace Assets::Scripts::Backend
