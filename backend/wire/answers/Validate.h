#pragma once

#include <cstdint>
#include <memory>

#include "backend/wire/Services.h"
#include "backend/wire/answers/AnswerPromise.h"
#include "backend/wire/records/WireTypes.h"

namespace Assets::Scripts::Backend {

// The code a rejection reports for an answer code of the service: the codes the
// client knows are kept, every other one becomes RESPONSE_UNKNOWN_CODE.
std::int32_t KeptAnswerCode(std::int32_t code);

// Whether the code marks a login refusal that the menus must tell apart.
bool IsAuthenticationErrorCode(std::int32_t code);

// True when the answer's code is 0. Otherwise the promise is rejected with the
// kept code, the answer's message and the answer record. A login refusal (10,
// 101, 102) is written into `aunthenticationErrorType` first, so the rejection
// handlers already see it; nothing here ever clears it.
template <class R>
bool validate(AnswerPromise<R>& promise, std::int32_t code, const OptString& message,
              const std::shared_ptr<R>& record, std::int32_t& aunthenticationErrorType) {
    if (code == Services::RESPONSE_OK) return true;
    if (IsAuthenticationErrorCode(code)) aunthenticationErrorType = code;
    RejectAnswer(promise, KeptAnswerCode(code), message.value_or(std::string()), record);
    return false;
}

}  // namespace Assets::Scripts::Backend
