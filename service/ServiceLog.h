#pragma once

#include <functional>
#include <mutex>
#include <string>

namespace marevo::service {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The service's own log, safe to call from every request thread. It is where
// the activation and reset codes go, since the service sends no mail.
// NOTE: callers never hand it a password, a login token, a query string or a
// form body; the tests read the whole log to hold them to that.
class ServiceLog {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    // Writes lines at or above `level` to standard error.
    explicit ServiceLog(LogLevel level = LogLevel::Info);
    // Writes lines at or above `level` to `sink` instead.
    ServiceLog(LogLevel level, Sink sink);

    void Write(LogLevel level, const std::string& line);
    void Debug(const std::string& line) { Write(LogLevel::Debug, line); }
    void Info(const std::string& line) { Write(LogLevel::Info, line); }
    void Warning(const std::string& line) { Write(LogLevel::Warning, line); }
    void Error(const std::string& line) { Write(LogLevel::Error, line); }

    static const char* Name(LogLevel level);
    // "debug", "info", "warning" or "error"; false for anything else.
    [[nodiscard]] static bool Parse(const std::string& text, LogLevel& level);

private:
    LogLevel level;
    Sink sink;
    std::mutex mutex;
};

}  // namespace marevo::service
