#include "core/log/JLog.h"

#include <algorithm>

namespace jyr::utils {

std::vector<std::shared_ptr<ILog>>& JLog::logOutputs() {
    static std::vector<std::shared_ptr<ILog>> outputs;
    return outputs;
}

std::vector<LogCategory>& JLog::LogLevelFilter() {
    static std::vector<LogCategory> filter;
    return filter;
}

void JLog::Write(LogCategory type, const std::string& str, int skip) {
    const std::vector<LogCategory>& filter = LogLevelFilter();
    bool filtered = std::find(filter.begin(), filter.end(), type) != filter.end();
    // Walk a copy: an output may log or unregister while it writes.
    std::vector<std::shared_ptr<ILog>> outputs = logOutputs();
    for (const std::shared_ptr<ILog>& output : outputs) {
        if (output->HandleLogType(type) && !filtered) {
            output->Write(type, str, skip + 1);
        }
    }
}

void JLog::WriteFromType(LogCategory type, const std::string& typeName, const std::string& str, int skip) {
    // The object form is one level with the plain one: the text is built, then handed on as is.
    Write(type, " [ " + typeName + " ] " + str, skip);
}

void JLog::AddLog(std::shared_ptr<ILog> logOutput) { logOutputs().push_back(std::move(logOutput)); }

void JLog::RemoveLog(const std::shared_ptr<ILog>& logOutput) {
    auto& outputs = logOutputs();
    auto it = std::find(outputs.begin(), outputs.end(), logOutput);
    if (it != outputs.end()) outputs.erase(it);
}

void JLog::Reset() {
    logOutputs().clear();
    LogLevelFilter().clear();
}

}  // namespace jyr::utils
