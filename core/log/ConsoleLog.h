#pragma once

#include "core/log/ILog.h"

namespace jyr::utils {

// Writes to the engine console with the console's rich-text colour prefixes.
class ConsoleLog : public Log {
public:
    explicit ConsoleLog(std::shared_ptr<LogCategoryList> logTypes) : Log(std::move(logTypes)) {}

    void Write(LogCategory logType, const std::string& str, int skip) override;
};

}  // namespace jyr::utils
