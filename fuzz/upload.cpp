// The service's side of an upload: the URL-encoded form, its envelope
// (cipher method, enciphered payload, MD5) and the record read from the
// payload. Invariants: a payload is handed on only when the MD5 of its
// plain bytes is the envelope's hash, and a record the service keeps is a
// fixed point of the client's writing (read again, it is written the same).
#include <cstdint>
#include <string>

#include "backend/crypt/Hash.h"
#include "backend/wire/json/RecordReader.h"
#include "backend/wire/json/RecordWriter.h"
#include "backend/wire/records/mission/Game.h"
#include "backend/wire/records/tracking/Data.h"
#include "fuzz/FuzzCheck.h"
#include "service/ServiceRequest.h"
#include "service/UploadEnvelope.h"

namespace {

// Hex digits compared without their case, as an MD5 may be sent either way.
bool SameHex(std::string a, std::string b) {
    auto lower = [](std::string& text) {
        for (char& c : text) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    lower(a);
    lower(b);
    return a == b;
}

// The fuzz build's own key, never a deployment's.
const std::string KEY = "27182818284590452353602874713526";

template <class Record>
void CheckRecord(const std::string& payload) {
    eng::Outcome<std::shared_ptr<Record>> read = Libs::IO::ReadJsonRecord<Record>(payload);
    if (!read.Ok() || !*read) return;
    const std::string written = Libs::IO::ToJson(**read);
    eng::Outcome<std::shared_ptr<Record>> again = Libs::IO::ReadJsonRecord<Record>(written);
    FUZZ_CHECK(again.Ok() && *again, "the client's writing of a record reads back");
    FUZZ_CHECK(Libs::IO::ToJson(**again) == written, "the client's writing is a fixed point");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const marevo::service::Fields form = marevo::service::DecodeUrlEncoded(text);
    const marevo::service::OpenedEnvelope opened = marevo::service::OpenEnvelope(form, KEY);
    if (opened.code == 0) {
        FUZZ_CHECK(SameHex(Libs::Crypt::Hash::ComputeMD5(opened.payload), form.Get("hash")),
                   "an opened payload matches the envelope's hash");
    } else {
        FUZZ_CHECK(opened.payload.empty(), "a refused envelope hands on no payload");
    }
    // The record read runs on the raw text too, so the fuzzer reaches it
    // without having to forge a matching hash.
    for (const std::string* payload : {&opened.payload, &text}) {
        CheckRecord<Assets::Scripts::Backend::Mission::Game>(*payload);
        CheckRecord<Assets::Scripts::Backend::Tracking::Data>(*payload);
    }
    return 0;
}
