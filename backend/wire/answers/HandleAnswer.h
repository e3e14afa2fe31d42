#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backend/wire/Services.h"
#include "backend/wire/answers/AnswerPromise.h"
#include "backend/wire/answers/AnswerRule.h"
#include "backend/wire/answers/AnswerTexts.h"
#include "backend/wire/answers/Validate.h"
#include "backend/wire/json/ResourceParser.h"

namespace Assets::Scripts::Backend {

template <class R>
struct AnswerOutcome {
    // The answer as read, also when it was refused after reading; null when the
    // text could not be read.
    std::shared_ptr<R> record;
    bool accepted = false;
};

// Reads one answer text and settles the operation's promise: an unreadable or
// empty text, a refused code, a missing payload and a payload that fails its
// hash check each reject, the first of them in that order deciding; only an
// answer that passes every check fulfils. A promise already settled stays as it
// was.
template <class R>
AnswerOutcome<R> HandleAnswer(const std::string& text, AnswerPromise<R>& promise, const AnswerRule<R>& rule,
                              std::int32_t& aunthenticationErrorType) {
    eng::Outcome<std::shared_ptr<R>> read = Libs::IO::ResourceParser<R>().Read(text);
    if (!read.Ok()) {
        RejectAnswer(promise, Services::RESPONSE_SYSTEM_ERROR, read.error);
        return {};
    }
    const std::shared_ptr<R>& record = *read.value;
    if (!record) {
        RejectAnswer(promise, Services::RESPONSE_SYSTEM_ERROR, AnswerTexts::EMPTY_ANSWER);
        return {};
    }
    if (!validate(promise, record->code, record->message, record, aunthenticationErrorType)) return {record, false};
    for (const PayloadRequirement<R>& requirement : rule.required) {
        if (!requirement.present(*record)) {
            RejectAnswer(promise, requirement.code, requirement.text);
            return {record, false};
        }
    }
    if (rule.hashCheck && rule.hashCheck(*record) == HashCheck::Mismatch) {
        RejectAnswer(promise, Services::RESPONSE_HASH_UNMATCH_CODE, AnswerTexts::UNMATCH_HASH, record);
        return {record, false};
    }
    FulfillAnswer(promise, record);
    return {record, true};
}

}  // namespace Assets::Scripts::Backend
