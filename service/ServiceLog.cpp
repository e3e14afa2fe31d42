/*
 * Drops lines below the configured level and passes the others, one at a time, to the sink given
 * at construction or to standard error. Name and Parse share one set of level names, so a setting
 * reads back as it is printed.
 */
#include "service/ServiceLog.h"

#include <chrono>
#include <ctime>
#include <iostream>

namespace marevo::service {

namespace {

void ToStandardError(LogLevel level, const std::string& line) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    // gmtime_r fills the caller's own structure, not one shared between threads.
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &utc);
    std::cerr << stamp << " [" << ServiceLog::Name(level) << "] " << line << '\n';
}

}  // namespace

ServiceLog::ServiceLog(LogLevel level) : ServiceLog(level, ToStandardError) {}

ServiceLog::ServiceLog(LogLevel level, Sink sink) : level(level), sink(std::move(sink)) {}

void ServiceLog::Write(LogLevel lineLevel, const std::string& line) {
    if (lineLevel < level) {
        return;
    }
    // The lock is held while the sink runs, so lines do not mix. A sink must not write to the same
    // log, or it would wait for itself.
    std::lock_guard lock(mutex);
    sink(lineLevel, line);
}

const char* ServiceLog::Name(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

bool ServiceLog::Parse(const std::string& text, LogLevel& out) {
    // Upper case is not accepted: "Info" fails and leaves `out` unchanged.
    for (LogLevel candidate : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        if (text == Name(candidate)) {
            out = candidate;
            return true;
        }
    }
    return false;
}

}  // namespace marevo::service
