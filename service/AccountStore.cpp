/*
 * Keeps accounts, login tokens and one-time codes in the SQL tables, each method taking the
 * database lock first and holding it until it returns. Values reach the SQL through numbered
 * binds, and a failed bind or prepare surfaces in the final Run or Next. The bool results say that
 * the statement ran, not that a row matched. Tokens and codes are looked up by digest and compared
 * with a `now` given by the caller, so no clock is read here.
 */
#include "service/AccountStore.h"

namespace marevo::service {

AccountStore::Created AccountStore::Create(const Account& a, int& id) {
    auto lock = db.Lock();
    {
        // One query answers both questions: column 0 is 1 when the row found has this email, and 0
        // when only its username matched. With "Ann" stored, asking for a new email and "ann"
        // finds the row through NOCASE and gives 0, hence UsernameTaken.
        Statement taken(db, "SELECT email = ?1 FROM accounts WHERE email = ?1 OR username = ?2 COLLATE NOCASE");
        taken.Bind(1, a.email).Bind(2, a.username);
        if (taken.Next()) {
            return taken.Int(0) ? Created::EmailTaken : Created::UsernameTaken;
        }
        // Next returns false both for no row and for an error, so only Failed tells a free name
        // from a query that broke.
        if (taken.Failed()) return Created::Failed;
    }
    Statement insert(db,
                     "INSERT INTO accounts (email, username, password_hash, profile, active, created_at, last_login)"
                     " VALUES (?, ?, ?, ?, ?, ?, NULL)");
    insert.Bind(1, a.email).Bind(2, a.username).Bind(3, a.passwordHash).Bind(4, a.profile);
    insert.Bind(5, std::int64_t{a.active ? 1 : 0}).Bind(6, a.createdAt);
    if (!insert.Run()) return Created::Failed;
    // The row id belongs to the connection's latest insert, so it must be read before the lock is
    // released. `id` is left untouched on every other outcome.
    id = static_cast<int>(sqlite3_last_insert_rowid(db.Handle()));
    return Created::Ok;
}

// Fills an Account by column position, so each query passed in must select the eight columns in
// the order read below. A failed query gives nothing, just like a missing account. A NULL
// last_login comes back as an empty string.
std::optional<Account> AccountStore::FindWhere(const char* sql, const std::function<void(Statement&)>& bind) {
    auto lock = db.Lock();
    Statement select(db, sql);
    bind(select);
    if (!select.Next()) return std::nullopt;
    Account a;
    a.id = static_cast<int>(select.Int(0));
    a.email = select.Text(1);
    a.username = select.Text(2);
    a.passwordHash = select.Text(3);
    a.profile = select.Text(4);
    a.active = select.Int(5) != 0;
    a.createdAt = select.Int(6);
    a.lastLogin = select.Text(7);
    return a;
}

std::optional<Account> AccountStore::FindByEmail(const std::string& email) {
    return FindWhere(
        "SELECT id, email, username, password_hash, profile, active, created_at, last_login FROM accounts WHERE email = ?",
        [&](Statement& s) { s.Bind(1, email); });
}

std::optional<Account> AccountStore::FindById(int id) {
    return FindWhere(
        "SELECT id, email, username, password_hash, profile, active, created_at, last_login FROM accounts WHERE id = ?",
        [&](Statement& s) { s.Bind(1, std::int64_t{id}); });
}

// An unknown id changes no row and still gives true; the same holds for the three setters that
// follow.
bool AccountStore::Activate(int id) {
    auto lock = db.Lock();
    Statement s(db, "UPDATE accounts SET active = 1 WHERE id = ?");
    return s.Bind(1, std::int64_t{id}).Run();
}

bool AccountStore::SetPasswordHash(int id, const std::string& hash) {
    auto lock = db.Lock();
    Statement s(db, "UPDATE accounts SET password_hash = ? WHERE id = ?");
    return s.Bind(1, hash).Bind(2, std::int64_t{id}).Run();
}

bool AccountStore::SetProfile(int id, const std::string& profile) {
    auto lock = db.Lock();
    Statement s(db, "UPDATE accounts SET profile = ? WHERE id = ?");
    return s.Bind(1, profile).Bind(2, std::int64_t{id}).Run();
}

bool AccountStore::SetLastLogin(int id, const std::string& lastLogin) {
    auto lock = db.Lock();
    Statement s(db, "UPDATE accounts SET last_login = ? WHERE id = ?");
    return s.Bind(1, lastLogin).Bind(2, std::int64_t{id}).Run();
}

// The purge and the insert share one lock, and a failed purge means no token is added. A digest
// already stored breaks the primary key and gives false.
bool AccountStore::AddToken(const std::string& tokenDigest, int id, std::int64_t expiresAt, std::int64_t now) {
    auto lock = db.Lock();
    // Expired tokens are dropped as new ones come, so the table stays small.
    Statement purge(db, "DELETE FROM tokens WHERE expires_at <= ?");
    if (!purge.Bind(1, now).Run()) return false;
    Statement s(db, "INSERT INTO tokens (token_hash, account_id, expires_at) VALUES (?, ?, ?)");
    return s.Bind(1, tokenDigest).Bind(2, std::int64_t{id}).Bind(3, expiresAt).Run();
}

// The bound is strict, the counterpart of the purge: a token with expires_at 1000 is found at 999
// but not at 1000. Unknown, expired and failed lookups all give nothing.
std::optional<int> AccountStore::AccountOfToken(const std::string& tokenDigest, std::int64_t now) {
    auto lock = db.Lock();
    Statement s(db, "SELECT account_id FROM tokens WHERE token_hash = ? AND expires_at > ?");
    s.Bind(1, tokenDigest).Bind(2, now);
    if (!s.Next()) return std::nullopt;
    return static_cast<int>(s.Int(0));
}

bool AccountStore::RemoveToken(const std::string& tokenDigest) {
    auto lock = db.Lock();
    Statement s(db, "DELETE FROM tokens WHERE token_hash = ?");
    return s.Bind(1, tokenDigest).Run();
}

bool AccountStore::RemoveTokensOf(int id) {
    auto lock = db.Lock();
    Statement s(db, "DELETE FROM tokens WHERE account_id = ?");
    return s.Bind(1, std::int64_t{id}).Run();
}

// The (account_id, kind) primary key makes REPLACE drop the earlier code, and its failure count
// restarts at 0.
bool AccountStore::SetCode(int id, const std::string& kind, const std::string& codeDigest, std::int64_t expiresAt) {
    auto lock = db.Lock();
    Statement s(db, "INSERT OR REPLACE INTO codes (account_id, kind, code_hash, expires_at, failures) VALUES (?, ?, ?, ?, 0)");
    return s.Bind(1, std::int64_t{id}).Bind(2, kind).Bind(3, codeDigest).Bind(4, expiresAt).Run();
}

AccountStore::CodeCheck AccountStore::UseCode(int id, const std::string& kind, const std::string& codeDigest,
                                              std::int64_t now) {
    auto lock = db.Lock();
    Statement s(db, "SELECT code_hash, expires_at, failures FROM codes WHERE account_id = ? AND kind = ?");
    s.Bind(1, std::int64_t{id}).Bind(2, kind);
    if (!s.Next()) return CodeCheck::Wrong;
    // The three columns are read out before the row is deleted or updated below.
    const bool matches = s.Text(0) == codeDigest;
    const bool expired = s.Int(1) <= now;
    // `failures` holds the wrong tries before this one. With a limit of 5, stored counts 0 to 3
    // are raised by one, while a stored 4 makes this the fifth wrong try and deletes the code.
    const bool lastTry = s.Int(2) + 1 >= MAX_CODE_FAILURES;
    auto remove = [&] {
        Statement drop(db, "DELETE FROM codes WHERE account_id = ? AND kind = ?");
        return drop.Bind(1, std::int64_t{id}).Bind(2, kind).Run();
    };
    if (!matches) {
        if (lastTry) {
            (void)remove();
        } else {
            Statement count(db, "UPDATE codes SET failures = failures + 1 WHERE account_id = ? AND kind = ?");
            (void)count.Bind(1, std::int64_t{id}).Bind(2, kind).Run();
        }
        return CodeCheck::Wrong;
    }
    // A matching code is accepted only once its row is gone; if the delete fails the answer is
    // Wrong, so the same code cannot succeed twice. Expired is reported only for a matching
    // digest.
    if (!remove()) return CodeCheck::Wrong;
    return expired ? CodeCheck::Expired : CodeCheck::Valid;
}

}  // namespace marevo::service
