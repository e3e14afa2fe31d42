#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/log/ILog.h"

namespace kit {

struct LoggedLine {
    jyr::utils::LogCategory category;
    std::string text;
};

// Registers a JLog output that accepts every category and records what it is
// handed; unregisters itself when it goes out of scope.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LoggedLine>& Lines() const;
    std::vector<std::string> Texts(jyr::utils::LogCategory category) const;
    bool Contains(const std::string& fragment) const;
    bool ContainsError(const std::string& fragment) const;
    void Clear();

private:
    class Recorder;
    std::shared_ptr<Recorder> recorder;
};

}  // namespace kit
