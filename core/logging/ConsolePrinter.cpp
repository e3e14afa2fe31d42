/*
 * Turns each channel message into one console line. The five methods differ only in their tag and
 * share Line, which writes to Console::Info, so the console receives errors and fatal messages as
 * information too.
 */
#include "core/logging/ConsolePrinter.h"

#include "engine/runtime/Console.h"

namespace Libs::Engine {

namespace {
void Line(const char* tag, const std::string& channelName, const std::string& reporterName, const std::string& message) {
    // Tag "[WARN]", channel "Net", reporter "Client->Send" and message "slow" give
    // "[WARN]Net-Client->Send: slow". An empty reporter still leaves the dash: "[WARN]Net-: slow".
    eng::Console::Info(std::string(tag) + channelName + "-" + reporterName + ": " + message);
}
}  // namespace

void ConsolePrinter::Debug(const std::string& channelName, const std::string& reporterName, const std::string& message) {
    Line("[DEBUG]", channelName, reporterName, message);
}
void ConsolePrinter::Error(const std::string& channelName, const std::string& reporterName, const std::string& message) {
    Line("[ERROR]", channelName, reporterName, message);
}
void ConsolePrinter::Fatal(const std::string& channelName, const std::string& reporterName, const std::string& message) {
    Line("[FATAL]", channelName, reporterName, message);
}
void ConsolePrinter::Info(const std::string& channelName, const std::string& reporterName, const std::string& message) {
    Line("[INFO]", channelName, reporterName, message);
}
void ConsolePrinter::Warn(const std::string& channelName, const std::string& reporterName, const std::string& message) {
    Line("[WARN]", channelName, reporterName, message);
}

}  // namespace Libs::Engine
