/*
 * Turns each message into one tagged line and adds it to the text of a window. The five level
 * methods differ only in their tag and share Append, which looks up the window and has Line build
 * the text.
 */
#include "backend/logging/LogPrinter.h"

#include "backend/logging/PrinterBehavior.h"

namespace Assets::Scripts::Backend {

LogPrinter::LogPrinter(PrinterBehavior* window) : mLogPrinterBehavior(window) {}

std::string LogPrinter::Line(const char* tag, const std::string& channelName, const std::string& reporterName,
                             const std::string& message) {
    // Tag "[INFO]", channel "Backend", reporter "A.B->C" and message "x" give
    // "[INFO]Backend-A.B->C: x" and a line break.
    return std::string(tag) + channelName + "-" + reporterName + ": " + message + "\n";
}

void LogPrinter::Append(const char* tag, const std::string& channelName, const std::string& reporterName,
                        const std::string& message) {
    // Asked again for each line, because the window can go away while the logger still holds this
    // printer.
    if (PrinterBehavior* window = mLogPrinterBehavior.Get()) {
        window->mDebug += Line(tag, channelName, reporterName, message);
    }
}

void LogPrinter::Debug(const std::string& c, const std::string& r, const std::string& m) { Append("[DEBUG]", c, r, m); }
void LogPrinter::Error(const std::string& c, const std::string& r, const std::string& m) { Append("[ERROR]", c, r, m); }
void LogPrinter::Fatal(const std::string& c, const std::string& r, const std::string& m) { Append("[FATAL]", c, r, m); }
void LogPrinter::Info(const std::string& c, const std::string& r, const std::string& m) { Append("[INFO]", c, r, m); }
void LogPrinter::Warn(const std::string& c, const std::string& r, const std::string& m) { Append("[WARN]", c, r, m); }

}  // namespace Assets::Scripts::Backend
