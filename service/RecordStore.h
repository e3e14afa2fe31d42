#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "service/Database.h"

namespace marevo::service {

// Per-account records: the game and tracking records in the client's writing,
// tournament scores, certificates; and the remote log records.
class RecordStore {
public:
    explicit RecordStore(Database& db) : db(db) {}

    static constexpr const char* GAME = "game";
    static constexpr const char* TRACKING = "tracking";

    [[nodiscard]] bool PutRecord(int id, const std::string& kind, const std::string& body, std::int64_t now);
    std::optional<std::string> GetRecord(int id, const std::string& kind);

    // Keeps the best score of each mission of a tournament.
    [[nodiscard]] bool PutScore(int id, const std::string& tournament, const std::string& mission, std::int64_t score,
                                std::int64_t now);
    struct Standing {
        int accountId = 0;
        std::string username;
        std::int64_t score = 0;  // sum of the best scores of the tournament's missions
    };
    // Best first, then by user name.
    std::vector<Standing> Standings(const std::string& tournament);

    [[nodiscard]] bool AddCertificate(int id, const std::string& type, std::int64_t now);
    std::vector<std::string> Certificates(int id);

    struct RemoteLogRecord {
        std::string method, userId, deviceModel, reqObject;
    };
    // Keeps the record, then drops the oldest ones until at most `maxRows`
    // records of at most `maxBytes` together are left.
    [[nodiscard]] bool AddRemoteLog(const RemoteLogRecord& record, std::int64_t now, std::int64_t maxRows,
                                    std::int64_t maxBytes);
    std::vector<RemoteLogRecord> RemoteLog();

private:
    Database& db;
};

}  // namespace marevo::service
