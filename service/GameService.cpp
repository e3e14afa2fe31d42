/*
 * Answers a request by looking up its service name in a table of handlers that the constructor
 * fills once. Handle only reads that table, so it needs no lock of its own. CheckLogin is the step
 * the record handlers run first, to turn a token and uid into an account id or a ready refusal.
 */
#include "service/GameService.h"

#include <ctime>

#include "service/AnswerText.h"
#include "service/Secrets.h"
#include "service/ServiceCodes.h"

namespace marevo::service {

std::optional<int> CheckLogin(const ServiceRequest& request, ServiceContext& ctx, ServiceAnswer& refusal) {
    const std::string* token = request.query.Find("token");
    const std::string* uid = request.query.Find("uid");
    if (!token || !uid || token->empty()) {
        refusal = Plain(codes::AUTHENTICATION_REQUIRED);
        return std::nullopt;
    }
    std::optional<int> account = ctx.accounts.AccountOfToken(DigestOfSecret(*token), ctx.clock());
    // The uid is compared as text, so "07" is refused for account 7.
    if (!account || std::to_string(*account) != *uid) {
        refusal = Plain(codes::TOKEN_INVALID);
        return std::nullopt;
    }
    return account;
}

std::string FormatUtc(std::int64_t secondsSinceEpoch) {
    std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

GameService::GameService(ServiceContext ctx) : context(ctx) {
    // The record and info handlers capture this context by reference, so it must be the member:
    // the parameter ctx is gone once the constructor returns.
    AddAccountServices(table, context);
    AddRecordServices(table, context);
    AddTournamentServices(table, context);
    AddInfoServices(table, context);
}

ServiceAnswer GameService::Handle(const ServiceRequest& request) const {
    auto handler = table.find(request.service);
    if (handler == table.end()) {
        return Plain(codes::UNKNOWN_SERVICE);
    }
    return handler->second(request);
}

}  // namespace marevo::service
