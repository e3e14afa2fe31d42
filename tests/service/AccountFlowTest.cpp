#include "tests/service/ServiceFixture.h"

namespace service_test {

class AccountFlowTest : public ServiceFixture {};

TEST_F(AccountFlowTest, RegistrationActivationFromTheLogThenLogin) {
    ASSERT_EQ(Register("zoe@example.com", "zoe", "first-pass")["code"], 0);
    // Not active yet: the right password is told apart from a wrong one only by 102.
    EXPECT_EQ(Get("authenticate", {{"email", "zoe@example.com"}, {"password", "first-pass"}})["code"], 102);
    EXPECT_EQ(Get("authenticate", {{"email", "zoe@example.com"}, {"password", "nope"}})["code"], 10);

    std::string first = CodeFromLog("Activation", "zoe@example.com");
    ASSERT_EQ(first.size(), 8u);
    // A resend replaces the code: the first one no longer activates.
    ASSERT_EQ(Get("resend", {{"email", "zoe@example.com"}})["code"], 0);
    std::string second = CodeFromLog("Activation", "zoe@example.com");
    if (second != first) {
        EXPECT_EQ(Get("activate", {{"email", "zoe@example.com"}, {"token", first}})["code"], 15);
    }
    EXPECT_EQ(Get("activate", {{"email", "zoe@example.com"}, {"token", second}})["code"], 0);
    json login = Get("authenticate", {{"email", "zoe@example.com"}, {"password", "first-pass"}});
    EXPECT_EQ(login["code"], 0);
    EXPECT_EQ(login["profile"]["username"], "zoe");
}

TEST_F(AccountFlowTest, AutoActivationNeedsNoCode) {
    settings.autoActivate = true;
    StartServer();
    ASSERT_EQ(Register("max@example.com", "max", "pw")["code"], 0);
    EXPECT_EQ(CodeFromLog("Activation", "max@example.com"), "");
    EXPECT_EQ(Get("authenticate", {{"email", "max@example.com"}, {"password", "pw"}})["code"], 0);
}

TEST_F(AccountFlowTest, PasswordResetInTwoStages) {
    Login old = NewPlayer("ana@example.com", "old-pass");
    ASSERT_EQ(Get("resetPassword", {{"email", "ana@example.com"}})["code"], 0);
    std::string code = CodeFromLog("Password reset", "ana@example.com");
    ASSERT_EQ(code.size(), 8u);

    EXPECT_EQ(Get("resetPassword", {{"email", "ana@example.com"}, {"token", code}, {"password", ""}})["code"], 17);
    EXPECT_EQ(Get("resetPassword", {{"email", "ana@example.com"}, {"token", code}, {"password", "new-pass"}})["code"], 0);
    // The code is used up, the old password and the old login are gone.
    EXPECT_EQ(Get("resetPassword", {{"email", "ana@example.com"}, {"token", code}, {"password", "x"}})["code"], 15);
    EXPECT_EQ(Get("authenticate", {{"email", "ana@example.com"}, {"password", "old-pass"}})["code"], 10);
    EXPECT_EQ(Get("getUserData", WithLogin(old))["code"], 15);
    EXPECT_EQ(Get("authenticate", {{"email", "ana@example.com"}, {"password", "new-pass"}})["code"], 0);
}

TEST_F(AccountFlowTest, ExpiredCodesAndAccounts) {
    NewPlayer("ana@example.com");
    ASSERT_EQ(Get("resetPassword", {{"email", "ana@example.com"}})["code"], 0);
    std::string code = CodeFromLog("Password reset", "ana@example.com");
    now += settings.resetCodeLifetimeSeconds;
    EXPECT_EQ(Get("resetPassword", {{"email", "ana@example.com"}, {"token", code}, {"password", "p"}})["code"], 15);

    settings.accountLifetimeDays = 30;
    StartServer();
    EXPECT_EQ(Get("authenticate", {{"email", "ana@example.com"}, {"password", "secret-pass"}})["code"], 0);
    now += 30 * 86400;
    EXPECT_EQ(Get("authenticate", {{"email", "ana@example.com"}, {"password", "secret-pass"}})["code"], 101);
}

// Neither the database file nor the log may hold a password or a login token
// in the clear, nor a query string or a form body.
TEST_F(AccountFlowTest, SecretsNeverReachTheDatabaseOrTheLog) {
    const std::string password = "P@ss w0rd&=+#";  // every character the query must carry as sent
    const std::string changed = "Second&Secret=2";
    Login ana = NewPlayer("ana@example.com", password);
    ASSERT_FALSE(ana.token.empty());
    const std::string game = R"({"missions":[{"id":"GAME-BODY-42"}]})";
    ASSERT_EQ(Post("setGameData", WithLogin(ana), Envelope(game))["code"], 0);
    ASSERT_EQ(Get("resetPassword", {{"email", "ana@example.com"}})["code"], 0);
    std::string code = CodeFromLog("Password reset", "ana@example.com");
    ASSERT_EQ(Get("resetPassword", {{"email", "ana@example.com"}, {"token", code}, {"password", changed}})["code"], 0);
    json again = Get("authenticate", {{"email", "ana@example.com"}, {"password", changed}});
    ASSERT_EQ(again["code"], 0);
    StopServer();  // so the write-ahead log is folded into the file

    const std::string database = DatabaseBytes();
    ASSERT_FALSE(database.empty());
    for (const std::string& secret : {password, changed, ana.token, again["token"].get<std::string>()}) {
        EXPECT_EQ(database.find(secret), std::string::npos) << "database holds " << secret;
        EXPECT_FALSE(LogContains(secret)) << "log holds " << secret;
    }
    EXPECT_NE(database.find("pbkdf2-sha256$"), std::string::npos);
    for (const std::string& fragment : {std::string("password="), std::string("service="), std::string("token="),
                                        std::string("GAME-BODY-42"), Encode(password)}) {
        EXPECT_FALSE(LogContains(fragment)) << "log holds " << fragment;
    }
}

// The register form's date of birth ("dd/MM/yyyy", as typed) is kept and
// answered as a date-time; other writings stay as they came.
TEST_F(AccountFlowTest, ADateOfBirthAsTypedIsKeptAsADateTime) {
    settings.autoActivate = true;
    StartServer();
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"07/05/1990", "1990-05-07T00:00:00"},
        {"1990-05-07T00:00:00", "1990-05-07T00:00:00"},
        {"7/5/1990", "7/5/1990"},
        {"", ""},
    };
    int n = 0;
    for (const auto& [typed, stored] : rows) {
        SCOPED_TRACE(typed);
        const std::string email = "dob" + std::to_string(++n) + "@example.com";
        ASSERT_EQ(Register(email, "dob" + std::to_string(n), "pw", {{"dob", typed}})["code"], 0);
        json login = Get("authenticate", {{"email", email}, {"password", "pw"}});
        ASSERT_EQ(login["code"], 0);
        EXPECT_EQ(login["profile"]["dob"], stored);
    }
}

}  // namespace service_test
