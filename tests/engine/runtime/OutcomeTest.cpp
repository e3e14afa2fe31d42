#include "engine/runtime/Outcome.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(OutcomeTest, ASuccessHoldsItsValueAndAFailureItsReason) {
    auto success = eng::Outcome<std::string>::Success("read");
    ASSERT_TRUE(success);
    EXPECT_EQ(*success, "read");
    EXPECT_EQ(success->size(), 4u);
    EXPECT_TRUE(success.error.empty());

    auto failure = eng::Outcome<std::string>::Failure("no such file");
    EXPECT_FALSE(failure);
    EXPECT_EQ(failure.error, "no such file");
    EXPECT_EQ(failure.ValueOr("fallback"), "fallback");

    // A null pointer is a value like any other: "nothing to read" is not a failure.
    auto nothing = eng::Outcome<std::shared_ptr<int>>::Success(nullptr);
    EXPECT_TRUE(nothing);
    EXPECT_EQ(nothing.ValueOr(std::make_shared<int>(1)), nullptr);

    EXPECT_TRUE(eng::Status::Success());
    eng::Status refused = eng::Status::Failure("refused");
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.error, "refused");
}

// Reaching for the value of a failure is the caller's own fault, and it stops the program.
TEST(OutcomeTest, TheValueOfAFailureIsNeverHandedOut) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto failure = eng::Outcome<int>::Failure("unreadable");
    EXPECT_DEATH((void)*failure, "the value of a failed Outcome was used");
}

}  // namespace
