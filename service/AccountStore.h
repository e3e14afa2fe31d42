#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "service/Database.h"

namespace marevo::service {

struct Account {
    int id = 0;
    std::string email;     // lower case, the login name
    std::string username;
    std::string passwordHash;
    std::string profile;   // JSON object of the account's profile members
    bool active = false;
    std::int64_t createdAt = 0;
    std::string lastLogin;  // "yyyy-MM-dd HH:mm:ss", empty before the first login
};

// Accounts, login tokens and the activation and reset codes. Each call is one
// short locked step on the database.
class AccountStore {
public:
    explicit AccountStore(Database& db) : db(db) {}

    enum class Created { Ok, EmailTaken, UsernameTaken, Failed };
    [[nodiscard]] Created Create(const Account& account, int& id);
    std::optional<Account> FindByEmail(const std::string& email);
    std::optional<Account> FindById(int id);

    [[nodiscard]] bool Activate(int id);
    [[nodiscard]] bool SetPasswordHash(int id, const std::string& hash);
    [[nodiscard]] bool SetProfile(int id, const std::string& profile);
    [[nodiscard]] bool SetLastLogin(int id, const std::string& lastLogin);

    // Tokens are given here as their digests (see Secrets.h).
    [[nodiscard]] bool AddToken(const std::string& tokenDigest, int id, std::int64_t expiresAt, std::int64_t now);
    // The account of a token that has not expired by `now`.
    std::optional<int> AccountOfToken(const std::string& tokenDigest, std::int64_t now);
    [[nodiscard]] bool RemoveToken(const std::string& tokenDigest);
    [[nodiscard]] bool RemoveTokensOf(int id);

    // Wrong tries after which a code is thrown away: with 8 digits, a guess
    // then has one chance in 20 million before a new code must be asked.
    static constexpr int MAX_CODE_FAILURES = 5;

    // One code of each kind per account; a new one replaces the last.
    [[nodiscard]] bool SetCode(int id, const std::string& kind, const std::string& codeDigest, std::int64_t expiresAt);
    enum class CodeCheck { Valid, Wrong, Expired };
    // A valid code is used up by the check; so is an expired one, and one
    // checked wrong MAX_CODE_FAILURES times.
    CodeCheck UseCode(int id, const std::string& kind, const std::string& codeDigest, std::int64_t now);

private:
    std::optional<Account> FindWhere(const char* sql, const std::function<void(Statement&)>& bind);
    Database& db;
};

}  // namespace marevo::service
