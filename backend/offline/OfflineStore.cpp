/*
 * Keeps accounts, game data and tracking texts per user id in SQLite and reads them back. For game
 * data and tracking, the caller's table name is looked up in one of two constant lists, which
 * yields a ready statement; Connection binds the values to it and turns the outcome into one
 * SQLite code. The current-user forms take the id from the preferences and hand over to the forms
 * that are given one. A failing code goes to ReportFailure, and the flag it sets is shared by all
 * operations of the store.
 */
#include "backend/offline/OfflineStore.h"

#include <sqlite3.h>

#include <optional>
#include <vector>

#include "backend/offline/PasswordHash.h"
#include "backend/offline/StoreTables.h"
#include "core/log/JLog.h"
#include "engine/platform/PlayerPrefs.h"

namespace Assets::Scripts::Backend {

namespace {

using jyr::utils::JLog;
using Row = std::vector<std::string>;
using T = StoreTables;

// The statements of the tables a caller may name; a name not listed here
// has none, so no caller's text ever becomes part of a statement.
struct ValueTable {
    std::string_view name;
    const char* select;
    const char* insert;
};

// FetchForUser uses `select` without a null test, so an entry here needs one. A null `insert`
// makes InsertForUser refuse the table: SetGameData and SetTrackingData have further NOT NULL
// columns that its two values could not fill.
constexpr ValueTable READ_TABLES[] = {
    {T::SET_GAME_DATA, "SELECT gameinfo FROM SetGameData WHERE userid = ?", nullptr},
    {T::GET_GAME_DATA, "SELECT gameinfo FROM GetGameData WHERE userid = ?",
     "INSERT OR REPLACE INTO GetGameData (userid, gameinfo) VALUES (?, ?)"},
    {T::SET_TRACKING_DATA, "SELECT trackinginfo FROM SetTrackingData WHERE userid = ?", nullptr},
};

// InsertWithLastUpdateForUser and KeepOfflineGameUpload use `insert` without a null test, so an
// entry here needs one. The column order must match the order in which they list their values:
// user id, text, last update, mark.
constexpr ValueTable UPDATE_TABLES[] = {
    {T::SET_GAME_DATA, nullptr,
     "INSERT OR REPLACE INTO SetGameData (userid, gameinfo, last_update, data_posted) VALUES (?, ?, ?, ?)"},
    {T::SET_TRACKING_DATA, nullptr,
     "INSERT OR REPLACE INTO SetTrackingData (userid, trackinginfo, last_update, data_posted) VALUES (?, ?, ?, ?)"},
};

// The array size is deduced, so one search serves both lists. The name must match exactly, letter
// case included, and null means the table is not served.
template <std::size_t N>
const ValueTable* Find(const ValueTable (&tables)[N], const std::string& name) {
    for (const ValueTable& table : tables) {
        if (table.name == name) return &table;
    }
    return nullptr;
}

// The user id is the primary key, so REPLACE removes an earlier row of the same account and writes
// a whole new one.
constexpr const char* INSERT_ACCOUNT =
    "INSERT OR REPLACE INTO UserProfile (userid, userinfo, username, password, last_login) VALUES (?, ?, ?, ?, ?)";
// The user name is not unique in the table, so several rows may come back. The reader relies on
// this column order: 0 the answer, 1 the hash, 2 the last login.
constexpr const char* SELECT_ACCOUNTS = "SELECT userinfo, password, last_login FROM UserProfile WHERE username = ?";
constexpr const char* SELECT_MARK = "SELECT data_posted FROM SetGameData WHERE userid = ?";
// An UPDATE that matches no row still ends normally, so an unknown user id changes nothing and
// logs nothing.
constexpr const char* UPDATE_LAST_LOGIN = "UPDATE UserProfile SET last_login = ? WHERE userid = ?";
constexpr const char* UPDATE_MARK = "UPDATE SetGameData SET data_posted = ? WHERE userid = ?";

// A NULL column, possible for the password and last login, becomes "", since a std::string must
// not be built from a null pointer. The byte count is asked for after the text, as SQLite advises,
// and it keeps a text with an embedded NUL whole.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

}  // namespace

// One connection for one operation; closed, errors on closing ignored, when
// the operation ends.
struct OfflineStore::Connection {
    sqlite3* db = nullptr;
    // Kept so that Run can answer an open failure as its own result; callers then test one code
    // for both kinds of failure.
    int openCode = SQLITE_OK;

    explicit Connection(const std::filesystem::path& file) {
        openCode = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // Waits up to 200 milliseconds for a lock held by another connection before a statement
        // fails as busy.
        if (openCode == SQLITE_OK) sqlite3_busy_timeout(db, 200);
    }
    // SQLite may hand out a handle even when opening fails, so it is closed in either case;
    // closing a null handle does nothing.
    ~Connection() { (void)sqlite3_close_v2(db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs one statement with the values bound in order. The rows, each of
    // `columns` texts, go to `rows` when given. Answers SQLITE_OK or the failure.
    int Run(const char* sql, const std::vector<std::string>& values, std::vector<Row>* rows = nullptr,
            int columns = 0) {
        if (openCode != SQLITE_OK) return openCode;
        sqlite3_stmt* statement = nullptr;
        // Only the first statement of the text is compiled, which is why BEGIN, the inserts and
        // COMMIT are separate calls.
        int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        if (code != SQLITE_OK) {
            sqlite3_finalize(statement);
            return code;
        }
        // SQLite counts parameters from 1, so values[0] fills the first "?". SQLITE_TRANSIENT
        // makes SQLite take its own copy of the bytes. The first failed binding ends the loop.
        for (std::size_t i = 0; i < values.size() && code == SQLITE_OK; ++i) {
            code = sqlite3_bind_text(statement, static_cast<int>(i + 1), values[i].data(),
                                     static_cast<int>(values[i].size()), SQLITE_TRANSIENT);
        }
        // A failed binding leaves a code that skips this loop, so a half-bound statement is not
        // executed. Otherwise stepping goes on until something other than a row comes: two
        // matching rows give ROW, ROW, DONE, which is three steps.
        while (code == SQLITE_OK || code == SQLITE_ROW) {
            code = sqlite3_step(statement);
            if (code == SQLITE_ROW && rows != nullptr) {
                Row row;
                for (int c = 0; c < columns; ++c) row.push_back(ColumnText(statement, c));
                rows->push_back(std::move(row));
            }
        }
        sqlite3_finalize(statement);
        // DONE is how a finished statement reports success; callers compare with SQLITE_OK, so it
        // is translated here.
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }
};

OfflineStore::OfflineStore(std::filesystem::path file)
    : file(std::move(file)), passwordRounds(PasswordHash::DEFAULT_ROUNDS) {
    // A first run has no data folder yet; a folder that cannot be made shows
    // up as the store failing to open, reported once like any other failure.
    std::error_code ignored;
    // The parameter of the same name has already been moved from; `this->` reaches the member that
    // now holds the path. A bare file name has no parent, so there is no folder to make.
    if (!this->file.parent_path().empty()) std::filesystem::create_directories(this->file.parent_path(), ignored);
    CreateTables();
}

void OfflineStore::CreateTables() {
    Connection connection(file);
    for (std::string_view statement : T::CREATE_STATEMENTS) {
        // The copy into a std::string supplies the terminating NUL that Run relies on and a
        // string_view does not promise.
        int code = connection.Run(std::string(statement).c_str(), {});
        if (code != SQLITE_OK) {
            ReportFailure("creating the tables", code);
            return;
        }
    }
}

void OfflineStore::ReportFailure(const char* step, int sqliteCode) {
    if (failureReported) return;
    failureReported = true;
    // Only SQLite's name for the error: a message could quote a stored value.
    JLog::Error(std::string("Offline store - ") + step + " failed: " + sqlite3_errstr(sqliteCode));
}

// Read again on each call, so a change of account takes effect with the next operation.
std::string OfflineStore::CurrentUserId() { return eng::PlayerPrefs::GetString(CURRENT_USER_PREF, ""); }

std::string OfflineStore::handleFetchingFromDB(const std::string& table, const std::string& username,
                                               const std::string& password) {
    if (table != T::USER_PROFILE) return {};
    std::vector<Row> rows;
    Connection connection(file);
    if (int code = connection.Run(SELECT_ACCOUNTS, {username}, &rows, 3); code != SQLITE_OK) {
        ReportFailure("reading an account", code);
        return {};
    }
    // NOTE: two rows of one user name could both verify (the same password
    // for two accounts); their answers joined would be no answer at all, so
    // the latest login speaks.
    const Row* best = nullptr;
    for (const Row& row : rows) {
        // Each row of this user name costs a full key derivation, with the round count stored in
        // that row.
        if (!PasswordHash::Verify(password, row[1])) continue;
        // The logins are compared as texts, character by character, so their format must sort in
        // time order: "9" would beat "10". On equal texts the row read first stays.
        if (best == nullptr || row[2] > (*best)[2]) best = &row;
    }
    return best ? (*best)[0] : std::string();
}

std::string OfflineStore::handleFetchingFromDB(const std::string& table) { return FetchForUser(table, CurrentUserId()); }

std::string OfflineStore::FetchForUser(const std::string& table, const std::string& userId) {
    const ValueTable* known = Find(READ_TABLES, table);
    if (known == nullptr) return {};
    std::vector<Row> rows;
    Connection connection(file);
    if (int code = connection.Run(known->select, {userId}, &rows, 1); code != SQLITE_OK) {
        ReportFailure("reading a row", code);
        return {};
    }
    // The user id is the primary key, so there is at most one row. The caller cannot tell a
    // missing row from a failure or an empty text.
    return rows.empty() ? std::string() : rows.front()[0];
}

void OfflineStore::handleInsertion(const std::string& /*table*/, const std::string& answer, const std::string& userId,
                                   const std::string& username, const std::string& password,
                                   const std::string& lastLogin) {
    // The slow derivation runs before the connection is opened, so the file is not held open
    // meanwhile.
    std::string hash = PasswordHash::Make(password, passwordRounds);
    if (hash.empty()) {
        // Without its hash the row could never verify; an account row is never
        // written with the password in another form.
        JLog::Error("Offline store - the password hash could not be made; the account row is not written");
        return;
    }
    Connection connection(file);
    if (int code = connection.Run(INSERT_ACCOUNT, {userId, answer, username, hash, lastLogin}); code != SQLITE_OK) {
        ReportFailure("writing an account", code);
    }
}

void OfflineStore::handleInsertion(const std::string& table, const std::string& value) {
    InsertForUser(table, value, CurrentUserId());
}

void OfflineStore::InsertForUser(const std::string& table, const std::string& value, const std::string& userId) {
    const ValueTable* known = Find(READ_TABLES, table);
    if (known == nullptr || known->insert == nullptr) return;
    Connection connection(file);
    if (int code = connection.Run(known->insert, {userId, value}); code != SQLITE_OK) {
        ReportFailure("writing a row", code);
    }
}

void OfflineStore::handleInsertionWithLastUpdate(const std::string& table, const std::string& value,
                                                 const std::string& lastUpdate, const std::string& dataPosted) {
    InsertWithLastUpdateForUser(table, value, lastUpdate, dataPosted, CurrentUserId());
}

void OfflineStore::InsertWithLastUpdateForUser(const std::string& table, const std::string& value,
                                               const std::string& lastUpdate, const std::string& dataPosted,
                                               const std::string& userId) {
    const ValueTable* known = Find(UPDATE_TABLES, table);
    if (known == nullptr) return;
    Connection connection(file);
    if (int code = connection.Run(known->insert, {userId, value, lastUpdate, dataPosted}); code != SQLITE_OK) {
        ReportFailure("writing a row", code);
    }
}

void OfflineStore::KeepOfflineGameUpload(const std::string& userId, const std::string& content,
                                         const std::string& answer, const std::string& lastUpdate) {
    // A transaction belongs to its connection, so all steps must run on this one; calling
    // InsertForUser here would open another.
    Connection connection(file);
    // IMMEDIATE takes the write lock at the start, so a busy database fails here, before either
    // row is touched.
    int code = connection.Run("BEGIN IMMEDIATE", {});
    if (code == SQLITE_OK) {
        // The results of both Find calls are used unchecked: GetGameData must stay in READ_TABLES
        // with an insert, and SetGameData in UPDATE_TABLES.
        code = connection.Run(Find(READ_TABLES, std::string(T::GET_GAME_DATA))->insert, {userId, content});
    }
    if (code == SQLITE_OK) {
        code = connection.Run(Find(UPDATE_TABLES, std::string(T::SET_GAME_DATA))->insert,
                              {userId, answer, lastUpdate, std::string(PostedMark::NOT_POSTED)});
    }
    if (code == SQLITE_OK) code = connection.Run("COMMIT", {});
    if (code != SQLITE_OK) {
        // Without an open file there is nothing to roll back. The rollback itself fails when BEGIN
        // did, so its result is dropped and `code` still holds the first failure for the log.
        if (connection.openCode == SQLITE_OK) (void)connection.Run("ROLLBACK", {});
        ReportFailure("keeping an offline upload", code);
    }
}

std::string OfflineStore::fetchSetGameDataForDataPosted(const std::string& userId) {
    std::vector<Row> rows;
    Connection connection(file);
    if (int code = connection.Run(SELECT_MARK, {userId}, &rows, 1); code != SQLITE_OK) {
        ReportFailure("reading a mark", code);
        return {};
    }
    return rows.empty() ? std::string() : rows.front()[0];
}

void OfflineStore::updateLastLogin(const std::string& userId, const std::string& lastLogin) {
    Connection connection(file);
    if (int code = connection.Run(UPDATE_LAST_LOGIN, {lastLogin, userId}); code != SQLITE_OK) {
        ReportFailure("updating a row", code);
    }
}

void OfflineStore::updateDataPosted(const std::string& userId, const std::string& dataPosted) {
    Connection connection(file);
    // The values follow the order of the "?" marks: the new mark belongs to SET, the user id to
    // WHERE.
    if (int code = connection.Run(UPDATE_MARK, {dataPosted, userId}); code != SQLITE_OK) {
        ReportFailure("updating a row", code);
    }
}

}  // namespace Assets::Scripts::Backend
