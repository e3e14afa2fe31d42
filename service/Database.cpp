/*
 * Wraps an SQLite connection and its prepared statements. Open creates the file, applies the
 * schema and adds columns that older files lack, then hands the connection over in a unique_ptr. A
 * Statement remembers its first failure: later binds and steps do nothing, so callers can chain
 * calls and check only the end result. Error texts go to one shared string on the Database,
 * guarded by its own mutex.
 */
#include "service/Database.h"

#include <fcntl.h>
#include <unistd.h>

namespace marevo::service {

namespace {

// Run in full at each open, since foreign_keys is a setting of the connection and not of the file.
// IF NOT EXISTS leaves a table already there as it is, so a column added here also needs an entry
// in ADDED.
const char* const SCHEMA[] = {
    "PRAGMA journal_mode=WAL",
    "PRAGMA foreign_keys=ON",
    // With WAL, NORMAL keeps the file consistent on a crash and spares a sync per write.
    "PRAGMA synchronous=NORMAL",
    "CREATE TABLE IF NOT EXISTS accounts ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " email TEXT NOT NULL UNIQUE,"
    " username TEXT NOT NULL UNIQUE COLLATE NOCASE,"
    " password_hash TEXT NOT NULL,"
    " profile TEXT NOT NULL,"
    " active INTEGER NOT NULL,"
    " created_at INTEGER NOT NULL,"
    " last_login TEXT)",
    "CREATE TABLE IF NOT EXISTS tokens ("
    " token_hash TEXT PRIMARY KEY,"
    " account_id INTEGER NOT NULL REFERENCES accounts(id),"
    " expires_at INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens(expires_at)",
    "CREATE TABLE IF NOT EXISTS codes ("
    " account_id INTEGER NOT NULL REFERENCES accounts(id),"
    " kind TEXT NOT NULL,"
    " code_hash TEXT NOT NULL,"
    " expires_at INTEGER NOT NULL,"
    " failures INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (account_id, kind))",
    "CREATE TABLE IF NOT EXISTS records ("
    " account_id INTEGER NOT NULL REFERENCES accounts(id),"
    " kind TEXT NOT NULL,"
    " body TEXT NOT NULL,"
    " updated_at INTEGER NOT NULL,"
    " PRIMARY KEY (account_id, kind))",
    "CREATE TABLE IF NOT EXISTS scores ("
    " account_id INTEGER NOT NULL REFERENCES accounts(id),"
    " tournament TEXT NOT NULL,"
    " mission TEXT NOT NULL,"
    " score INTEGER NOT NULL,"
    " updated_at INTEGER NOT NULL,"
    " PRIMARY KEY (account_id, tournament, mission))",
    "CREATE TABLE IF NOT EXISTS certificates ("
    " account_id INTEGER NOT NULL REFERENCES accounts(id),"
    " type TEXT NOT NULL,"
    " granted_at INTEGER NOT NULL,"
    " PRIMARY KEY (account_id, type))",
    "CREATE TABLE IF NOT EXISTS remote_log ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " received_at INTEGER NOT NULL,"
    " method TEXT NOT NULL,"
    " user_id TEXT NOT NULL,"
    " device_model TEXT NOT NULL,"
    " req_object TEXT NOT NULL,"
    " bytes INTEGER NOT NULL DEFAULT 0)",
};

}  // namespace

// A failed prepare leaves `statement` null, which the destructor may pass to sqlite3_finalize
// without harm.
Statement::Statement(Database& db, const char* sql) : db(db) {
    lastResult = sqlite3_prepare_v2(db.Handle(), sql, -1, &statement, nullptr);
    if (lastResult != SQLITE_OK) {
        failed = true;
        db.ReportError("prepare");
    }
}

Statement::~Statement() { sqlite3_finalize(statement); }

Statement& Statement::Bind(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary string may be bound. Indexes
    // start at 1.
    if (!failed && sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
        failed = true;
        db.ReportError("bind");
    }
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (!failed && sqlite3_bind_int64(statement, index, value) != SQLITE_OK) {
        failed = true;
        db.ReportError("bind");
    }
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (!failed && sqlite3_bind_null(statement, index) != SQLITE_OK) {
        failed = true;
        db.ReportError("bind");
    }
    return *this;
}

// True means a row is ready to read. False means either the end or an error, which Failed tells
// apart.
bool Statement::Next() {
    if (failed) return false;
    lastResult = sqlite3_step(statement);
    if (lastResult == SQLITE_ROW) return true;
    if (lastResult != SQLITE_DONE) {
        failed = true;
        // The low byte is the primary result code: a unique violation, 2067, masks to 19,
        // SQLITE_CONSTRAINT. Such a refusal still fails the statement but leaves the last error
        // text alone.
        if ((lastResult & 0xFF) != SQLITE_CONSTRAINT) db.ReportError("step");
    }
    return false;
}

// Steps to the end and discards the rows; a statement that changes nothing still counts as
// success.
bool Statement::Run() {
    while (Next()) {
    }
    return !failed;
}

// The text is fetched before its size, because the fetch may convert the value and change its
// length. Taking the size keeps embedded zero bytes, and NULL becomes an empty string.
std::string Statement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement, column);
    int size = sqlite3_column_bytes(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) : std::string();
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement, column); }

// Needed where NULL must differ from 0 or an empty string, which Int and Text return for it.
bool Statement::IsNull(int column) const { return sqlite3_column_type(statement, column) == SQLITE_NULL; }

eng::Outcome<std::unique_ptr<Database>> Database::Open(const std::filesystem::path& file) {
    using Result = eng::Outcome<std::unique_ptr<Database>>;
    // The file holds the accounts: it is made readable by its owner only
    // before SQLite opens it, and SQLite gives its WAL and SHM files the
    // same permissions.
    if (int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); fd >= 0) {
        ::close(fd);
    }
    sqlite3* connection = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.c_str(), &connection, flags, nullptr) != SQLITE_OK) {
        std::string error = "cannot open the database " + file.string() + ": " +
                            (connection ? sqlite3_errmsg(connection) : "out of memory");
        // SQLite usually hands out a connection even when opening fails, and it must be closed
        // after its message is read. Closing null does nothing.
        sqlite3_close(connection);
        return Result::Failure(std::move(error));
    }
    // From here the unique_ptr closes the connection on every early return.
    std::unique_ptr<Database> db(new Database(connection));
    // Set before the schema runs, so that a file locked by another connection is waited for, up to
    // 5 seconds, instead of failing at once.
    sqlite3_busy_timeout(connection, 5000);
    for (const char* sql : SCHEMA) {
        if (!db->Execute(sql)) {
            return Result::Failure("cannot prepare the database " + file.string() + ": " + db->LastError());
        }
    }
    // A database made before codes counted their wrong tries, or before the
    // remote log kept its sizes, gains the column.
    struct AddedColumn {
        const char* table;
        const char* column;
        const char* sql;
    };
    // A new file already has both columns from SCHEMA, so the ALTERs are skipped. SQLite accepts a
    // NOT NULL column on an existing table only with a non-null default, here 0.
    const AddedColumn ADDED[] = {
        {"codes", "failures", "ALTER TABLE codes ADD COLUMN failures INTEGER NOT NULL DEFAULT 0"},
        {"remote_log", "bytes", "ALTER TABLE remote_log ADD COLUMN bytes INTEGER NOT NULL DEFAULT 0"}};
    for (const AddedColumn& added : ADDED) {
        if (!db->HasColumn(added.table, added.column) && !db->Execute(added.sql)) {
            return Result::Failure("cannot update the database " + file.string() + ": " + db->LastError());
        }
    }
    return Result::Success(std::move(db));
}

bool Database::HasColumn(const char* table, const char* column) {
    Statement s(*this, "SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
    s.Bind(1, std::string(table)).Bind(2, std::string(column));
    return s.Next();
}

// sqlite3_close refuses while statements are unfinalized, so every Statement must be destroyed
// before its Database.
Database::~Database() { sqlite3_close(connection); }

bool Database::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(connection, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::lock_guard lock(errorMutex);
        // The message is copied before it is freed, as SQLite allocated it.
        lastError = message ? message : "unknown error";
        sqlite3_free(message);
        return false;
    }
    return true;
}

// sqlite3_errmsg describes the connection's most recent call, so this must run straight after the
// one that failed.
void Database::ReportError(const std::string& what) {
    std::lock_guard lock(errorMutex);
    lastError = what + ": " + sqlite3_errmsg(connection);
}

// Returns a copy, since another thread may replace the text once the mutex is released.
std::string Database::LastError() const {
    std::lock_guard lock(errorMutex);
    return lastError;
}

}  // namespace marevo::service
