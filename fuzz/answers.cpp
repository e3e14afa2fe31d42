// The client's handling of a service answer: reading the text, the code,
// the required payload and the hash check. Invariants: an answer settles its
// promise exactly once, it is accepted exactly when the promise is
// fulfilled, an accepted game record never mismatches its hash, and an accepted
// record is a fixed point of the client's writing.
#include <cstdint>
#include <memory>
#include <string>

#include "backend/wire/answers/AnswerRules.h"
#include "backend/wire/answers/HandleAnswer.h"
#include "backend/wire/answers/PayloadHash.h"
#include "backend/wire/json/RecordReader.h"
#include "backend/wire/json/RecordWriter.h"
#include "fuzz/FuzzCheck.h"

namespace {

using namespace Assets::Scripts::Backend;

template <class R>
AnswerOutcome<R> Check(const std::string& text, const AnswerRule<R>& rule) {
    AnswerPromise<R> promise;
    std::int32_t authenticationError = 0;
    AnswerOutcome<R> outcome = HandleAnswer(text, promise, rule, authenticationError);
    FUZZ_CHECK(promise.Fulfilled() != promise.Rejected(), "an answer settles its promise once");
    FUZZ_CHECK(outcome.accepted == promise.Fulfilled(), "accepted exactly when fulfilled");
    if (outcome.accepted) {
        FUZZ_CHECK(outcome.record && outcome.record->code == Services::RESPONSE_OK, "only a code of 0 is accepted");
        const std::string written = Libs::IO::ToJson(*outcome.record);
        eng::Outcome<std::shared_ptr<R>> again = Libs::IO::ReadJsonRecord<R>(written);
        FUZZ_CHECK(again.Ok() && *again && Libs::IO::ToJson(**again) == written,
                   "an accepted record is a fixed point of the client's writing");
    }
    if (authenticationError != 0) {
        FUZZ_CHECK(IsAuthenticationErrorCode(authenticationError), "only login refusals are noted as such");
    }
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    AnswerOutcome<Mission::GameResponse> game = Check(text, AnswerRules::GetGameData());
    if (game.accepted && game.record->game) {
        FUZZ_CHECK(CheckPayloadHash(game.record->game, game.record->hash) != HashCheck::Mismatch,
                   "an accepted game record never mismatches its hash");
    }
    Check(text, AnswerRules::Authenticate());
    Check(text, AnswerRules::GetNews());
    Check(text, AnswerRules::GetAssets());
    return 0;
}
