#pragma once

#include <string>

#include "backend/wire/Services.h"

namespace marevo::service {

// Answer codes of the game service: the client's own table, so the two never drift.
namespace codes {
using Assets::Scripts::Backend::Services;
inline constexpr int OK = Services::RESPONSE_OK;
inline constexpr int SYSTEM_ERROR = Services::RESPONSE_SYSTEM_ERROR;
inline constexpr int UNKNOWN_SERVICE = Services::RESPONSE_UNKNOWN_SERVICE;
inline constexpr int NOT_IMPLEMENTED = Services::RESPONSE_NOT_IMPLEMENTED;
inline constexpr int HASH_UNMATCH = Services::RESPONSE_HASH_UNMATCH_CODE;
inline constexpr int AUTHENTICATION_ERROR = Services::RESPONSE_AUTHENTICATION_ERROR;
inline constexpr int AUTHENTICATION_REQUIRED = Services::RESPONSE_AUTHENTICATION_REQUIRED_ERROR;
inline constexpr int USERNAME_NOT_AVAILABLE = Services::RESPONSE_USERNAME_NOT_AVAILABLE_ERROR;
inline constexpr int EMAIL_NOT_VALID = Services::RESPONSE_EMAIL_NOT_VALID_ERROR;
inline constexpr int EMAIL_NOT_AVAILABLE = Services::RESPONSE_EMAIL_NOT_AVAILABLE_ERROR;
inline constexpr int TOKEN_INVALID = Services::RESPONSE_TOKEN_INVALID_ERROR;
inline constexpr int USERNAME_INVALID = Services::RESPONSE_USERNAME_INVALID_ERROR;
inline constexpr int ACCOUNT_INVALID = Services::RESPONSE_ACCOUNT_INVALID_ERROR;
inline constexpr int UNKNOWN_LOCALE = Services::RESPONSE_UNKNOWN_LOCALE;
inline constexpr int MISSION_INVALID = Services::RESPONSE_MISSION_INVALID_ERROR;
inline constexpr int TOURNAMENT_INVALID = Services::RESPONSE_TOURNAMENT_INVALID_ERROR;
inline constexpr int ACCOUNT_EXPIRED = Services::RESPONSE_ACCOUNT_EXPIRED;
inline constexpr int ACCOUNT_INACTIVE = Services::RESPONSE_ACCOUNT_INACTIVE;
}  // namespace codes

// The service's message for a code; the client shows none of them, but they
// make logs and manual checks readable.
std::string MessageFor(int code);

}  // namespace marevo::service
