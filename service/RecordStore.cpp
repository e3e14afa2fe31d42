/*
 * Reads and writes the per-account records, scores and certificates, and a remote log of limited
 * size. Each method holds the database lock from its first line to its return, since all threads
 * share one connection. The lock is declared before the Statement, so the statement is destroyed
 * first, while the lock is still held; keep that order.
 */
#include "service/RecordStore.h"

namespace marevo::service {

bool RecordStore::PutRecord(int id, const std::string& kind, const std::string& body, std::int64_t now) {
    auto lock = db.Lock();
    // REPLACE removes an old row only where a unique key clashes, so one body per account and kind
    // depends on such a key in the table.
    Statement s(db, "INSERT OR REPLACE INTO records (account_id, kind, body, updated_at) VALUES (?, ?, ?, ?)");
    return s.Bind(1, std::int64_t{id}).Bind(2, kind).Bind(3, body).Bind(4, now).Run();
}

std::optional<std::string> RecordStore::GetRecord(int id, const std::string& kind) {
    auto lock = db.Lock();
    Statement s(db, "SELECT body FROM records WHERE account_id = ? AND kind = ?");
    s.Bind(1, std::int64_t{id}).Bind(2, kind);
    if (!s.Next()) return std::nullopt;
    return s.Text(0);
}

// Keeps the best score for each account, tournament and mission: with 900 stored, a 700 leaves 900
// and a 1200 replaces it. updated_at moves in both cases, so it tells the last upload and not the
// time of the best score.
bool RecordStore::PutScore(int id, const std::string& tournament, const std::string& mission, std::int64_t score,
                           std::int64_t now) {
    auto lock = db.Lock();
    Statement s(db,
                "INSERT INTO scores (account_id, tournament, mission, score, updated_at) VALUES (?1, ?2, ?3, ?4, ?5)"
                " ON CONFLICT (account_id, tournament, mission) DO UPDATE SET"
                " score = MAX(score, excluded.score), updated_at = excluded.updated_at");
    return s.Bind(1, std::int64_t{id}).Bind(2, tournament).Bind(3, mission).Bind(4, score).Bind(5, now).Run();
}

// Adds up an account's missions, so 900 and 300 give a total of 1200. Equal totals are ordered by
// user name, which keeps the ranking stable between calls. Accounts without a score in the
// tournament do not appear.
std::vector<RecordStore::Standing> RecordStore::Standings(const std::string& tournament) {
    auto lock = db.Lock();
    Statement s(db,
                "SELECT a.id, a.username, SUM(s.score) AS total FROM scores s JOIN accounts a ON a.id = s.account_id"
                " WHERE s.tournament = ? GROUP BY a.id ORDER BY total DESC, a.username ASC");
    s.Bind(1, tournament);
    std::vector<Standing> out;
    while (s.Next()) {
        out.push_back({static_cast<int>(s.Int(0)), s.Text(1), s.Int(2)});
    }
    return out;
}

// True also when the certificate was already there, because an ignored insert is not an error.
bool RecordStore::AddCertificate(int id, const std::string& type, std::int64_t now) {
    auto lock = db.Lock();
    // The first grant is the one kept; a repeated claim changes nothing.
    Statement s(db, "INSERT OR IGNORE INTO certificates (account_id, type, granted_at) VALUES (?, ?, ?)");
    return s.Bind(1, std::int64_t{id}).Bind(2, type).Bind(3, now).Run();
}

std::vector<std::string> RecordStore::Certificates(int id) {
    auto lock = db.Lock();
    Statement s(db, "SELECT type FROM certificates WHERE account_id = ? ORDER BY type");
    s.Bind(1, std::int64_t{id});
    std::vector<std::string> out;
    while (s.Next()) out.push_back(s.Text(0));
    return out;
}

bool RecordStore::AddRemoteLog(const RemoteLogRecord& r, std::int64_t now, std::int64_t maxRows,
                               std::int64_t maxBytes) {
    auto lock = db.Lock();
    // Counts only the four texts, so maxBytes limits their sum and not the size of the file.
    const auto bytes =
        static_cast<std::int64_t>(r.method.size() + r.userId.size() + r.deviceModel.size() + r.reqObject.size());
    Statement s(db,
                "INSERT INTO remote_log (received_at, method, user_id, device_model, req_object, bytes)"
                " VALUES (?, ?, ?, ?, ?, ?)");
    if (!s.Bind(1, now).Bind(2, r.method).Bind(3, r.userId).Bind(4, r.deviceModel).Bind(5, r.reqObject).Bind(6, bytes).Run()) {
        return false;
    }
    // Counted from the newest back: every record past the limits goes.
    Statement trim(db,
                   "DELETE FROM remote_log WHERE id IN (SELECT id FROM (SELECT id,"
                   " ROW_NUMBER() OVER (ORDER BY id DESC) AS position,"
                   " SUM(bytes) OVER (ORDER BY id DESC) AS total FROM remote_log)"
                   " WHERE position > ? OR total > ?)");
    // The new record is counted too, as the insert ran first. With maxBytes 100 and sizes 40, 50
    // and 30 from the newest back, the running totals are 40, 90 and 120, so the third goes, and
    // so does everything older.
    return trim.Bind(1, maxRows).Bind(2, maxBytes).Run();
}

// Returns the oldest record first, the reverse of the order used for trimming.
std::vector<RecordStore::RemoteLogRecord> RecordStore::RemoteLog() {
    auto lock = db.Lock();
    Statement s(db, "SELECT method, user_id, device_model, req_object FROM remote_log ORDER BY id");
    std::vector<RemoteLogRecord> out;
    while (s.Next()) out.push_back({s.Text(0), s.Text(1), s.Text(2), s.Text(3)});
    return out;
}

}  // namespace marevo::service
