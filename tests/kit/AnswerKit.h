/*
 * Turns the outcome of a backend answer into a plain value that tests can compare with ==. An
 * answer text is run through the handler with a fresh promise, and the settled promise is then
 * read into that value.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "backend/wire/answers/AnswerPromise.h"
#include "backend/wire/answers/AnswerRule.h"
#include "backend/wire/answers/HandleAnswer.h"

namespace answer_kit {

// How one answer was settled, whatever its record type.
struct Settled {
    bool settled = false;
    bool fulfilled = false;
    // Stays -1 when the promise is unsettled or settled without a response, which keeps both apart
    // from the code 0 expected of a fulfilled answer.
    std::int32_t code = -1;
    std::string text;
    bool hasData = false;

    bool operator==(const Settled&) const = default;
};

inline Settled Fulfilled() { return {true, true, 0, "", true}; }
inline Settled Rejected(std::int32_t code, std::string text, bool hasData = false) {
    return {true, false, code, std::move(text), hasData};
}

template <class R>
Settled Observe(Assets::Scripts::Backend::AnswerPromise<R>& promise) {
    Settled seen;
    // A continuation left queued would outlive `seen`.
    if (!promise.Settled()) return seen;
    // The promise is already settled here, so the continuation runs at once and may write to the
    // local by reference.
    promise.Settle([&](const std::shared_ptr<Assets::Scripts::Backend::AnswerResponse<R>>& response) {
        seen.settled = true;
        seen.fulfilled = promise.Fulfilled();
        // A settled promise may carry no response; the code, text and data flag then keep their
        // defaults.
        if (!response) return;
        seen.code = response->Code();
        seen.text = response->Text();
        seen.hasData = response->Data() != nullptr;
    });
    return seen;
}

// Runs one answer text through the checks of one operation.
template <class R>
Settled Handle(const std::string& body, const Assets::Scripts::Backend::AnswerRule<R>& rule,
               std::int32_t& aunthenticationErrorType) {
    Assets::Scripts::Backend::AnswerPromise<R> promise;
    Assets::Scripts::Backend::HandleAnswer(body, promise, rule, aunthenticationErrorType);
    return Observe(promise);
}

}  // namespace answer_kit
