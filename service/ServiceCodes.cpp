/*
 * Maps an answer code to a short English text through one switch, without any state.
 */
#include "service/ServiceCodes.h"

namespace marevo::service {

// A new code needs a case here to get its own text. The case labels must differ, so two of these
// codes sharing one number in the client's table would stop the build.
std::string MessageFor(int code) {
    switch (code) {
        case codes::OK: return "OK";
        case codes::SYSTEM_ERROR: return "System error";
        case codes::UNKNOWN_SERVICE: return "Unknown service";
        case codes::NOT_IMPLEMENTED: return "Not implemented";
        case codes::HASH_UNMATCH: return "Payload does not match its hash";
        case codes::AUTHENTICATION_ERROR: return "Authentication Error";
        case codes::AUTHENTICATION_REQUIRED: return "Authentication required";
        case codes::USERNAME_NOT_AVAILABLE: return "User name not available";
        case codes::EMAIL_NOT_VALID: return "E-mail address not valid";
        case codes::EMAIL_NOT_AVAILABLE: return "E-mail address not available";
        case codes::TOKEN_INVALID: return "Token not valid";
        case codes::USERNAME_INVALID: return "User name not valid";
        case codes::ACCOUNT_INVALID: return "Account not valid";
        case codes::UNKNOWN_LOCALE: return "Unknown locale";
        case codes::MISSION_INVALID: return "Mission not valid";
        case codes::TOURNAMENT_INVALID: return "Tournament not valid";
        case codes::ACCOUNT_EXPIRED: return "Account expired";
        case codes::ACCOUNT_INACTIVE: return "Account not active";
        // Numbers outside the table are accepted too, so a caller may pass any code.
        default: return "Error";
    }
}

}  // namespace marevo::service
