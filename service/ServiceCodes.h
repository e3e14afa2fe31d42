#pragma once

#include <string>

namespace marevo::service {

// Answer codes of the game service, as the client knows them.
namespace codes {
inline constexpr int OK = 0;
inline constexpr int SYSTEM_ERROR = 1;
inline constexpr int UNKNOWN_SERVICE = 2;
inline constexpr int NOT_IMPLEMENTED = 3;
inline constexpr int HASH_UNMATCH = 5;
inline constexpr int AUTHENTICATION_ERROR = 10;
inline constexpr int AUTHENTICATION_REQUIRED = 11;
inline constexpr int USERNAME_NOT_AVAILABLE = 12;
inline constexpr int EMAIL_NOT_VALID = 13;
inline constexpr int EMAIL_NOT_AVAILABLE = 14;
inline constexpr int TOKEN_INVALID = 15;
inline constexpr int USERNAME_INVALID = 16;
inline constexpr int ACCOUNT_INVALID = 17;
inline constexpr int UNKNOWN_LOCALE = 20;
inline constexpr int MISSION_INVALID = 21;
inline constexpr int TOURNAMENT_INVALID = 22;
inline constexpr int ACCOUNT_EXPIRED = 101;
inline constexpr int ACCOUNT_INACTIVE = 102;
}  // namespace codes

// The service's message for a code; the client shows none of them, but they
// make logs and manual checks readable.
std::string MessageFor(int code);

}  // namespace marevo::service
