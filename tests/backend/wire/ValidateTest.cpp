/*
 * Checks how an answer's code decides between passing on and rejecting the caller's promise. Code
 * 0 gives true and leaves the promise open for the caller to settle; other codes give false and
 * reject it with the message. Refused logins are also noted in an error type that the caller owns
 * and that outlives single answers.
 */
#include "backend/wire/answers/Validate.h"

#include <cstdint>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "backend/wire/records/BackendResponse.h"
#include "tests/kit/AnswerKit.h"

namespace {

namespace Backend = Assets::Scripts::Backend;
using answer_kit::Observe;
using answer_kit::Rejected;
using Backend::AnswerPromise;
using Backend::BackendResponse;

TEST(ValidateTest, CodeZeroPassesAndSettlesNothing) {
    AnswerPromise<BackendResponse> promise;
    std::int32_t errorType = 0;
    EXPECT_TRUE(Backend::validate(promise, 0, "ignored", std::make_shared<BackendResponse>(), errorType));
    // On success the caller still has to settle the promise itself.
    EXPECT_FALSE(promise.Settled());
    EXPECT_EQ(errorType, 0);
}

TEST(ValidateTest, KnownCodesAreKeptAndEveryOtherCodeBecomesUnknown) {
    constexpr auto MIN = std::numeric_limits<std::int32_t>::min();
    constexpr auto MAX = std::numeric_limits<std::int32_t>::max();
    // Kept codes are 1 to 4, 10 to 15, 20 to 22, 101 and 102. The rows probe both sides of these
    // groups, so 9 and 16 become 4, as do 23, 100 and 103, and negative codes and the int32
    // limits.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {1, 1},   {2, 2},     {3, 3},     {4, 4},     {5, 4},     {6, 4},     {9, 4},   {10, 10},
        {11, 11}, {12, 12},   {13, 13},   {14, 14},   {15, 15},   {16, 4},    {17, 4},  {19, 4},
        {20, 20}, {21, 21},   {22, 22},   {23, 4},    {30, 4},    {31, 4},    {100, 4}, {101, 101},
        {102, 102}, {103, 4}, {-1, 4},    {MIN, 4},   {MAX, 4},
    };
    for (auto [code, kept] : cases) {
        AnswerPromise<BackendResponse> promise;
        auto record = std::make_shared<BackendResponse>();
        std::int32_t errorType = 0;
        EXPECT_FALSE(Backend::validate(promise, code, "service says", record, errorType));
        EXPECT_EQ(Observe(promise), Rejected(kept, "service says", true)) << "code " << code;
        // Only these three codes change errorType; for the rest it stays at the 0 set above.
        bool isLoginRefusal = code == 10 || code == 101 || code == 102;
        EXPECT_EQ(errorType, isLoginRefusal ? code : 0) << "code " << code;
    }
}

TEST(ValidateTest, LoginRefusalIsRecordedBeforeTheRejectionRunsAndIsNeverCleared) {
    std::int32_t errorType = 0;
    AnswerPromise<BackendResponse> expired;
    // Starts at a value no code here uses, so a handler that never ran would show.
    std::int32_t seenInHandler = -1;
    // Registered before validate, so it runs during the rejection and sees errorType as it is at
    // that moment.
    expired.Reject([&] { seenInHandler = errorType; });
    Backend::validate(expired, 101, std::nullopt, std::make_shared<BackendResponse>(), errorType);
    EXPECT_EQ(seenInHandler, 101);
    // A missing message reaches the rejection as an empty text.
    EXPECT_EQ(Observe(expired), Rejected(101, "", true));

    AnswerPromise<BackendResponse> later;
    Backend::validate(later, 1, "system", std::make_shared<BackendResponse>(), errorType);
    EXPECT_EQ(errorType, 101);
    // A null record is accepted with code 0, and even a success leaves the earlier 101 in place.
    EXPECT_TRUE(Backend::validate(later, 0, std::nullopt, std::shared_ptr<BackendResponse>(), errorType));
    EXPECT_EQ(errorType, 101);
}

}  // namespace
