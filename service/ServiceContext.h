#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "service/AccountStore.h"
#include "service/AttemptLimiter.h"
#include "service/Clock.h"
#include "service/RandomSource.h"
#include "service/RecordStore.h"
#include "service/SeedData.h"
#include "service/ServiceLog.h"
#include "service/ServiceRequest.h"
#include "service/ServiceSettings.h"

namespace marevo::service {

// What every service handler works with. The stores and the log are shared by
// all request threads and are safe for that; the rest is read only.
struct ServiceContext {
    const ServiceSettings& settings;
    AccountStore& accounts;
    RecordStore& records;
    const SeedData& seed;
    ServiceLog& log;
    Clock clock;
    RandomSource& random;
    AttemptLimiter& codeAttemptsPerAccount;
    AttemptLimiter& codeAttemptsPerAddress;
    // A hash of nothing in particular, made with the current rounds: a login
    // for an unknown e-mail is checked against it, so that it takes as long
    // as one for a known e-mail.
    const std::string& unknownAccountHash;
};

using ServiceHandler = std::function<ServiceAnswer(const ServiceRequest&)>;
using ServiceTable = std::map<std::string, ServiceHandler>;

// The account of a call that needs a login: "token" and "uid" must both be
// there (else "authentication required"), and the token must be a live one
// of that very account (else "token not valid"). Empty with `refusal` set
// otherwise.
std::optional<int> CheckLogin(const ServiceRequest& request, ServiceContext& ctx, ServiceAnswer& refusal);

// "yyyy-MM-dd HH:mm:ss" in UTC.
std::string FormatUtc(std::int64_t secondsSinceEpoch);

// Each concern adds its services to the table.
void AddAccountServices(ServiceTable& table, ServiceContext& ctx);
void AddRecordServices(ServiceTable& table, ServiceContext& ctx);
void AddTournamentServices(ServiceTable& table, ServiceContext& ctx);
void AddInfoServices(ServiceTable& table, ServiceContext& ctx);

}  // namespace marevo::service
