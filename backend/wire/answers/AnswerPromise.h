#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/async/IResponse.h"
#include "core/async/Promise.h"
#include "core/async/Response.h"

namespace Assets::Scripts::Backend {

// What a service operation promises: a response whose data is the whole answer
// record (envelope and payload), shared with whoever keeps it.
template <class R>
using AnswerResponse = Libs::Async::IResponse<std::shared_ptr<R>>;

template <class R>
using AnswerPromise = Libs::Async::Promise<std::shared_ptr<AnswerResponse<R>>>;

template <class R>
void FulfillAnswer(AnswerPromise<R>& promise, std::shared_ptr<R> record) {
    promise.TriggerFulfill(Libs::Async::Response<std::shared_ptr<R>>::Get(0, std::string(), std::move(record)));
}

// `record` is null where the rejection carries no answer.
template <class R>
void RejectAnswer(AnswerPromise<R>& promise, std::int32_t code, std::string_view text,
                  std::shared_ptr<R> record = nullptr) {
    promise.TriggerReject(
        Libs::Async::Response<std::shared_ptr<R>>::Get(code, std::string(text), std::move(record)));
}

}  // namespace Assets::Scripts::Backend
