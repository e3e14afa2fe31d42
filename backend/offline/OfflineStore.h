#pragma once

#include <filesystem>
#include <string>

namespace Assets::Scripts::Backend {

// The latest answers of the game service for each account, kept on the
// device in one SQLite file so that logins, game data and tracking can be
// answered offline. Every row is keyed by the account's user id as text; the
// texts are kept as received and never parsed here.
//
// Each operation opens its own connection, runs one statement with every
// value bound as a parameter, and closes it. Nothing reaches the caller when
// the file cannot be opened or a statement fails (a read answers "", a write
// does nothing): the first such failure is logged, with SQLite's error name
// and never a value, and the game goes on online.
class OfflineStore {
public:
    static constexpr const char* FILE_NAME = "marevo_mobile_database";
    // The preference that names the account the current-user forms act for.
    static constexpr const char* CURRENT_USER_PREF = "VANDREL_UID";

    // Opens (creating when missing) the file and creates the eight tables.
    explicit OfflineStore(std::filesystem::path file);

    const std::filesystem::path& File() const { return file; }
    // Rounds of the password hashes this store writes (tests lower it).
    void SetPasswordRounds(int rounds) { passwordRounds = rounds; }

    // The text under CURRENT_USER_PREF, "" when absent.
    static std::string CurrentUserId();

    // "UserProfile" only: the `userinfo` of the account whose user name is
    // `username` and whose stored hash verifies `password`; when several do,
    // the one with the latest `last_login`. "" when none.
    std::string handleFetchingFromDB(const std::string& table, const std::string& username,
                                     const std::string& password);
    // "SetGameData", "GetGameData", "SetTrackingData" for the current user.
    std::string handleFetchingFromDB(const std::string& table);
    // The same for the given user id.
    std::string FetchForUser(const std::string& table, const std::string& userId);

    // Inserts or replaces the account row of `userId`, the password kept as
    // its salted hash. The table name is not looked at.
    void handleInsertion(const std::string& table, const std::string& answer, const std::string& userId,
                         const std::string& username, const std::string& password, const std::string& lastLogin);
    // "GetGameData" only, for the current user.
    void handleInsertion(const std::string& table, const std::string& value);
    void InsertForUser(const std::string& table, const std::string& value, const std::string& userId);

    // "SetGameData" or "SetTrackingData", for the current user.
    void handleInsertionWithLastUpdate(const std::string& table, const std::string& value,
                                       const std::string& lastUpdate, const std::string& dataPosted);
    void InsertWithLastUpdateForUser(const std::string& table, const std::string& value,
                                     const std::string& lastUpdate, const std::string& dataPosted,
                                     const std::string& userId);

    // Keeps a game upload made offline: the content in GetGameData and the
    // wrapped answer in SetGameData marked "false", in one transaction, so the
    // mark that asks for a re-upload never stands beside other content.
    void KeepOfflineGameUpload(const std::string& userId, const std::string& content, const std::string& answer,
                               const std::string& lastUpdate);

    // The `data_posted` mark of the user's SetGameData row; "" when none.
    std::string fetchSetGameDataForDataPosted(const std::string& userId);
    void updateLastLogin(const std::string& userId, const std::string& lastLogin);
    void updateDataPosted(const std::string& userId, const std::string& dataPosted);

private:
    struct Connection;

    void CreateTables();
    void ReportFailure(const char* step, int sqliteCode);

    std::filesystem::path file;
    int passwordRounds;
    bool failureReported = false;
};

}  // namespace Assets::Scripts::Backend
