#include <sqlite3.h>
#include <sys/stat.h>

#include "service/ServiceCodes.h"
#include "service/Utf8.h"
#include "tests/service/ServiceFixture.h"

namespace service_test {

namespace codes = marevo::service::codes;
using marevo::service::AccountStore;

class AccountSecurityTest : public ServiceFixture {
protected:
    // A code of the right form that is not `code`.
    static std::string OtherCode(const std::string& code) {
        std::string other = code;
        other[0] = other[0] == '9' ? '0' : static_cast<char>(other[0] + 1);
        return other;
    }
    int Activate(const std::string& email, const std::string& code) {
        return Get("activate", {{"email", email}, {"token", code}}).value("code", -1);
    }
    int Reset(const std::string& email, const std::string& code, const std::string& password = "new-pass") {
        return Get("resetPassword", {{"email", email}, {"token", code}, {"password", password}}).value("code", -1);
    }
    int AskReset(const std::string& email) { return Get("resetPassword", {{"email", email}}).value("code", -1); }
};

// A guessed code stops working after the limit of wrong tries, even the
// right one: both the activation and the reset code.
TEST_F(AccountSecurityTest, ACodeIsThrownAwayAfterItsWrongTries) {
    const int limit = AccountStore::MAX_CODE_FAILURES;
    ASSERT_EQ(limit, 5);
    for (int wrongTries : {limit - 1, limit}) {
        const std::string tag = std::to_string(wrongTries);
        const std::string zoe = "zoe" + tag + "@example.com";
        ASSERT_EQ(Register(zoe, "zoe" + tag, "pw")["code"], 0);
        const std::string activation = CodeFromLog("Activation", zoe);
        for (int i = 0; i < wrongTries; ++i) EXPECT_EQ(Activate(zoe, OtherCode(activation)), codes::TOKEN_INVALID);
        EXPECT_EQ(Activate(zoe, activation), wrongTries < limit ? codes::OK : codes::TOKEN_INVALID) << tag;

        const std::string ana = "ana" + tag + "@example.com";
        NewPlayer(ana, "old-pass");
        ASSERT_EQ(AskReset(ana), codes::OK);
        const std::string reset = CodeFromLog("Password reset", ana);
        for (int i = 0; i < wrongTries; ++i) EXPECT_EQ(Reset(ana, OtherCode(reset)), codes::TOKEN_INVALID);
        EXPECT_EQ(Reset(ana, reset), wrongTries < limit ? codes::OK : codes::TOKEN_INVALID) << tag;
        const std::string password = wrongTries < limit ? "new-pass" : "old-pass";
        EXPECT_EQ(Get("authenticate", {{"email", ana}, {"password", password}})["code"], codes::OK) << tag;
    }
}

// A new code starts with no wrong tries.
TEST_F(AccountSecurityTest, ANewCodeStartsAfresh) {
    NewPlayer("ana@example.com");
    ASSERT_EQ(AskReset("ana@example.com"), codes::OK);
    const std::string first = CodeFromLog("Password reset", "ana@example.com");
    for (int i = 0; i < AccountStore::MAX_CODE_FAILURES - 1; ++i) Reset("ana@example.com", OtherCode(first));
    ASSERT_EQ(AskReset("ana@example.com"), codes::OK);
    const std::string second = CodeFromLog("Password reset", "ana@example.com");
    EXPECT_EQ(Reset("ana@example.com", OtherCode(second)), codes::TOKEN_INVALID);
    EXPECT_EQ(Reset("ana@example.com", second), codes::OK);
}

// Over its limit an account gets no new code and no code is checked, until
// the window has passed; the answers are those the client already knows.
TEST_F(AccountSecurityTest, CodeAttemptsPerAccountAreLimitedOverTime) {
    NewPlayer("ana@example.com");
    settings.codeAttemptsPerAccount = 3;
    settings.codeAttemptWindowSeconds = 600;
    StartServer();  // with fresh counts: the activation above is not what this test counts

    for (int i = 0; i < 3; ++i) ASSERT_EQ(AskReset("ana@example.com"), codes::OK);
    const std::string code = CodeFromLog("Password reset", "ana@example.com");
    EXPECT_EQ(AskReset("ana@example.com"), codes::SYSTEM_ERROR);
    EXPECT_EQ(CodeFromLog("Password reset", "ana@example.com"), code) << "no new code over the limit";
    EXPECT_EQ(Reset("ana@example.com", code), codes::TOKEN_INVALID) << "not even the right code over the limit";
    EXPECT_TRUE(LogContains("Too many code attempts for account"));

    now += 599;
    EXPECT_EQ(Reset("ana@example.com", code), codes::TOKEN_INVALID);
    now += 1;
    EXPECT_EQ(Reset("ana@example.com", code), codes::OK);
    EXPECT_EQ(Get("authenticate", {{"email", "ana@example.com"}, {"password", "new-pass"}})["code"], codes::OK);
}

// One client address cannot spread its guesses over many accounts.
TEST_F(AccountSecurityTest, CodeAttemptsPerAddressAreLimitedAcrossAccounts) {
    settings.autoActivate = true;
    settings.codeAttemptsPerAddress = 4;
    StartServer();
    for (const char* email : {"a@example.com", "b@example.com", "c@example.com"}) {
        ASSERT_EQ(Register(email, std::string(email).substr(0, 1), "pw")["code"], codes::OK);
    }
    EXPECT_EQ(AskReset("a@example.com"), codes::OK);
    EXPECT_EQ(AskReset("b@example.com"), codes::OK);
    EXPECT_EQ(Reset("a@example.com", "00000000"), codes::TOKEN_INVALID);
    EXPECT_EQ(Reset("b@example.com", "00000000"), codes::TOKEN_INVALID);
    EXPECT_EQ(AskReset("c@example.com"), codes::SYSTEM_ERROR);
    EXPECT_EQ(CodeFromLog("Password reset", "c@example.com"), "");
    now += settings.codeAttemptWindowSeconds;
    EXPECT_EQ(AskReset("c@example.com"), codes::OK);
}

// The answers that tell a known account from an unknown one stay as the
// client expects them.
TEST_F(AccountSecurityTest, AnswerCodesForUnknownAccountsStay) {
    NewPlayer("ana@example.com");
    const std::string unknown = "nobody@example.com";
    EXPECT_EQ(Get("authenticate", {{"email", unknown}, {"password", "secret-pass"}})["code"], codes::AUTHENTICATION_ERROR);
    EXPECT_EQ(Get("authenticate", {{"email", "ana@example.com"}, {"password", "wrong"}})["code"],
              codes::AUTHENTICATION_ERROR);
    EXPECT_EQ(Get("authenticate", {{"email", "ana@example.com"}, {"password", std::string(300, 'p')}})["code"],
              codes::AUTHENTICATION_ERROR);
    EXPECT_EQ(Get("resend", {{"email", unknown}})["code"], codes::ACCOUNT_INVALID);
    EXPECT_EQ(AskReset(unknown), codes::ACCOUNT_INVALID);
    EXPECT_EQ(Activate(unknown, "12345678"), codes::ACCOUNT_INVALID);
    EXPECT_EQ(Register("ana@example.com", "other", "pw")["code"], codes::EMAIL_NOT_AVAILABLE);
}

TEST(Utf8Test, TellsWellFormedTextFromTheRest) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"plain ascii", true},
        {"Zo\xc3\xab \xe6\x9d\x8e \xf0\x9f\x98\x80", true},  // 2-, 3- and 4-byte forms
        {"\xf4\x8f\xbf\xbf", true},                            // U+10FFFF, the last code point
        {"\xff", false},
        {"\x80", false},                                       // a continuation byte alone
        {"\xc3", false},                                       // cut short
        {"\xe6\x9d", false},
        {"\xc0\xaf", false},                                   // over-long '/'
        {"\xe0\x80\xaf", false},
        {"\xf0\x80\x80\xaf", false},
        {"\xed\xa0\x80", false},                               // a surrogate
        {"\xf4\x90\x80\x80", false},                           // above U+10FFFF
        {"\xc3\x28", false},                                   // a bad continuation
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(marevo::service::IsValidUtf8(text), valid) << testing::PrintToString(text);
    }
}

// Ill-formed UTF-8 in a user name is refused with the user name's code and
// never stored; so is an e-mail whose text is not JSON-readable.
TEST_F(AccountSecurityTest, IllFormedUtf8IsRefusedAndNeverStored) {
    const std::string data = json{{"email", "ana@example.com"}}.dump();
    for (const std::string& name : {std::string("ana\xff"), std::string("a\xc0\xaf"), std::string("\xed\xa0\x80x")}) {
        EXPECT_EQ(Post("register", {{"username", name}, {"password", "pw"}}, {{"data", data}})["code"],
                  codes::USERNAME_INVALID);
    }
    EXPECT_EQ(Register("ana@example.com", "Zo\xc3\xab", "pw")["code"], codes::OK);
    const std::string badEmail = R"({"email":"bad)" + std::string("\xff") + R"(@example.com"})";
    EXPECT_NE(Post("register", {{"username", "bob"}, {"password", "pw"}}, {{"data", badEmail}})["code"], codes::OK);
    StopServer();
    const std::string stored = DatabaseBytes();
    EXPECT_EQ(stored.find("ana\xff"), std::string::npos);
    EXPECT_EQ(stored.find("bad\xff"), std::string::npos);
    EXPECT_NE(stored.find("Zo\xc3\xab"), std::string::npos);
}

// The database and its WAL and SHM files are the owner's alone.
TEST_F(AccountSecurityTest, DatabaseFilesAreReadableByTheirOwnerOnly) {
    NewPlayer("ana@example.com");
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string file = settings.databaseFile.string() + suffix;
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0) << file;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << file;
    }
}

// A database made before codes counted their wrong tries is brought up to
// date and then counts them.
TEST_F(AccountSecurityTest, AnOlderDatabaseGainsTheCountOfWrongTries) {
    StopServer();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(settings.databaseFile.string() + suffix);
    sqlite3* old = nullptr;
    ASSERT_EQ(sqlite3_open(settings.databaseFile.c_str(), &old), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(old,
                           "CREATE TABLE codes (account_id INTEGER NOT NULL, kind TEXT NOT NULL,"
                           " code_hash TEXT NOT NULL, expires_at INTEGER NOT NULL, PRIMARY KEY (account_id, kind));"
                           "CREATE TABLE remote_log (id INTEGER PRIMARY KEY AUTOINCREMENT, received_at INTEGER NOT NULL,"
                           " method TEXT NOT NULL, user_id TEXT NOT NULL, device_model TEXT NOT NULL,"
                           " req_object TEXT NOT NULL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(old);
    StartServer();
    ASSERT_EQ(Register("zoe@example.com", "zoe", "pw")["code"], codes::OK);
    const std::string code = CodeFromLog("Activation", "zoe@example.com");
    for (int i = 0; i < AccountStore::MAX_CODE_FAILURES; ++i) Activate("zoe@example.com", OtherCode(code));
    EXPECT_EQ(Activate("zoe@example.com", code), codes::TOKEN_INVALID);
}

}  // namespace service_test
