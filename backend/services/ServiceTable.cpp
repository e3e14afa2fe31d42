/*
 * Holds the fixed description of every service call: its service name, verb, login rule, fields
 * and the answer members that get read. WebRequestServices looks a row up by operation and takes
 * the service, verb and login rule from it. The values of the fields come from the caller there,
 * so a field changed here needs the same change in that caller.
 */
#include "backend/services/ServiceTable.h"

#include "backend/wire/Services.h"

namespace Assets::Scripts::Backend {

namespace {
using S = Services;
constexpr auto GET = S::METHOD_GET;
constexpr auto POST = S::METHOD_POST;
// The upload envelope.
const std::vector<std::string_view> ENVELOPE = {S::FIELD_CIPHER_METHOD, S::FIELD_DATA, S::FIELD_HASH};
}  // namespace

// The table is built on the first call and copies ENVELOPE then, so that call has to come after
// this file's namespace-scope objects are initialised, not from another file's static initialiser.
const std::vector<ServiceRow>& ServiceTable() {
    using enum ServiceOperation;
    using enum LoginRule;
    // The position of a row is its key. A new operation needs its enumerator and its row at the
    // same place, or later operations get a neighbour's service and login rule.
    static const std::vector<ServiceRow> table = {
        {GetAssets, "GetAssets", S::GET_ASSETS, GET, None, {S::FIELD_LOCALE}, {}, {"locale", "asset"}},
        {GetVersion, "GetVersion", S::GET_VERSION, GET, Sent, {}, {}, {"version"}},
        {GetNews, "GetNews", S::GET_NEWS, GET, Sent, {S::FIELD_LOCALE}, {}, {"news"}},
        {Authenticate, "Authenticate", S::AUTHENTICATION, GET, NoneAndCleared, {S::FIELD_EMAIL, S::FIELD_PASSWORD},
         {}, {"token", "uid", "profile"}},
        {Unauthenticate, "Unauthenticate", S::UNAUTHENTICATION, GET, Required, {}, {}, {}},
        {Register, "Register", S::REGISTER, POST, NoneAndCleared, {S::FIELD_USERNAME, S::FIELD_PASSWORD},
         {S::FIELD_DATA}, {}},
        {Resend, "Resend", S::RESEND, GET, None, {S::FIELD_EMAIL}, {}, {}},
        {Activate, "Activate", S::ACTIVATE, GET, NoneAndCleared, {S::FIELD_EMAIL, S::FIELD_TOKEN}, {}, {}},
        {ResetPassword, "ResetPassword", S::RESET_PASSWORD, GET, None, {S::FIELD_EMAIL}, {}, {}},
        {ResetPasswordWithCode, "ResetPassword", S::RESET_PASSWORD, GET, None,
         {S::FIELD_EMAIL, S::FIELD_TOKEN, S::FIELD_PASSWORD}, {}, {}},
        {SetUserData, "SetUserData", S::SET_USER_DATA, POST, Required, {}, {S::FIELD_DATA}, {"profile"}},
        {GetUserData, "GetUserData", S::GET_USER_DATA, GET, Required, {}, {}, {"profile"}},
        {SetGameData, "SetGameData", S::SET_GAME_DATA, POST, Required, {}, ENVELOPE, {"game"}},
        {GetGameData, "GetGameData", S::GET_GAME_DATA, GET, Required, {}, {}, {"game"}},
        {SetData, "SetData", S::SET_DATA, POST, Required, {}, ENVELOPE, {"data"}},
        {GetData, "GetData", S::GET_DATA, GET, Required, {}, {}, {"data"}},
        {GetTournaments, "GetTournaments", S::GET_TOURNAMENTS, GET, Required, {S::FIELD_TOURNAMENT, S::FIELD_LOCALE},
         {}, {"tournament"}},
        {SetTournaments, "SetTournaments", S::SET_SCORE, POST, Required, {S::FIELD_TOURNAMENT, S::FIELD_MISSION},
         ENVELOPE, {}},
        {GetRanking, "GetRanking", S::GET_RANKING, GET, Required, {}, {}, {"rank"}},
        {SetCertificate, "SetCertificate", S::SET_CERTIFICATE, GET, Required, {S::FIELD_TYPE}, {}, {}},
        {SetLanguage, "SetLanguage", TransportTexts::SET_LANGUAGE, POST, Required, {}, {TransportTexts::FIELD_LANGUAGE}, {}},
    };
    return table;
}

// Uses the enumerator's number as the index: GetNews is 2 and gets the third row. There is no
// range check, so only declared enumerators may be passed.
const ServiceRow& ServiceRowOf(ServiceOperation operation) {
    return ServiceTable()[static_cast<std::size_t>(operation)];
}

}  // namespace Assets::Scripts::Backend
