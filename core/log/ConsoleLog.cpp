/*
 * Accepts messages by category list and prints them to the engine console under a coloured label.
 * Write does not consult the list itself; JLog::Write calls HandleLogType first.
 */
#include "core/log/ConsoleLog.h"

#include <algorithm>

#include "engine/runtime/Console.h"

namespace jyr::utils {

bool Log::HandleLogType(LogCategory logType) {
    return mLogTypes && std::find(mLogTypes->begin(), mLogTypes->end(), logType) != mLogTypes->end();
}

void ConsoleLog::Write(LogCategory logType, const std::string& str, int /*skip*/) {
    switch (logType) {
        case LogCategory::ERROR:
        case LogCategory::EXCEPTION:
            eng::Console::Error("<color=red>ERROR</color>: " + str);
            break;
        case LogCategory::WARNING:
            eng::Console::Warning("<color=orange>WARNING</color>: " + str);
            break;
        // INFO and TEST both land here and get the INFO label.
        default:
            eng::Console::Info("<color=blue>INFO</color>: " + str);
            break;
    }
}

}  // namespace jyr::utils
