// The per-account records: the game record, the tracking record and the
// certificates.
#include "backend/wire/json/RecordReader.h"
#include "backend/wire/json/RecordWriter.h"
#include "backend/wire/records/mission/Game.h"
#include "backend/wire/records/tracking/Data.h"
#include "service/AnswerText.h"
#include "service/ServiceCodes.h"
#include "service/ServiceContext.h"
#include "service/UploadEnvelope.h"

namespace marevo::service {

namespace {

namespace Backend = Assets::Scripts::Backend;
using Json = SeedData::Json;

// Far above any real game or tracking record, and below the request limit.
constexpr std::size_t MAX_RECORD_BYTES = 1024 * 1024;

// A new account has no record yet: the client then builds a fresh one.
// Otherwise the record goes out with the MD5 of its bytes as the hash.
ServiceAnswer RecordAnswer(const std::string& member, const std::optional<std::string>& record) {
    if (!record) return Plain(codes::OK);
    return AnswerText(codes::OK).HashedJson(member, *record).Done();
}

// The tracking upload of a client that believed itself offline holds the
// record wrapped as {"data":record}; the record inside is what is kept, so
// that later answers carry a tracking record and not a wrapper.
std::string Unwrapped(const std::string& payload) {
    Json parsed = Json::parse(payload, nullptr, false);
    if (parsed.is_object() && parsed.size() == 1 && parsed.contains("data") && parsed["data"].is_object()) {
        return Dump(parsed["data"]);
    }
    return payload;
}

// An upload is kept as the client's own writing of the record it reads from
// it: the client checks an answer's hash against that writing, so the hash of
// the stored bytes is the hash it accepts, however the upload was laid out.
template <class Record>
std::optional<std::string> Canonical(const std::string& payload) {
    if (payload.size() > MAX_RECORD_BYTES) return std::nullopt;
    std::shared_ptr<Record> record = Libs::IO::ReadJsonRecord<Record>(payload).ValueOr(nullptr);
    if (!record) return std::nullopt;
    return Libs::IO::ToJson(*record);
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
    const bool tracking = std::string(kind) == RecordStore::TRACKING;
    std::optional<std::string> record = tracking ? Canonical<Backend::Tracking::Data>(Unwrapped(envelope.payload))
                                                 : Canonical<Backend::Mission::Game>(envelope.payload);
    if (!record) {
        ctx.log.Warning(std::string("Refused a ") + kind + " upload of account " + std::to_string(*id) +
                        ": the payload is not a " + kind + " record of at most 1 MiB");
        return Plain(codes::SYSTEM_ERROR);
    }
    if (!ctx.records.PutRecord(*id, kind, *record, ctx.clock())) return Plain(codes::SYSTEM_ERROR);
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
