/*
 * Extends the common backend answer with one tracking record under the key "data"; the pointer
 * starts null, so it must be tested before the record is read.
 */
#pragma once

#include <memory>

#include "backend/wire/records/BackendResponse.h"
#include "backend/wire/records/tracking/Data.h"

namespace Assets::Scripts::Backend::Tracking {

// The answer of "setData" and "getData".
struct DataResponse : BackendResponse {
    std::shared_ptr<Data> data;
};

}  // namespace Assets::Scripts::Backend::Tracking

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Tracking::DataResponse> {
    using R = Assets::Scripts::Backend::Tracking::DataResponse;
    static constexpr auto list = Assets::Scripts::Backend::AnswerMembers(Member{"data", &R::data});
};
