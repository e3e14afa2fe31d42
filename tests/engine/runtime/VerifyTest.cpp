#include "engine/runtime/Verify.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/runtime/Runtime.h"

namespace {

// A handler that turns the failure into an exception the test can catch.
struct Caught : std::runtime_error {
    eng::VerifyFailure failure;
    std::string condition;
    std::string message;
    explicit Caught(const eng::VerifyFailure& f)
        : std::runtime_error("verify"), failure(f), condition(f.condition), message(f.message) {}
};
[[noreturn]] void Throw(const eng::VerifyFailure& failure) { throw Caught(failure); }

class VerifyTest : public testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    void TearDown() override { eng::SetVerifyHandler(nullptr); }
};

TEST_F(VerifyTest, AFailedCheckLogsWhereAndWhatThenAborts) {
    int slots = 3;
    EXPECT_DEATH(ENG_VERIFY(slots == 4), "VerifyTest\\.cpp:[0-9]+: ENG_VERIFY\\(slots == 4\\) failed");
    EXPECT_DEATH(ENG_VERIFY_MSG(slots < 0, "slots are counted"),
                 "VerifyTest\\.cpp:[0-9]+: ENG_VERIFY\\(slots < 0\\) failed: slots are counted");
}

TEST_F(VerifyTest, AHeldCheckDoesNothingAndEvaluatesItsConditionOnce) {
    int evaluations = 0;
    ENG_VERIFY(++evaluations == 1);
    ENG_VERIFY_MSG(++evaluations == 2, "second");
    EXPECT_EQ(evaluations, 2);
}

// The handler sees the failure before the abort; one that throws lets a test observe it alive.
TEST_F(VerifyTest, AnInstalledHandlerSeesTheFailure) {
    EXPECT_EQ(eng::SetVerifyHandler(&Throw), nullptr);
    try {
        ENG_VERIFY_MSG(1 + 1 == 3, "arithmetic");
        FAIL() << "the check held";
    } catch (const Caught& caught) {
        EXPECT_EQ(caught.condition, "1 + 1 == 3");
        EXPECT_EQ(caught.message, "arithmetic");
        EXPECT_GT(caught.failure.line, 0);
        EXPECT_NE(std::string(caught.failure.file).find("VerifyTest.cpp"), std::string::npos);
    }
    EXPECT_EQ(eng::SetVerifyHandler(nullptr), &Throw);
}

// The invariants stay on in every build: without a running engine there is no runtime to hand out.
TEST_F(VerifyTest, TheEngineChecksItsInvariantsInEveryBuild) {
    ASSERT_EQ(eng::Runtime::Current(), nullptr);
    EXPECT_DEATH((void)eng::Runtime::Get(), "no eng::Runtime is running");
}

}  // namespace
