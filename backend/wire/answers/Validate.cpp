/*
 * Sorts the nonzero answer codes for validate, which stores the raw code of a login refusal and
 * reports the kept code in the rejection.
 */
#include "backend/wire/answers/Validate.h"

namespace Assets::Scripts::Backend {

// An allowlist: a new service code is reported as 4 until it gets a case here. So 10 stays 10 and
// 16 becomes 4.
std::int32_t KeptAnswerCode(std::int32_t code) {
    switch (code) {
        case Services::RESPONSE_SYSTEM_ERROR:
        case Services::RESPONSE_UNKNOWN_SERVICE:
        case Services::RESPONSE_NOT_IMPLEMENTED:
        case Services::RESPONSE_UNKNOWN_CODE:
        case Services::RESPONSE_AUTHENTICATION_ERROR:
        case Services::RESPONSE_AUTHENTICATION_REQUIRED_ERROR:
        case Services::RESPONSE_USERNAME_NOT_AVAILABLE_ERROR:
        case Services::RESPONSE_EMAIL_NOT_VALID_ERROR:
        case Services::RESPONSE_EMAIL_NOT_AVAILABLE_ERROR:
        case Services::RESPONSE_TOKEN_INVALID_ERROR:
        case Services::RESPONSE_UNKNOWN_LOCALE:
        case Services::RESPONSE_MISSION_INVALID_ERROR:
        case Services::RESPONSE_TOURNAMENT_INVALID_ERROR:
        case Services::RESPONSE_ACCOUNT_EXPIRED:
        case Services::RESPONSE_ACCOUNT_INACTIVE:
            return code;
        default:
            // NOTE: 5, 30 and 31 are the client's own codes; from the service they
            // are as unknown as 16 or 17, and never mistaken for a local finding.
            return Services::RESPONSE_UNKNOWN_CODE;
    }
}

// The three codes accepted here are also kept above, so the stored value and the rejection's code
// agree.
bool IsAuthenticationErrorCode(std::int32_t code) {
    return code == Services::RESPONSE_AUTHENTICATION_ERROR || code == Services::RESPONSE_ACCOUNT_EXPIRED ||
           code == Services::RESPONSE_ACCOUNT_INACTIVE;
}

}  // namespace Assets::Scripts::Backend
