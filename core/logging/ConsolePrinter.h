/*
 * Declares a printer whose severity is chosen by the method the channel calls; its name is the
 * only state it keeps.
 */
#pragma once

#include <string>

#include "core/logging/LogInterfaces.h"

namespace Libs::Engine {

// Writes a channel's messages to the engine console's information stream:
// "[INFO]Backend-Type->Method: message".
class ConsolePrinter : public Libs::Log::IPrinter {
public:
    void Debug(const std::string& channelName, const std::string& reporterName, const std::string& message) override;
    void Error(const std::string& channelName, const std::string& reporterName, const std::string& message) override;
    void Fatal(const std::string& channelName, const std::string& reporterName, const std::string& message) override;
    void Info(const std::string& channelName, const std::string& reporterName, const std::string& message) override;
    // The reference shows a later rename, so copy the string to keep the old name.
    const std::string& Name() const override { return mName; }
    void Name(std::string value) override { mName = std::move(value); }
    void Warn(const std::string& channelName, const std::string& reporterName, const std::string& message) override;

private:
    // The name by which GetPrinterByName finds this printer. Two printers left with it can share a
    // list, but the lookup returns the first.
    std::string mName = "ConsoleDebug";
};

}  // namespace Libs::Engine
