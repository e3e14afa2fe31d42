/*
 * Tests the channel logger, in which a message goes to a channel by name, passes that channel's
 * level and active checks, and then reaches its printers. Until Log::Startup runs, messages wait
 * in a queue on their channel; after it they are printed directly. Channels and printers live in
 * static state, so the fixture resets it around each test. Most tests read the result from a
 * recording printer, while the last two look at the console.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/logging/Channel.h"
#include "core/logging/ConsolePrinter.h"
#include "core/logging/KeySequence.h"
#include "core/logging/Log.h"
#include "engine/runtime/Console.h"

namespace {

using Libs::Log::Channel;
using Libs::Log::Log;

// Writes "<type> <channel> <message>" for each message it is handed.
class RecordingPrinter : public Libs::Log::IPrinter {
public:
    explicit RecordingPrinter(std::vector<std::string>& lines) : lines(&lines) {}
    // The second string is left out of the recorded line, so the expected lines do not depend on
    // who reported the message.
    void Debug(const std::string& c, const std::string&, const std::string& m) override { Note("DEBUG", c, m); }
    void Error(const std::string& c, const std::string&, const std::string& m) override { Note("ERROR", c, m); }
    void Fatal(const std::string& c, const std::string&, const std::string& m) override { Note("FATAL", c, m); }
    void Info(const std::string& c, const std::string&, const std::string& m) override { Note("INFO", c, m); }
    void Warn(const std::string& c, const std::string&, const std::string& m) override { Note("WARN", c, m); }
    const std::string& Name() const override { return name; }
    void Name(std::string value) override { name = std::move(value); }

private:
    void Note(const char* type, const std::string& channel, const std::string& message) {
        lines->push_back(std::string(type) + " " + channel + " " + message);
    }
    std::vector<std::string>* lines;
    std::string name = "Recording";
};

class ChannelLoggerTest : public testing::Test {
protected:
    void SetUp() override { Log::Reset(); }
    void TearDown() override { Log::Reset(); }

    // The channel comes back active but not started, so messages sent to it before Startup are
    // queued.
    std::shared_ptr<Channel> ActiveChannel(const std::string& name, int level) {
        auto channel = std::make_shared<Channel>(name);
        channel->Level(level);
        Log::AddChannel(channel);
        channel->Active(true);
        return channel;
    }

    // Declared ahead of printer because members are initialised in this order, and the printer
    // keeps the address of this list.
    std::vector<std::string> lines;
    std::shared_ptr<RecordingPrinter> printer = std::make_shared<RecordingPrinter>(lines);
};

TEST_F(ChannelLoggerTest, DebugMessagesPassTheGateOfTheChannelLevel) {
    struct Case {
        int channelLevel;
        int messageLevel;
        bool printed;
    };
    // A message passes if its level is not above the level of the channel: 9 passes at 9, 10 does
    // not. With a channel level of -1, even a message of level 0 is held back.
    const Case cases[] = {
        {9, 9, true}, {9, 10, false}, {9, -1, true},    // -1 stands for the session level, -1
        {-1, -1, true}, {-1, 0, false}, {-1, -2, true},  // a fresh channel
        {4, 4, true}, {4, 5, false},
    };
    Log::AddPrinter(printer);
    Log::Startup();
    for (const Case& c : cases) {
        // Drops the channel and the printer of the round before, since each row adds a new channel
        // under the same name. The printer therefore has to be added again, and Startup called
        // again.
        Log::Reset();
        Log::AddPrinter(printer);
        auto channel = ActiveChannel("Backend", c.channelLevel);
        Log::Startup();
        lines.clear();
        Log::Debug("Backend", "hello", c.messageLevel);
        EXPECT_EQ(lines.size(), c.printed ? 1u : 0u) << c.channelLevel << " / " << c.messageLevel;
        // Asks the gate directly as well, so that a wrong level check can be told from a fault in
        // printing.
        EXPECT_EQ(channel->GardLevel(c.messageLevel), c.printed);
    }
}

TEST_F(ChannelLoggerTest, QueuedMessagesArePrintedAtStartupInOrderUnderTheLevelsThenInForce) {
    auto backend = ActiveChannel("Backend", 5);
    auto muted = ActiveChannel("Muted", 9);
    Log::AddPrinter(printer);

    Log::Warn("Backend", "first");
    // Level 5 passes the channel's level of 5 at this moment, so the message does enter the queue.
    Log::Debug("Backend", "deep", 5);
    Log::Debug("Backend", "kept", 3);
    Log::Info(backend, "Reporter", "second");
    Log::Fatal("Backend", "third");
    Log::Error("Muted", "lost");
    EXPECT_TRUE(lines.empty());
    // All five messages to Backend are waiting; the sixth is in the queue of the other channel.
    EXPECT_EQ(backend->PendingMessages().size(), 5u);

    backend->Level(4);  // the queued DEBUG messages are tested against this level
    muted->Active(false);
    Log::Startup();

    // At level 4, "deep" with level 5 is dropped and "kept" with level 3 is printed. The other
    // kinds are not held back by the level and keep their place in the order.
    EXPECT_EQ(lines, (std::vector<std::string>{"WARN Backend first", "DEBUG Backend kept", "INFO Backend second",
                                               "FATAL Backend third"}));
    EXPECT_TRUE(backend->PendingMessages().empty());
    // The queue of the inactive channel is emptied without being printed, so "lost" cannot turn up
    // later.
    EXPECT_TRUE(muted->PendingMessages().empty());
    EXPECT_TRUE(backend->Started());
    // Startup passes over an inactive channel and leaves it not started.
    EXPECT_FALSE(muted->Started());

    Log::Info("Backend", "live");
    EXPECT_EQ(lines.back(), "INFO Backend live");
}

TEST_F(ChannelLoggerTest, APrinterAddedTwicePrintsOnce) {
    auto channel = ActiveChannel("Backend", 9);
    // Adding returns what was added, or null if it was there already. The same goes for channels.
    EXPECT_EQ(Log::AddPrinter(printer), printer);
    EXPECT_EQ(Log::AddPrinter(printer), nullptr);
    EXPECT_EQ(Log::AddChannel(channel), nullptr);
    Log::Startup();

    Log::Info("Backend", "once");
    EXPECT_EQ(lines, std::vector<std::string>{"INFO Backend once"});
    // The printer was added after the channel and still reached it, exactly once.
    EXPECT_EQ(channel->Printers().size(), 1u);
}

TEST_F(ChannelLoggerTest, AnUnknownNameMakesAnActiveChannelOnlyWhileAutoChannelIsOn) {
    Log::AddPrinter(printer);
    Log::AutoChannel(false);
    Log::Info("Ghost", "dropped");
    // With the switch off, the message is dropped and no channel is left behind.
    EXPECT_EQ(Log::ChannelManager().GetChannelByName("Ghost"), nullptr);

    Log::AutoChannel(true);
    Log::Info("Auto", "queued");
    auto created = Log::ChannelManager().GetChannelByName("Auto");
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->Active());
    EXPECT_FALSE(created->Started());
    // A channel made this way gets level 4, unlike one constructed directly, which starts at -1.
    EXPECT_EQ(created->Level(), 4);
    // It also receives the printer that was registered before it existed.
    EXPECT_EQ(created->Printers().size(), 1u);
    EXPECT_TRUE(lines.empty());

    Log::Startup();
    EXPECT_EQ(lines, std::vector<std::string>{"INFO Auto queued"});
}

// Gives the log call a known caller. The type and method names appear in the expected console
// line, so renaming either breaks the test below.
struct Reporter {
    static void Report() { Log::Info("Backend", "ready"); }
};

TEST_F(ChannelLoggerTest, TheConsoleLineNamesChannelAndReporter) {
    eng::ConsoleCapture console;
    ActiveChannel("Backend", 9);
    Log::AddPrinter(std::make_shared<Libs::Engine::ConsolePrinter>());
    Log::Startup();

    Reporter::Report();
    ASSERT_EQ(console.Lines().size(), 1u);
    // The call passed no reporter, so the part after the channel name is taken from the calling
    // function.
    EXPECT_EQ(console.Lines()[0], (eng::ConsoleLine{eng::ConsoleStream::Info,
                                                    "[INFO]Backend-{anonymous}::Reporter->Report: ready"}));
}

TEST_F(ChannelLoggerTest, AKeySequenceNeverReadsPastItsEnd) {
    eng::ConsoleCapture console;
    Libs::Engine::KeySequence sequence;
    sequence.Add(eng::KeyCode::A).Add(eng::KeyCode::W);

    EXPECT_TRUE(sequence.Check(eng::KeyCode::A));
    // The position was 1 after the first match, hence "failed 1". The miss sends the sequence back
    // to the start, so A has to be given again before W.
    EXPECT_FALSE(sequence.Check(eng::KeyCode::B));  // back to the start
    EXPECT_TRUE(sequence.Check(eng::KeyCode::A));
    EXPECT_TRUE(sequence.Check(eng::KeyCode::W));
    EXPECT_TRUE(sequence.Checked());
    // Both keys are matched, so the position is 2, one past the last key. The check reports
    // "failed 2" without reading a key there, and the sequence no longer counts as complete.
    EXPECT_FALSE(sequence.Check(eng::KeyCode::W));  // finished: a miss, never past the end
    EXPECT_FALSE(sequence.Checked());
    EXPECT_EQ(console.Texts(eng::ConsoleStream::Info),
              (std::vector<std::string>{"passed 0", "failed 1", "passed 0", "passed 1", "failed 2"}));
}

}  // namespace
