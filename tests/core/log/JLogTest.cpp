/*
 * Checks the static log facade together with its console output: which messages get through, and
 * with what prefix and stream. A message has to pass the facade's own filter and then the category
 * list of each registered output. Outputs and filter are static state, so the fixture resets them
 * before and after each test. ConsoleCapture collects the lines that the tests compare.
 */
#include "core/log/JLog.h"

#include <gtest/gtest.h>

#include "core/log/ConsoleLog.h"
#include "engine/runtime/Console.h"

// Namespaced like the system's managers, but apart from the real ones that
// share this test program.
namespace jyr::managers::sample {
// The virtual destructor makes the type polymorphic, which lets the logger find the real class
// behind a base reference.
class MissionManager {
public:
    virtual ~MissionManager() = default;
};
class DerivedMissionManager : public MissionManager {};
}  // namespace jyr::managers::sample

namespace {

using eng::ConsoleCapture;
using eng::ConsoleLine;
using eng::ConsoleStream;
using jyr::utils::ConsoleLog;
using jyr::utils::ILog;
using jyr::utils::JLog;
using jyr::utils::LogCategory;
using jyr::utils::LogCategoryList;

// The console output as start-up registers it: every category but TEST.
std::shared_ptr<ConsoleLog> SystemConsoleLog() {
    // Each call builds a new output with a list of its own, so two results are different
    // registrations even though they accept the same categories.
    return std::make_shared<ConsoleLog>(std::make_shared<LogCategoryList>(LogCategoryList{
        LogCategory::INFO, LogCategory::WARNING, LogCategory::ERROR, LogCategory::EXCEPTION}));
}

class JLogTest : public testing::Test {
protected:
    void SetUp() override { JLog::Reset(); }
    void TearDown() override { JLog::Reset(); }
    ConsoleCapture console;
};

TEST_F(JLogTest, ConsoleOutputWritesEachCategoryWithItsPrefixAndStream) {
    JLog::AddLog(SystemConsoleLog());

    JLog::Info("hello");
    JLog::Warning("careful");
    JLog::Error("broken");
    // EXCEPTION has no prefix of its own: it is written as ERROR, to the error stream. The TEST
    // message after it is in no list, so only four lines are expected.
    JLog::Write(LogCategory::EXCEPTION, "thrown");
    JLog::Write(LogCategory::TEST, "never shown");

    std::vector<ConsoleLine> expected{
        {ConsoleStream::Info, "<color=blue>INFO</color>: hello"},
        {ConsoleStream::Warning, "<color=orange>WARNING</color>: careful"},
        {ConsoleStream::Error, "<color=red>ERROR</color>: broken"},
        {ConsoleStream::Error, "<color=red>ERROR</color>: thrown"},
    };
    EXPECT_EQ(console.Lines(), expected);
}

TEST_F(JLogTest, ObjectFormPutsTheDynamicSimpleTypeNameBetweenBracketsAfterTwoBlanks) {
    JLog::AddLog(SystemConsoleLog());
    jyr::managers::sample::DerivedMissionManager manager;
    const jyr::managers::sample::MissionManager& asBase = manager;

    // Logged once through a base reference and once through a pointer. Both lines must name the
    // derived class, without its namespaces.
    JLog::Info(asBase, "started");
    JLog::Error(&manager, "failed");

    ASSERT_EQ(console.Lines().size(), 2u);
    // The two blanks have two sources: the category prefix ends with one, and the object form
    // begins with another.
    EXPECT_EQ(console.Lines()[0].text, "<color=blue>INFO</color>:  [ DerivedMissionManager ] started");
    EXPECT_EQ(console.Lines()[1].text, "<color=red>ERROR</color>:  [ DerivedMissionManager ] failed");
}

TEST_F(JLogTest, MessagesWithoutAnOutputAreLost) {
    // Nothing is stored while no output is registered, so this message is not written when one is
    // added later.
    JLog::Info("before");
    auto output = SystemConsoleLog();
    JLog::AddLog(output);
    JLog::Info("during");
    JLog::RemoveLog(output);
    JLog::Info("after");

    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines()[0].text, "<color=blue>INFO</color>: during");
}

TEST_F(JLogTest, FilteredCategoryReachesNoOutputEvenOneThatAcceptsIt) {
    JLog::AddLog(SystemConsoleLog());
    // The filter lists the categories to drop, not those to let through. The output here accepts
    // WARNING, which shows that the filter decides first.
    JLog::LogLevelFilter().push_back(LogCategory::WARNING);

    JLog::Warning("filtered");
    JLog::Error("kept");

    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines()[0].stream, ConsoleStream::Error);
}

TEST_F(JLogTest, OutputWithoutListAcceptsNothingAndListIsTheCreatorsOwn) {
    // A null list means that nothing is accepted, not that everything is.
    ConsoleLog withoutList(nullptr);
    EXPECT_FALSE(withoutList.HandleLogType(LogCategory::ERROR));

    auto list = std::make_shared<LogCategoryList>();
    auto output = std::make_shared<ConsoleLog>(list);
    JLog::AddLog(output);
    JLog::Info("dropped");
    // The output shares the list with its creator instead of copying it, so a category added after
    // registration takes effect from the next message.
    list->push_back(LogCategory::INFO);
    JLog::Info("accepted");

    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines()[0].text, "<color=blue>INFO</color>: accepted");
}

TEST_F(JLogTest, RemovingTakesOneRegistrationAndIgnoresUnknownOutputs) {
    auto output = SystemConsoleLog();
    JLog::AddLog(output);
    JLog::AddLog(output);
    // This output accepts the same categories but is another object. Removal goes by identity, so
    // both registrations stay.
    JLog::RemoveLog(SystemConsoleLog());
    ASSERT_EQ(JLog::logOutputs().size(), 2u);

    // Takes away one of the two registrations; the other still writes the message, once.
    JLog::RemoveLog(output);
    JLog::Info("once");
    EXPECT_EQ(console.Lines().size(), 1u);
}

// Each facade level adds one to the skip count before the output sees it.
TEST_F(JLogTest, SkipCountGrowsByOneAtEachFacadeLevel) {
    // Accepts every category, so each call below leaves its skip count here.
    struct SkipRecorder : ILog {
        bool HandleLogType(LogCategory) override { return true; }
        void Write(LogCategory, const std::string&, int skip) override { skips.push_back(skip); }
        std::vector<int> skips;
    };
    auto recorder = std::make_shared<SkipRecorder>();
    JLog::AddLog(recorder);

    JLog::Write(LogCategory::INFO, "direct", 0);
    JLog::Info("plain", 0);
    JLog::Info(recorder.get(), "object", 1);

    // Write adds 1, so 0 becomes 1. Info adds 1 and then goes through Write, so 0 becomes 2, and
    // the object form turns 1 into 3 in the same way. A new level in between has to add its own 1,
    // or the count no longer matches the depth of the call.
    EXPECT_EQ(recorder->skips, (std::vector<int>{1, 2, 3}));
}

}  // namespace
