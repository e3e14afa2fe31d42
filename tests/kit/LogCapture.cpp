/*
 * Keeps JLog output in memory so that a test can query it. The constructor hands a shared recorder
 * to JLog and the destructor removes that same object; the queries scan its lines in the order
 * they were written.
 */
#include "tests/kit/LogCapture.h"

#include "core/log/JLog.h"

namespace kit {

using jyr::utils::LogCategory;

class LogCapture::Recorder : public jyr::utils::ILog {
public:
    bool HandleLogType(LogCategory) override { return true; }
    void Write(LogCategory logType, const std::string& str, int) override { lines.push_back({logType, str}); }
    std::vector<LoggedLine> lines;
};

LogCapture::LogCapture() : recorder(std::make_shared<Recorder>()) { jyr::utils::JLog::AddLog(recorder); }

LogCapture::~LogCapture() { jyr::utils::JLog::RemoveLog(recorder); }

// This is the live list, not a copy: another logged line may invalidate iterators into it, and
// Clear() empties it.
const std::vector<LoggedLine>& LogCapture::Lines() const { return recorder->lines; }

std::vector<std::string> LogCapture::Texts(LogCategory category) const {
    std::vector<std::string> texts;
    for (const LoggedLine& line : recorder->lines) {
        if (line.category == category) texts.push_back(line.text);
    }
    return texts;
}

bool LogCapture::Contains(const std::string& fragment) const {
    for (const LoggedLine& line : recorder->lines) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::ContainsError(const std::string& fragment) const {
    for (const LoggedLine& line : recorder->lines) {
        // A logged exception counts as an error too, while a warning with the same text does not.
        bool isError = line.category == LogCategory::ERROR || line.category == LogCategory::EXCEPTION;
        if (isError && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

void LogCapture::Clear() { recorder->lines.clear(); }

}  // namespace kit
