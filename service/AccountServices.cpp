// Accounts: login and logout, registration and activation, password reset,
// the profile and its language.
#include <algorithm>
#include <string_view>
#include <array>

#include "backend/wire/json/RecordReader.h"
#include "backend/wire/json/RecordWriter.h"
#include "backend/wire/records/Profile.h"
#include "service/AnswerText.h"
#include "service/Secrets.h"
#include "service/ServiceCodes.h"
#include "service/ServiceContext.h"
#include "service/Utf8.h"

namespace marevo::service {

namespace {

using Json = SeedData::Json;

// These limits are compared with std::string sizes, so they count bytes and not characters: an "é"
// in UTF-8 uses two of them.
constexpr std::size_t MAX_EMAIL = 254;
constexpr std::size_t MAX_USERNAME = 64;
constexpr std::size_t MAX_PASSWORD = 256;
constexpr std::size_t MAX_PROFILE_TEXT = 256;
// Used both to draw a code and to check a received one, so a text of another length is refused
// without asking the store.
constexpr std::size_t CODE_DIGITS = 8;
constexpr std::size_t TOKEN_BYTES = 32;
// The kind goes to the store when a code is set and again when it is used, so both sides must pass
// the same constant. It also selects the wording of the log line.
constexpr const char* ACTIVATION = "activation";
constexpr const char* RESET = "reset";

// The members an account may change about itself; the login name, the user
// name and the flags that the service grants are not among them.
constexpr std::array<const char*, 10> EDITABLE_MEMBERS = {
    "firstname", "lastname", "dob", "mobilenumber", "doc", "country", "city", "agency_id", "agency_name", "language"};

// SetLanguage lowers the request's text before it searches here, so an entry with a capital letter
// would never match.
constexpr std::array<const char*, 16> LANGUAGES = {
    "english", "simpl_chinese", "german", "french", "italian", "korean", "indonesian", "polish",
    "czech", "japanese", "spanish", "russian", "romanian", "hungarian", "portuguese", "brazilian_portuguese"};

std::string LowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The cast is needed where char is signed: the bytes of a non-ASCII letter would be negative
// there, count as less than 32 and make the text look like control characters.
bool HasControlCharacters(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
}

bool IsValidEmail(const std::string& email) {
    std::size_t at = email.find('@');
    if (email.empty() || email.size() > MAX_EMAIL || at == std::string::npos || at == 0 ||
        email.find('@', at + 1) != std::string::npos || email.find(' ') != std::string::npos ||
        HasControlCharacters(email) || !IsValidUtf8(email)) {
        return false;
    }
    std::string domain = email.substr(at + 1);
    std::size_t dot = domain.find('.');
    // back() needs a non-empty domain, which the test for a dot before it guarantees.
    return dot != std::string::npos && dot != 0 && domain.back() != '.';
}

// A name made of spaces alone is refused, but spaces around other characters are accepted and
// kept, since nothing is trimmed.
bool IsValidUsername(const std::string& name) {
    return !name.empty() && name.size() <= MAX_USERNAME && !HasControlCharacters(name) && IsValidUtf8(name) &&
           name.find_first_not_of(' ') != std::string::npos;
}

bool IsValidPassword(const std::string& password) { return !password.empty() && password.size() <= MAX_PASSWORD; }

// The register form sends a date of birth as typed, "dd/MM/yyyy"; accounts
// keep and answer it as a date-time, "yyyy-MM-ddT00:00:00", which is what the
// client reads back. Any other text is kept as it came.
Json DateOfBirthAsStored(const Json& value) {
    if (!value.is_string()) return value;
    const std::string text = value.get<std::string>();
    const auto digits = [&](std::size_t from, std::size_t count) {
        return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                           text.begin() + static_cast<std::ptrdiff_t>(from + count),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    // The length is tested first because the indexing and the digit ranges after it rely on
    // exactly ten characters.
    if (text.size() != 10 || text[2] != '/' || text[5] != '/' || !digits(0, 2) || !digits(3, 2) || !digits(6, 4)) {
        return value;
    }
    // "05/11/1980" becomes "1980-11-05T00:00:00". A date already in the stored form has 19
    // characters and leaves by the return above, so a client can send back what it has read
    // without changing it.
    return text.substr(6, 4) + "-" + text.substr(3, 2) + "-" + text.substr(0, 2) + "T00:00:00";
}

// Copies the editable text members of `from` into `to`. False when one of
// them is neither a text nor null, or is too long.
bool CopyEditable(const Json& from, Json& to) {
    // A member that is absent keeps its value in `to`, one that is null overwrites it, and names
    // outside the list are ignored. When the result is false, `to` may already hold some of the
    // new values, so callers must drop it, as both do here.
    for (const char* name : EDITABLE_MEMBERS) {
        if (!from.contains(name)) continue;
        const Json& value = from[name];
        if (!value.is_null() && (!value.is_string() || value.get<std::string>().size() > MAX_PROFILE_TEXT)) {
            return false;
        }
        to[name] = std::string_view(name) == "dob" ? DateOfBirthAsStored(value) : value;
    }
    return true;
}

// The profile as it is answered: the client's profile record with every
// member, in the client's order; the names and the last login come from the
// account itself.
std::string ProfileJson(const Account& account) {
    // A stored profile that cannot be read does not fail the request: the answer is then built on
    // a default record, still with the account's own names and last login.
    std::shared_ptr<Assets::Scripts::Backend::Profile> stored =
        Libs::IO::ReadJsonRecord<Assets::Scripts::Backend::Profile>(account.profile).ValueOr(nullptr);
    Assets::Scripts::Backend::Profile profile = stored ? *stored : Assets::Scripts::Backend::Profile{};
    profile.username = account.username;
    profile.email = account.email;
    // An account that has not logged in yet has an empty text here, which is answered as no value.
    profile.last_login = account.lastLogin.empty() ? std::nullopt : std::optional(account.lastLogin);
    return Libs::IO::ToJson(profile);
}

ServiceAnswer ProfileAnswer(const Account& account) {
    return AnswerText(codes::OK).Integer("uid", account.id).Json("profile", ProfileJson(account)).Done();
}

// Draws a code, keeps its digest and writes the code itself to the log: the
// service sends no mail, so the log is where a developer reads it.
bool IssueCode(ServiceContext& ctx, const Account& account, const char* kind, std::int64_t lifetime) {
    // An empty code means that none could be drawn. The log line comes after the store has
    // accepted the digest, so a code that appears there can be matched later. The lifetime is in
    // the clock's seconds: issued at 1000 with a lifetime of 600, the code gets the expiry 1600.
    std::string code = RandomDigits(ctx.random, CODE_DIGITS);
    if (code.empty() || !ctx.accounts.SetCode(account.id, kind, DigestOfSecret(code), ctx.clock() + lifetime)) {
        return false;
    }
    ctx.log.Info(std::string(std::string(kind) == ACTIVATION ? "Activation" : "Password reset") + " code for account " +
                 std::to_string(account.id) + " <" + account.email + ">: " + code);
    return true;
}

ServiceAnswer Authenticate(ServiceContext& ctx, const ServiceRequest& r) {
    const std::string email = LowerAscii(r.query.Get("email"));
    const std::string password = r.query.Get("password");
    // An unknown e-mail and a wrong password get the same answer after the
    // same work (a password hash checked either way), so neither the answer
    // nor its time tells which accounts exist.
    std::optional<Account> account;
    // An empty or overlong e-mail never reaches the store; the account stays unset and the request
    // takes the path of an unknown one.
    if (!email.empty() && email.size() <= MAX_EMAIL) {
        account = ctx.accounts.FindByEmail(email);
    }
    const std::string& stored = account ? account->passwordHash : ctx.unknownAccountHash;
    // Cutting the password bounds the work of hashing. The full length is tested in the next
    // condition, so 300 bytes whose first 256 match the real password are still refused.
    const bool verified = VerifyPassword(password.substr(0, MAX_PASSWORD), stored);
    if (!account || !verified || password.size() > MAX_PASSWORD) {
        return Plain(codes::AUTHENTICATION_ERROR);
    }
    // The inactive and expired answers come after the password check, so they are given only to
    // someone who knows the password.
    if (!account->active) {
        return Plain(codes::ACCOUNT_INACTIVE);
    }
    const std::int64_t now = ctx.clock();
    // A lifetime of zero or less turns expiry off. Otherwise days become seconds: 30 days are
    // 2592000, and an account of exactly that age has already expired.
    if (ctx.settings.accountLifetimeDays > 0 && now - account->createdAt >= ctx.settings.accountLifetimeDays * 86400) {
        return Plain(codes::ACCOUNT_EXPIRED);
    }
    // The client gets the token while the store gets its digest, so a later request has to digest
    // what it receives before comparing. An empty token means that none could be drawn.
    std::string token = RandomHex(ctx.random, TOKEN_BYTES);
    if (token.empty() ||
        !ctx.accounts.AddToken(DigestOfSecret(token), account->id, now + ctx.settings.tokenLifetimeSeconds, now)) {
        return Plain(codes::SYSTEM_ERROR);
    }
    // Set on the local copy as well, because ProfileJson reads the last login from it and the
    // answer must show the present login.
    account->lastLogin = FormatUtc(now);
    if (!ctx.accounts.SetLastLogin(account->id, account->lastLogin)) {
        return Plain(codes::SYSTEM_ERROR);
    }
    ctx.log.Info("Login of account " + std::to_string(account->id));
    return AnswerText(codes::OK)
        .Text("token", token)
        .Integer("uid", account->id)
        .Json("profile", ProfileJson(*account))
        .Done();
}

ServiceAnswer Unauthenticate(ServiceContext& ctx, const ServiceRequest& r) {
    ServiceAnswer refusal;
    // CheckLogin fills in the refusal when it gives no account id, so the refusal is returned as
    // it stands.
    if (!CheckLogin(r, ctx, refusal)) return refusal;
    // Ends the login that made this request; ResetPassword is the one that ends all logins of an
    // account.
    return Plain(ctx.accounts.RemoveToken(DigestOfSecret(r.query.Get("token"))) ? codes::OK : codes::SYSTEM_ERROR);
}

ServiceAnswer Register(ServiceContext& ctx, const ServiceRequest& r) {
    const std::string username = r.query.Get("username");
    const std::string password = r.query.Get("password");
    // With exceptions switched off, malformed text gives a discarded value, which is no object, so
    // it gets the same answer as valid JSON of another type.
    Json data = Json::parse(r.form.Get("data"), nullptr, false);
    if (!data.is_object()) {
        return Plain(codes::ACCOUNT_INVALID);
    }
    // The order of the checks decides which error the client sees: with both a bad user name and a
    // bad e-mail, it is told about the user name.
    if (!IsValidUsername(username)) {
        return Plain(codes::USERNAME_INVALID);
    }
    const Json& emailValue = data.contains("email") ? data["email"] : Json();
    // An e-mail that is missing or not a text becomes an empty one, which IsValidEmail refuses.
    const std::string email = emailValue.is_string() ? LowerAscii(emailValue.get<std::string>()) : "";
    if (!IsValidEmail(email)) {
        return Plain(codes::EMAIL_NOT_VALID);
    }
    Json profile = Json::object();
    if (!IsValidPassword(password) || !CopyEditable(data, profile)) {
        return Plain(codes::ACCOUNT_INVALID);
    }
    // These two flags are set by the service after the copy. They are not editable members, so
    // values for them in the request have no effect.
    profile["validated"] = false;
    profile["expert"] = false;

    Account account;
    account.email = email;
    account.username = username;
    account.profile = Dump(profile);
    account.active = ctx.settings.autoActivate;
    account.createdAt = ctx.clock();
    // Hashing waits until the cheap checks have passed. An empty hash means failure and must not
    // be stored.
    account.passwordHash = HashPassword(password, ctx.random, ctx.settings.passwordIterations);
    if (account.passwordHash.empty()) {
        return Plain(codes::SYSTEM_ERROR);
    }
    // Whether the e-mail and user name are free is decided by the creation itself, with no lookup
    // before it. The call also fills in the account's id, which the log line and the activation
    // code below depend on.
    switch (ctx.accounts.Create(account, account.id)) {
        case AccountStore::Created::EmailTaken: return Plain(codes::EMAIL_NOT_AVAILABLE);
        case AccountStore::Created::UsernameTaken: return Plain(codes::USERNAME_NOT_AVAILABLE);
        case AccountStore::Created::Failed: return Plain(codes::SYSTEM_ERROR);
        case AccountStore::Created::Ok: break;
    }
    ctx.log.Info("Registered account " + std::to_string(account.id) + (account.active ? " (active at once)" : ""));
    if (!account.active && !IssueCode(ctx, account, ACTIVATION, ctx.settings.activationCodeLifetimeSeconds)) {
        return Plain(codes::SYSTEM_ERROR);
    }
    return Plain(codes::OK);
}

// Counts one code attempt (a check, or a request for a new code) against the
// account and the client's address; false once either is over its limit.
bool AllowCodeAttempt(ServiceContext& ctx, const ServiceRequest& r, const Account& account) {
    const std::int64_t now = ctx.clock();
    // The address is counted first, and the account is counted only if the address passes. A
    // client that is over its own limit therefore does not use up the attempts of the account it
    // names.
    const bool byAddress = ctx.codeAttemptsPerAddress.Allow(r.clientAddress, now);
    const bool byAccount = byAddress && ctx.codeAttemptsPerAccount.Allow(std::to_string(account.id), now);
    if (!byAccount) {
        ctx.log.Warning("Too many code attempts for account " + std::to_string(account.id) +
                        (byAddress ? "" : " from " + r.clientAddress) + ": refused");
    }
    return byAccount;
}

std::optional<Account> AccountOfEmail(ServiceContext& ctx, const ServiceRequest& r) {
    std::string email = LowerAscii(r.query.Get("email"));
    // An empty or overlong e-mail is treated like an unknown one, without a query to the store.
    if (email.empty() || email.size() > MAX_EMAIL) return std::nullopt;
    return ctx.accounts.FindByEmail(email);
}

ServiceAnswer Resend(ServiceContext& ctx, const ServiceRequest& r) {
    std::optional<Account> account = AccountOfEmail(ctx, r);
    if (!account) return Plain(codes::ACCOUNT_INVALID);
    // An account that is already active needs no code: the answer is OK, and no attempt is
    // counted.
    if (account->active) return Plain(codes::OK);
    // Over the limit no new code is drawn; the client shows its error message.
    if (!AllowCodeAttempt(ctx, r, *account)) return Plain(codes::SYSTEM_ERROR);
    return Plain(IssueCode(ctx, *account, ACTIVATION, ctx.settings.activationCodeLifetimeSeconds) ? codes::OK
                                                                                                 : codes::SYSTEM_ERROR);
}

ServiceAnswer Activate(ServiceContext& ctx, const ServiceRequest& r) {
    std::optional<Account> account = AccountOfEmail(ctx, r);
    if (!account) return Plain(codes::ACCOUNT_INVALID);
    // Repeating an activation that succeeded is answered with OK, whatever code comes with it, and
    // counts no attempt.
    if (account->active) return Plain(codes::OK);
    // The parameter called "token" carries the mailed-style activation digits here, not the login
    // token that Authenticate hands out.
    const std::string code = r.query.Get("token");
    // Over the limit the code is not even looked at: the answer is that of a wrong one.
    if (!AllowCodeAttempt(ctx, r, *account) || code.size() != CODE_DIGITS ||
        ctx.accounts.UseCode(account->id, ACTIVATION, DigestOfSecret(code), ctx.clock()) != AccountStore::CodeCheck::Valid) {
        return Plain(codes::TOKEN_INVALID);
    }
    if (!ctx.accounts.Activate(account->id)) return Plain(codes::SYSTEM_ERROR);
    ctx.log.Info("Activated account " + std::to_string(account->id));
    return Plain(codes::OK);
}

// With the e-mail alone it issues a reset code; with the code and a new
// password as well it sets the password and ends every login of the account.
ServiceAnswer ResetPassword(ServiceContext& ctx, const ServiceRequest& r) {
    std::optional<Account> account = AccountOfEmail(ctx, r);
    if (!account) return Plain(codes::ACCOUNT_INVALID);
    // Both must be absent for a new code to be issued. A request with just one of them is taken as
    // an attempt to finish the reset and goes through the checks below.
    if (!r.query.Has("token") && !r.query.Has("password")) {
        if (!AllowCodeAttempt(ctx, r, *account)) return Plain(codes::SYSTEM_ERROR);
        return Plain(IssueCode(ctx, *account, RESET, ctx.settings.resetCodeLifetimeSeconds) ? codes::OK
                                                                                          : codes::SYSTEM_ERROR);
    }
    const std::string code = r.query.Get("token");
    const std::string password = r.query.Get("password");
    // Checked before the attempt is counted and the code is used, so an unacceptable new password
    // costs the user neither.
    if (!IsValidPassword(password)) return Plain(codes::ACCOUNT_INVALID);
    if (!AllowCodeAttempt(ctx, r, *account) || code.size() != CODE_DIGITS ||
        ctx.accounts.UseCode(account->id, RESET, DigestOfSecret(code), ctx.clock()) != AccountStore::CodeCheck::Valid) {
        return Plain(codes::TOKEN_INVALID);
    }
    std::string hash = HashPassword(password, ctx.random, ctx.settings.passwordIterations);
    // The steps run from left to right and stop at the first failure: existing logins are removed
    // only once the new password hash is stored.
    if (hash.empty() || !ctx.accounts.SetPasswordHash(account->id, hash) || !ctx.accounts.RemoveTokensOf(account->id)) {
        return Plain(codes::SYSTEM_ERROR);
    }
    ctx.log.Info("Password reset for account " + std::to_string(account->id));
    return Plain(codes::OK);
}

ServiceAnswer GetUserData(ServiceContext& ctx, const ServiceRequest& r) {
    ServiceAnswer refusal;
    std::optional<int> id = CheckLogin(r, ctx, refusal);
    if (!id) return refusal;
    // The login can be valid while the account is not found, so the result is tested before use.
    std::optional<Account> account = ctx.accounts.FindById(*id);
    return account ? ProfileAnswer(*account) : Plain(codes::ACCOUNT_INVALID);
}

ServiceAnswer SetUserData(ServiceContext& ctx, const ServiceRequest& r) {
    ServiceAnswer refusal;
    std::optional<int> id = CheckLogin(r, ctx, refusal);
    if (!id) return refusal;
    std::optional<Account> account = ctx.accounts.FindById(*id);
    if (!account) return Plain(codes::ACCOUNT_INVALID);
    Json data = Json::parse(r.form.Get("data"), nullptr, false);
    // The new values are laid over the stored profile, so members that are not sent survive:
    // {"city":"Rome","language":"french"} changed with {"city":"Oslo"} keeps its language. A
    // stored profile that is not an object is replaced by an empty one first.
    Json profile = Json::parse(account->profile, nullptr, false);
    if (!profile.is_object()) profile = Json::object();
    if (!data.is_object() || !CopyEditable(data, profile)) return Plain(codes::ACCOUNT_INVALID);
    // The local copy is updated too, since the answer is built from it without reading the account
    // again.
    account->profile = Dump(profile);
    if (!ctx.accounts.SetProfile(account->id, account->profile)) return Plain(codes::SYSTEM_ERROR);
    return ProfileAnswer(*account);
}

ServiceAnswer SetLanguage(ServiceContext& ctx, const ServiceRequest& r) {
    ServiceAnswer refusal;
    std::optional<int> id = CheckLogin(r, ctx, refusal);
    if (!id) return refusal;
    const std::string language = LowerAscii(r.form.Get("lang"));
    // The lowered text is both what is compared and what is stored, so "French" is kept as
    // "french".
    if (std::find(LANGUAGES.begin(), LANGUAGES.end(), language) == LANGUAGES.end()) {
        return Plain(codes::UNKNOWN_LOCALE);
    }
    std::optional<Account> account = ctx.accounts.FindById(*id);
    if (!account) return Plain(codes::ACCOUNT_INVALID);
    Json profile = Json::parse(account->profile, nullptr, false);
    if (!profile.is_object()) profile = Json::object();
    // Only this member changes; the rest of the stored profile is written back with it.
    profile["language"] = language;
    return Plain(ctx.accounts.SetProfile(account->id, Dump(profile)) ? codes::OK : codes::SYSTEM_ERROR);
}

}  // namespace

void AddAccountServices(ServiceTable& table, ServiceContext& ctx) {
    const std::pair<const char*, ServiceAnswer (*)(ServiceContext&, const ServiceRequest&)> services[] = {
        {"authenticate", Authenticate}, {"unauthenticate", Unauthenticate}, {"register", Register},
        {"resend", Resend},             {"activate", Activate},             {"resetPassword", ResetPassword},
        {"getUserData", GetUserData},   {"setUserData", SetUserData},       {"setLanguage", SetLanguage}};
    for (const auto& [name, handler] : services) {
        // The context is captured by reference and must outlive the table. The handler is copied
        // into the closure because the array it comes from ends with this function. A service
        // already in the table under the same name is replaced.
        table[name] = [&ctx, handler = handler](const ServiceRequest& r) { return handler(ctx, r); };
    }
}

}  // namespace marevo::service
