#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/runtime/Outcome.h"

namespace marevo::service {

class Database;

// One prepared statement. Values are only ever bound, never pasted into SQL.
class Statement {
public:
    Statement(Database& db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& value);
    Statement& Bind(int index, std::int64_t value);
    Statement& BindNull(int index);

    // True while a row is there; false at the end or on an error (see Failed).
    [[nodiscard]] bool Next();
    // Runs a statement that returns no row; false on an error.
    [[nodiscard]] bool Run();
    bool Failed() const { return failed; }
    // SQLITE_CONSTRAINT and the like, for telling a taken name from a fault.
    int LastResult() const { return lastResult; }

    std::string Text(int column) const;
    std::int64_t Int(int column) const;
    bool IsNull(int column) const;

private:
    Database& db;
    sqlite3_stmt* statement = nullptr;
    bool failed = false;
    int lastResult = SQLITE_OK;
};

// The service's SQLite file: one connection, used by one request at a time.
// Request threads take the lock for each short step (never while
// hashing a password), and the file is in WAL mode so that a reader outside
// the service never blocks it.
class Database {
public:
    // Opens or creates the file and its tables.
    static eng::Outcome<std::unique_ptr<Database>> Open(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex); }
    // For statements without values (schema, transactions); false on an error.
    [[nodiscard]] bool Execute(const char* sql);
    bool HasColumn(const char* table, const char* column);
    sqlite3* Handle() { return connection; }
    void ReportError(const std::string& what);
    // The last error seen, for the log.
    std::string LastError() const;

private:
    explicit Database(sqlite3* connection) : connection(connection) {}
    sqlite3* connection;
    std::mutex mutex;
    mutable std::mutex errorMutex;
    std::string lastError;
};

}  // namespace marevo::service
