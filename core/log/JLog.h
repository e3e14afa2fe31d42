#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/log/ILog.h"
#include "core/log/LogCategory.h"
#include "core/log/TypeName.h"

namespace jyr::utils {

// Any reporting object, but never a text: a string literal must pick the plain form.
template <class T>
concept LogSender = !std::is_convertible_v<const T&, std::string> && !std::is_arithmetic_v<T>;

// The static log facade. A message goes to every registered output that accepts
// its category, unless the category is in LogLevelFilter. With no output
// registered a message is dropped without trace.
//
// `skip` counts the call levels between the reporting code and the output;
// every level of the facade adds one before passing it on.
class JLog {
public:
    static void Info(const std::string& str, int skip = 0) { Write(LogCategory::INFO, str, skip + 1); }
    static void Warning(const std::string& str, int skip = 0) { Write(LogCategory::WARNING, str, skip + 1); }
    static void Error(const std::string& str, int skip = 0) { Write(LogCategory::ERROR, str, skip + 1); }

    // The forms with the reporting object: its type's simple name goes in front.
    template <LogSender T>
    static void Info(const T& obj, const std::string& str, int skip = 0) {
        Write(LogCategory::INFO, obj, str, skip + 1);
    }
    template <LogSender T>
    static void Warning(const T& obj, const std::string& str, int skip = 0) {
        Write(LogCategory::WARNING, obj, str, skip + 1);
    }
    template <LogSender T>
    static void Error(const T& obj, const std::string& str, int skip = 0) {
        Write(LogCategory::ERROR, obj, str, skip + 1);
    }

    static void Write(LogCategory type, const std::string& str, int skip = 0);

    template <LogSender T>
    static void Write(LogCategory type, const T& classInst, const std::string& str, int skip = 0) {
        WriteFromType(type, SimpleTypeNameOf(classInst), str, skip);
    }

    static void AddLog(std::shared_ptr<ILog> logOutput);
    // Removes the first registration of the output; nothing happens when it is absent.
    static void RemoveLog(const std::shared_ptr<ILog>& logOutput);

    static std::vector<std::shared_ptr<ILog>>& logOutputs();
    static std::vector<LogCategory>& LogLevelFilter();

    // Clears both lists, so every test starts without outputs or filter.
    static void Reset();

private:
    static void WriteFromType(LogCategory type, const std::string& typeName, const std::string& str, int skip);
};

}  // namespace jyr::utils
