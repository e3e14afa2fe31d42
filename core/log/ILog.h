#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/log/LogCategory.h"

namespace jyr::utils {

// An output of the log facade; it decides which categories it accepts.
class ILog {
public:
    virtual ~ILog() = default;
    virtual bool HandleLogType(LogCategory logType) = 0;
    virtual void Write(LogCategory logType, const std::string& str, int skip) = 0;
};

using LogCategoryList = std::vector<LogCategory>;

// An output with a list of accepted categories. The list is the creator's own
// (shared, not copied): changing it later changes what the output accepts.
// An output made without a list accepts nothing.
class Log : public ILog {
public:
    explicit Log(std::shared_ptr<LogCategoryList> logTypes) : mLogTypes(std::move(logTypes)) {}

    bool HandleLogType(LogCategory logType) override;

protected:
    std::shared_ptr<LogCategoryList> mLogTypes;
};

}  // namespace jyr::utils
