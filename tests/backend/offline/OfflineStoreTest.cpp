/*
 * Tests of the offline store on a real SQLite file in a temporary data folder. Rows are written
 * through OfflineStore and read back through it or, where the file itself matters, by a separate
 * read-only connection. Calls without a user id take the account from a preference, so tests set
 * that first, while the ForUser forms name it. The last tests damage the surroundings instead: a
 * foreign file, a folder without write access, and processes killed during writes, where committed
 * rows must survive.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>

#include "backend/offline/BridgingDatabaseAndBackend.h"
#include "backend/offline/DataBaseManager.h"
#include "backend/offline/OfflineStore.h"
#include "backend/offline/PasswordHash.h"
#include "backend/offline/StoreTables.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/kit/EngineFixture.h"

namespace {

using Assets::Scripts::Backend::BridgingDatabaseAndBackend;
using Assets::Scripts::Backend::DataBaseManager;
using Assets::Scripts::Backend::OfflineStore;
using Assets::Scripts::Backend::PasswordHash;
using Assets::Scripts::Backend::StoreTables;

// This number is stored inside each hash, and the tests below spell it out as "$1000$", so both
// must change together.
constexpr int TEST_ROUNDS = 1000;

// Reads the file with SQLite directly, apart from the store.
std::vector<std::vector<std::string>> Query(const std::filesystem::path& file, const std::string& sql) {
    // A failed open or a statement that does not prepare gives no rows instead of an error, so
    // callers that index [0][0] rely on valid SQL and an existing file.
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    // Read-only, so a check can neither create the file nor alter it. SQLite may hand back a
    // handle even when opening fails, which is why the failure path closes it too.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                // The pointer is valid only until the next step, so the text is copied into the
                // row. NULL becomes "<null>" to keep it apart from an empty string.
                const unsigned char* text = sqlite3_column_text(statement, c);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "<null>");
            }
            rows.push_back(row);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

class OfflineStoreTest : public kit::EngineFixture {
protected:
    std::filesystem::path File() const { return kit.DataDir() / OfflineStore::FILE_NAME; }
    // Makes a new store on the same file at each call, so a test can open a second one to see what
    // reached the disk. The low round count keeps password hashing short.
    std::unique_ptr<OfflineStore> Open() {
        std::filesystem::create_directories(kit.DataDir());
        auto store = std::make_unique<OfflineStore>(File());
        store->SetPasswordRounds(TEST_ROUNDS);
        return store;
    }
    // Sets the account that the calls without a user id act for; it lasts until the next AsUser or
    // until the key is deleted.
    void AsUser(const std::string& id) { eng::PlayerPrefs::SetString(OfflineStore::CURRENT_USER_PREF, id); }
};

TEST_F(OfflineStoreTest, AFreshFileHasTheEightTablesWithTheirStatements) {
    auto store = Open();
    // Ordering by rowid gives the tables in the order they were created, so row i can be compared
    // with statement i.
    auto rows = Query(File(), "SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
    ASSERT_EQ(rows.size(), StoreTables::CREATE_STATEMENTS.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // SQLite keeps each statement as given, without its "IF NOT EXISTS".
        std::string expected(StoreTables::CREATE_STATEMENTS[i]);
        // 14 is the length of "IF NOT EXISTS " with its last space.
        expected.erase(expected.find("IF NOT EXISTS "), 14);
        EXPECT_EQ(rows[i][1], expected);
    }
    EXPECT_EQ(rows[0][0], "UserProfile");
    EXPECT_EQ(rows[7][0], "SetTournamentData");

    // Opening again keeps every row.
    AsUser("4");
    // The first store is still open when the second one reads, so this also shows that the row was
    // committed and not just held in the first connection.
    store->handleInsertion("GetGameData", "kept");
    EXPECT_EQ(Open()->handleFetchingFromDB("GetGameData"), "kept");
}

TEST_F(OfflineStoreTest, AFirstRunMakesTheDataFolder) {
    // Built without Open(), which would create the data folder itself; here the store has to make
    // all the missing levels before SQLite can create the file.
    const std::filesystem::path file = kit.DataDir() / "not" / "made" / "yet" / OfflineStore::FILE_NAME;
    OfflineStore store(file);
    AsUser("4");
    store.handleInsertion("GetGameData", "kept");
    EXPECT_EQ(store.handleFetchingFromDB("GetGameData"), "kept");
    EXPECT_EQ(Query(file, "SELECT count(*) FROM sqlite_master WHERE type = 'table'")[0][0],
              std::to_string(StoreTables::CREATE_STATEMENTS.size()));
}

TEST_F(OfflineStoreTest, TextsThatLookLikeSqlRoundTrip) {
    auto store = Open();
    // Each text serves as content, user id and user name in turn, so a value pasted into a
    // statement instead of bound would break it or change what it does. Every round has its own
    // user id, so no round reads another's row.
    const std::vector<std::string> texts{
        "O'Brien", "a; DROP TABLE UserProfile; --", R"({"q":"\"quoted\""})", "Robert'); DELETE FROM SetGameData;--",
        "emoji \xF0\x9F\x98\x80 and \xC3\xA9", ""};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        AsUser(text);
        store->handleInsertion("UserProfile", text, text, text, "pw'\"; x", "2026-01-01 00:00:00");
        EXPECT_EQ(store->handleFetchingFromDB("UserProfile", text, "pw'\"; x"), text);
        store->handleInsertion("GetGameData", text);
        EXPECT_EQ(store->handleFetchingFromDB("GetGameData"), text);
        // The arguments after the table are content, last update and posted mark. The mark is
        // given the text here as well, and fetchSetGameDataForDataPosted must return it unchanged.
        store->handleInsertionWithLastUpdate("SetGameData", text, text, text);
        EXPECT_EQ(store->handleFetchingFromDB("SetGameData"), text);
        EXPECT_EQ(store->fetchSetGameDataForDataPosted(text), text);
        store->handleInsertionWithLastUpdate("SetTrackingData", text, "1", "true");
        EXPECT_EQ(store->handleFetchingFromDB("SetTrackingData"), text);
    }
    // Still eight tables: the DROP text was stored as data and not run.
    EXPECT_EQ(Query(File(), "SELECT count(*) FROM sqlite_master WHERE type = 'table'")[0][0], "8");
}

TEST_F(OfflineStoreTest, NamesTheStoreDoesNotServeReadNothingAndWriteNothing) {
    auto store = Open();
    AsUser("1");
    // Several of these are real tables that the store does not serve by these calls. SQLite
    // ignores case in table names, so "getgamedata" would reach GetGameData if the store passed
    // names on without comparing them itself.
    for (const char* name : {"GetNews", "SetNews", "GetTrackingData", "SetTournamentData", "Nope",
                             "GetGameData; DROP TABLE GetGameData", "", "getgamedata"}) {
        SCOPED_TRACE(name);
        store->handleInsertion(name, "value");
        store->handleInsertionWithLastUpdate(name, "value", "1", "false");
        EXPECT_EQ(store->handleFetchingFromDB(name), "");
        EXPECT_EQ(store->handleFetchingFromDB(name, "user", "pw"), "");
    }
    // Inserting GetGameData's row works only under that name; SetGameData
    // takes only the form with its last update.
    store->handleInsertion("SetGameData", "value");
    store->handleInsertionWithLastUpdate("GetGameData", "value", "1", "false");
    // Counted straight from the file, since the store's empty answers alone would not show whether
    // a row had been written.
    for (const char* table : {"UserProfile", "GetGameData", "SetGameData", "SetTrackingData", "GetTrackingData",
                              "GetNews", "SetNews", "SetTournamentData"}) {
        EXPECT_EQ(Query(File(), std::string("SELECT count(*) FROM ") + table)[0][0], "0") << table;
    }
}

TEST_F(OfflineStoreTest, ThePasswordIsKeptOnlyAsASaltedHash) {
    auto store = Open();
    // After the table come the stored answer, user id, user name, password and last login. Both
    // users share a password so that their hashes can be compared.
    store->handleInsertion("UserProfile", "answer-1", "1", "ana", "s3cret", "2026-01-01 00:00:00");
    store->handleInsertion("UserProfile", "answer-2", "2", "bob", "s3cret", "2026-01-01 00:00:00");
    auto rows = Query(File(), "SELECT password FROM UserProfile ORDER BY userid");
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& row : rows) {
        EXPECT_EQ(row[0].find("s3cret"), std::string::npos);
        // rfind with position 0 tests for a prefix: the scheme's name and the round count must
        // open the stored text.
        EXPECT_EQ(row[0].rfind("pbkdf2-sha256$1000$", 0), 0u) << row[0];
    }
    EXPECT_NE(rows[0][0], rows[1][0]);  // another salt for the same password
    EXPECT_EQ(store->handleFetchingFromDB("UserProfile", "ana", "s3cret"), "answer-1");
    // A wrong password, an empty one and an unknown name all give the same empty answer, so a
    // caller cannot tell them apart.
    EXPECT_EQ(store->handleFetchingFromDB("UserProfile", "ana", "S3cret"), "");
    EXPECT_EQ(store->handleFetchingFromDB("UserProfile", "ana", ""), "");
    EXPECT_EQ(store->handleFetchingFromDB("UserProfile", "carl", "s3cret"), "");
}

TEST_F(OfflineStoreTest, StoredHashesThatAreNotOursNeverVerify) {
    const std::string good = PasswordHash::Make("pw", TEST_ROUNDS);
    ASSERT_TRUE(PasswordHash::Verify("pw", good));
    // Each entry departs from the good hash in one way: bare password, empty text, nothing after
    // the rounds, an extra last character, zero rounds, a count too big for 32 bits, another
    // scheme name. "pbkdf2-sha256" has 13 characters, so its '$' is at index 13; searching from 14
    // finds the one after the rounds, at 18 for "1000", and the substring from 19 is the part left
    // unchanged.
    for (const std::string& stored :
         {std::string("pw"), std::string(""), std::string("pbkdf2-sha256$1000$$"), good + "x",
          std::string("pbkdf2-sha256$0$") + good.substr(good.find('$', 14) + 1),
          std::string("pbkdf2-sha256$99999999999$") + good.substr(good.find('$', 14) + 1),
          std::string("md5$1000$") + good.substr(good.find('$', 14) + 1)}) {
        SCOPED_TRACE(stored);
        EXPECT_FALSE(PasswordHash::Verify("pw", stored));
    }
}

TEST_F(OfflineStoreTest, TwoAccountsOfOneNameAnswerWithTheLatestLogin) {
    auto store = Open();
    store->handleInsertion("UserProfile", "older", "1", "ana", "pw", "2026-01-01 10:00:00");
    store->handleInsertion("UserProfile", "newer", "2", "ana", "pw", "2026-03-01 09:00:00");
    // This row has the latest login of the three but another password, so a lookup with "pw" must
    // pass over it.
    store->handleInsertion("UserProfile", "other-password", "3", "ana", "pw2", "2026-06-01 09:00:00");
    EXPECT_EQ(store->handleFetchingFromDB("UserProfile", "ana", "pw"), "newer");
    // April 1 is later than the other account's March 1, so the answer moves from "newer" to
    // "older". The times are written year first, so their text order is also their time order.
    store->updateLastLogin("1", "2026-04-01 00:00:00");
    EXPECT_EQ(store->handleFetchingFromDB("UserProfile", "ana", "pw"), "older");
}

TEST_F(OfflineStoreTest, MarksAndLastLoginsChangeOnlyTheirOwnRow) {
    auto store = Open();
    EXPECT_EQ(store->fetchSetGameDataForDataPosted("5"), "");
    store->updateDataPosted("5", "true");  // no row, no change
    EXPECT_EQ(store->fetchSetGameDataForDataPosted("5"), "");

    store->InsertWithLastUpdateForUser("SetGameData", "game", "1", "false", "5");
    store->InsertWithLastUpdateForUser("SetTrackingData", "tracking", "1", "false", "5");
    store->InsertWithLastUpdateForUser("SetGameData", "game-6", "1", "false", "6");
    // The mark belongs to user 5's SetGameData row; user 6's row and user 5's SetTrackingData row
    // must keep "false".
    store->updateDataPosted("5", "true");
    EXPECT_EQ(store->fetchSetGameDataForDataPosted("5"), "true");
    EXPECT_EQ(store->fetchSetGameDataForDataPosted("6"), "false");
    EXPECT_EQ(Query(File(), "SELECT data_posted FROM SetTrackingData")[0][0], "false");

    store->handleInsertion("UserProfile", "a", "5", "ana", "pw", "2026-01-01 00:00:00");
    store->updateLastLogin("5", "2026-02-02 02:02:02");
    // User 9 has no profile. The query below expects user 5's row alone, so an update must not
    // insert one.
    store->updateLastLogin("9", "2026-02-02 02:02:02");
    EXPECT_EQ(Query(File(), "SELECT userid, last_login FROM UserProfile"),
              (std::vector<std::vector<std::string>>{{"5", "2026-02-02 02:02:02"}}));
}

TEST_F(OfflineStoreTest, WithoutACurrentUserTheReadsLookForTheEmptyId) {
    auto store = Open();
    // These forms take the user id as an argument, so the rows exist whatever the preference says;
    // the reads below must miss them because they look for the id "".
    store->InsertForUser("GetGameData", "of-7", "7");
    store->InsertWithLastUpdateForUser("SetGameData", "of-7", "1", "true", "7");
    eng::PlayerPrefs::DeleteKey(OfflineStore::CURRENT_USER_PREF);
    EXPECT_EQ(OfflineStore::CurrentUserId(), "");
    for (const char* table : {"GetGameData", "SetGameData", "SetTrackingData"}) {
        EXPECT_EQ(store->handleFetchingFromDB(table), "") << table;
    }
    AsUser("7");
    EXPECT_EQ(store->handleFetchingFromDB("GetGameData"), "of-7");
}

TEST_F(OfflineStoreTest, AnOfflineUploadKeepsContentAndMarkTogether) {
    auto store = Open();
    store->KeepOfflineGameUpload("3", "content-1", R"({"game":content-1})", "2026-01-01 00:00:00");
    // The second upload replaces the first in both tables. The plain content goes to GetGameData,
    // the wrapped form to SetGameData, and the mark stays "false", meaning not yet posted.
    store->KeepOfflineGameUpload("3", "content-2", R"({"game":content-2})", "2026-01-01 00:00:01");
    EXPECT_EQ(store->FetchForUser("GetGameData", "3"), "content-2");
    EXPECT_EQ(store->FetchForUser("SetGameData", "3"), R"({"game":content-2})");
    EXPECT_EQ(store->fetchSetGameDataForDataPosted("3"), "false");
}

TEST_F(OfflineStoreTest, TheFirstStoreAndBridgeStayWhenASecondOneWakes) {
    eng::SceneObject& first = eng::CreateObject("Backend");
    auto& manager = first.AddComponent<DataBaseManager>();
    auto& bridge = first.AddComponent<BridgingDatabaseAndBackend>();
    eng::SceneObject& second = eng::CreateObject("Copy");
    second.AddComponent<DataBaseManager>();
    eng::SceneObject& third = eng::CreateObject("Copy of the bridge");
    third.AddComponent<BridgingDatabaseAndBackend>();
    // The later components mark their whole objects for destruction as soon as they are added.
    // This is checked before the tick, after which second and third must no longer be touched.
    EXPECT_TRUE(second.IsDestroyPending());
    EXPECT_TRUE(third.IsDestroyPending());
    kit.Tick();
    EXPECT_EQ(DataBaseManager::Instance(), &manager);
    EXPECT_EQ(BridgingDatabaseAndBackend::Instance(), &bridge);
    ASSERT_NE(manager.Store(), nullptr);
    // The manager picks its own path, which has to agree with File(), or the checks in this
    // fixture would read another file.
    EXPECT_EQ(manager.Store()->File(), File());

    // The bridge's current-user forms act for the account the preference names.
    AsUser("12");
    // No user id is passed here; the read for "12" below shows that the row was filed under the
    // preference's account.
    bridge.handleDataBaseOperationsWithLastUpdate("SetGameData", "game", "1", "false");
    bridge.updateDataPosted("true");
    EXPECT_EQ(manager.Store()->fetchSetGameDataForDataPosted("12"), "true");
    EXPECT_EQ(bridge.handleDataFetchingBaseOperations("SetGameData"), "game");
}

// ---- the store under fault ------------------------------------------------------

TEST_F(OfflineStoreTest, AFileThatIsNotADatabaseAnswersNothingLogsOnceAndIsLeftAlone) {
    std::filesystem::create_directories(kit.DataDir());
    // Written before the store is made, so the store meets a foreign file on its first open.
    std::ofstream(File()) << "this is not a database, it is somebody's notes";
    auto store = std::make_unique<OfflineStore>(File());
    AsUser("1");
    store->handleInsertion("GetGameData", "value");
    store->handleInsertion("UserProfile", "a", "1", "ana", "pw", "x");
    store->updateDataPosted("1", "true");
    EXPECT_EQ(store->handleFetchingFromDB("GetGameData"), "");
    EXPECT_EQ(store->handleFetchingFromDB("UserProfile", "ana", "pw"), "");
    EXPECT_EQ(store->fetchSetGameDataForDataPosted("1"), "");

    // Six calls hit the bad file, yet one error line is expected. The loop also checks that the
    // content handed to the store does not leak into the error log.
    int errors = 0;
    for (const std::string& line : kit.Log().Texts(jyr::utils::LogCategory::ERROR)) {
        errors += line.find("Offline store") != std::string::npos ? 1 : 0;
        EXPECT_EQ(line.find("value"), std::string::npos) << line;
    }
    EXPECT_EQ(errors, 1);
    // The file is read back in full, so overwriting it with a fresh database would show as well.
    std::ifstream in(File());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "this is not a database, it is somebody's notes");
}

// Runs `body` in a child process that cannot write the folder, even when the
// tests run as root; answers the child's exit status.
int RunWithoutWriteAccess(const std::filesystem::path& folder, const std::function<int()>& body) {
    // The child reports through its exit status alone: 90 if it could not give up root, 91 if the
    // folder is still writable, otherwise what body returns. Death by a signal gives 100 plus the
    // signal, for example 111 for signal 11, so body should keep to small numbers.
    pid_t child = fork();
    if (child == 0) {
        // Root ignores permission bits, so it has to be given up first. The group goes before the
        // user, because after setuid the process may no longer change its group.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        if (access(folder.c_str(), W_OK) == 0) _exit(91);
        // _exit skips the exit handlers and stream flushing that the child copied from the test
        // process, so output buffered before the fork is not written twice.
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST_F(OfflineStoreTest, AReadOnlyDataFolderKeepsWhatWasCommittedReadable) {
    {
        // The inner scope closes the store before the permissions change, so no connection opened
        // with write access is left over for the child.
        auto store = Open();
        store->InsertForUser("GetGameData", "committed", "1");
        store->handleInsertion("UserProfile", "account", "1", "ana", "pw", "2026-01-01 00:00:00");
    }
    // Readable for the child, writable by nobody.
    std::filesystem::permissions(kit.Temp().Path(), std::filesystem::perms(0755));
    // SQLite creates its journal beside the database, so both the folder and the file are made
    // read-only. The temporary folder above them stays passable, since the child may run as
    // another user.
    std::filesystem::permissions(kit.DataDir(), std::filesystem::perms(0555));
    std::filesystem::permissions(File(), std::filesystem::perms(0444));
    int status = RunWithoutWriteAccess(kit.DataDir(), [&] {
        OfflineStore store(File());
        store.SetPasswordRounds(TEST_ROUNDS);
        // Both writes must fail quietly: "lost" may not replace "committed", and bob's account may
        // not appear. The return values 1 to 4 tell which check failed.
        store.InsertForUser("GetGameData", "lost", "1");
        store.handleInsertion("UserProfile", "other", "2", "bob", "pw", "x");
        if (store.FetchForUser("GetGameData", "1") != "committed") return 1;
        if (store.handleFetchingFromDB("UserProfile", "ana", "pw") != "account") return 2;
        if (store.handleFetchingFromDB("UserProfile", "bob", "pw") != "") return 3;
        // A store that cannot even create its file answers nothing.
        OfflineStore missing(File().parent_path() / "other_database");
        if (missing.FetchForUser("GetGameData", "1") != "") return 4;
        return 0;
    });
    // Restored before the results are judged, because the Open() below and the removal of the
    // temporary folder need write access again.
    std::filesystem::permissions(kit.DataDir(), std::filesystem::perms(0755));
    std::filesystem::permissions(File(), std::filesystem::perms(0644));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Open()->FetchForUser("GetGameData", "1"), "committed");
}

TEST_F(OfflineStoreTest, AProcessKilledInTheMiddleOfAWriteLeavesTheCommittedRows) {
    auto store = Open();
    store->InsertForUser("GetGameData", "committed", "1");
    // The child sends one byte once its transaction is open and filled, so the kill cannot come
    // too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
        // A write that replaces the row and much more, stopped half way by
        // the signal: its transaction is open and its pages partly written.
        close(ready[0]);
        sqlite3* db = nullptr;
        sqlite3_open(File().c_str(), &db);
        // A cache this small makes SQLite write changed pages to disk before any commit. About 2
        // MB follow, 500 rows of 4096 characters, so the kill leaves real unfinished work on disk
        // and not just in the child's memory.
        sqlite3_exec(db, "PRAGMA cache_size = 1", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "INSERT OR REPLACE INTO GetGameData (userid, gameinfo) VALUES ('1', 'half written')", nullptr,
                     nullptr, nullptr);
        std::string big(4096, 'x');
        for (int i = 0; i < 500; ++i) {
            std::string sql = "INSERT OR REPLACE INTO GetGameData (userid, gameinfo) VALUES ('filler" +
                              std::to_string(i) + "', '" + big + "')";
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        }
        char byte = 1;
        (void)!write(ready[1], &byte, 1);
        // Holds the transaction open until the signal; a normal end is not wanted here, and no
        // COMMIT is sent.
        pause();
        _exit(0);
    }
    // With the parent's copy of the write end closed, a child that dies early makes the read
    // return 0 and the assert fail, instead of blocking for ever.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    // Waiting makes sure the process is gone, and its file locks with it, before the file is
    // opened again.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto reopened = Open();
    // The unfinished transaction must be undone as a whole: the replaced row is back and filler3,
    // one of the new rows, is absent.
    EXPECT_EQ(reopened->FetchForUser("GetGameData", "1"), "committed");
    EXPECT_EQ(reopened->FetchForUser("GetGameData", "filler3"), "");
    EXPECT_EQ(Query(File(), "PRAGMA integrity_check"), (std::vector<std::vector<std::string>>{{"ok"}}));
    // Recovery must leave the file writable too, with no lock remaining from the dead process.
    reopened->InsertForUser("GetGameData", "after", "1");
    EXPECT_EQ(reopened->FetchForUser("GetGameData", "1"), "after");
}

TEST_F(OfflineStoreTest, AProcessKilledDuringStoreWritesLeavesWholeRows) {
    auto store = Open();
    // Each value is its number, a colon and 20000 copies of one letter chosen by that number, so a
    // row mixed from two writes can be recognised. Number 0 gives 'a', and 27 gives 'b' because 27
    // % 26 is 1.
    store->InsertForUser("GetGameData", "0:" + std::string(20000, 'a'), "1");
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    pid_t child = fork();
    if (child == 0) {
        close(acks[0]);
        OfflineStore writer(File());
        for (int i = 1;; ++i) {
            writer.InsertForUser("GetGameData", std::to_string(i) + ":" + std::string(20000, 'a' + i % 26), "1");
            // Sent after InsertForUser has returned, so every byte the parent reads stands for a
            // finished write. The loop has no end of its own; the kill stops it.
            char byte = 1;
            (void)!write(acks[1], &byte, 1);
        }
    }
    close(acks[1]);
    // Kill it after some acknowledged writes, while it is in the next one.
    char byte = 0;
    // Counts up to 20 bytes; the loop also ends if the child dies and the pipe closes.
    int acknowledged = 0;
    while (acknowledged < 20 && read(acks[0], &byte, 1) == 1) ++acknowledged;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(acks[0]);

    std::string kept = Open()->FetchForUser("GetGameData", "1");
    ASSERT_NE(kept.find(':'), std::string::npos);
    int index = std::stoi(kept.substr(0, kept.find(':')));
    // The writer does not wait for the parent, so the kept number may be higher than the count:
    // after 20 bytes read, 20 or 23 are both right, but 19 would mean a finished write was lost.
    EXPECT_GE(index, acknowledged);
    // The letter is worked out again from the kept number, so the row has to be whole and come
    // from a single write.
    EXPECT_EQ(kept.substr(kept.find(':') + 1), std::string(20000, 'a' + index % 26));
    EXPECT_EQ(Query(File(), "PRAGMA integrity_check"), (std::vector<std::vector<std::string>>{{"ok"}}));
}

}  // namespace
