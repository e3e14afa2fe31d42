// The per-account records: the game record, the tracking record and the
// certificates.
#include "service/AnswerText.h"
#include "service/ServiceCodes.h"
#include "service/ServiceContext.h"
#include "service/UploadEnvelope.h"

namespace marevo::service {

namespace {

using Json = SeedData::Json;

// Far above any real game or tracking record, and below the request limit.
constexpr std::size_t MAX_RECORD_BYTES = 1024 * 1024;

// Records are kept as the exact text received and answered as that text, with
// the MD5 of it as the answer's hash: the client checks the hash against its
// own writing of the record, which gives back the text it uploaded.
ServiceAnswer RecordAnswer(const std::string& member, const std::optional<std::string>& record) {
    if (!record) {
        // A new account has no record yet: the client then builds a fresh one.
        return Plain(codes::OK);
    }
    return AnswerText(codes::OK).HashedJson(member, *record).Done();
}

// The tracking upload of a client that believed itself offline holds the
// record wrapped as {"data":record}; the record inside is what is kept, so
// that later answers carry a tracking record and not a wrapper.
std::string Unwrapped(const std::string& payload, const Json& parsed) {
    static const std::string PREFIX = "{\"data\":";
    if (parsed.size() == 1 && parsed.contains("data") && parsed["data"].is_object()) {
        if (payload.compare(0, PREFIX.size(), PREFIX) == 0 && payload.back() == '}') {
            std::string inner = payload.substr(PREFIX.size(), payload.size() - PREFIX.size() - 1);
            if (Json::parse(inner, nullptr, false) == parsed["data"]) return inner;
        }
        return Dump(parsed["data"]);
    }
    return payload;
}

ServiceAnswer SetRecord(ServiceContext& ctx, const ServiceRequest& r, const char* kind, const char* member) {
    ServiceAnswer refusal;
    std::optional<int> id = CheckLogin(r, ctx, refusal);
    if (!id) return refusal;
    OpenedEnvelope envelope = OpenEnvelope(r.form, ctx.settings.securityKey);
    if (envelope.code != codes::OK) {
        ctx.log.Warning(std::string("Refused a ") + kind + " upload of account " + std::to_string(*id) + ": " +
                        MessageFor(envelope.code));
        return Plain(envelope.code);
    }
    Json parsed = envelope.payload.size() > MAX_RECORD_BYTES ? Json() : Json::parse(envelope.payload, nullptr, false);
    if (!parsed.is_object()) {
        ctx.log.Warning(std::string("Refused a ") + kind + " upload of account " + std::to_string(*id) +
                        ": the payload is not a JSON object of at most 1 MiB");
        return Plain(codes::SYSTEM_ERROR);
    }
    std::string record = std::string(kind) == RecordStore::TRACKING ? Unwrapped(envelope.payload, parsed)
                                                                    : envelope.payload;
    if (!ctx.records.PutRecord(*id, kind, record, ctx.clock())) return Plain(codes::SYSTEM_ERROR);
    return RecordAnswer(member, record);
}

ServiceAnswer GetRecord(ServiceContext& ctx, const ServiceRequest& r, const char* kind, const char* member) {
    ServiceAnswer refusal;
    std::optional<int> id = CheckLogin(r, ctx, refusal);
    if (!id) return refusal;
    return RecordAnswer(member, ctx.records.GetRecord(*id, kind));
}

ServiceAnswer SetCertificate(ServiceContext& ctx, const ServiceRequest& r) {
    ServiceAnswer refusal;
    std::optional<int> id = CheckLogin(r, ctx, refusal);
    if (!id) return refusal;
    const std::string* type = r.query.Find("type");
    if (type && *type != "plus") return Plain(codes::SYSTEM_ERROR);
    return Plain(ctx.records.AddCertificate(*id, type ? "plus" : "default", ctx.clock()) ? codes::OK
                                                                                          : codes::SYSTEM_ERROR);
}

}  // namespace

void AddRecordServices(ServiceTable& table, ServiceContext& ctx) {
    table["setGameData"] = [&ctx](const ServiceRequest& r) { return SetRecord(ctx, r, RecordStore::GAME, "game"); };
    table["getGameData"] = [&ctx](const ServiceRequest& r) { return GetRecord(ctx, r, RecordStore::GAME, "game"); };
    table["setData"] = [&ctx](const ServiceRequest& r) { return SetRecord(ctx, r, RecordStore::TRACKING, "data"); };
    table["getData"] = [&ctx](const ServiceRequest& r) { return GetRecord(ctx, r, RecordStore::TRACKING, "data"); };
    table["setCertificate"] = [&ctx](const ServiceRequest& r) { return SetCertificate(ctx, r); };
}

}  // namespace marevo::service
