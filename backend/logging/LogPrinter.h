#pragma once

#include <string>

#include "core/logging/LogInterfaces.h"
#include "engine/object/Ref.h"

namespace Assets::Scripts::Backend {

class PrinterBehavior;

// A printer of the channel logger that appends each printed line to the
// text of its log window: "[WARN]Backend-A.B->C: x". Once the window is
// gone it prints nothing.
class LogPrinter : public Libs::Log::IPrinter {
public:
    explicit LogPrinter(PrinterBehavior* window);

    void Debug(const std::string& channelName, const std::string& reporterName, const std::string& message) override;
    void Error(const std::string& channelName, const std::string& reporterName, const std::string& message) override;
    void Fatal(const std::string& channelName, const std::string& reporterName, const std::string& message) override;
    void Info(const std::string& channelName, const std::string& reporterName, const std::string& message) override;
    const std::string& Name() const override { return mName; }
    void Name(std::string value) override { mName = std::move(value); }
    void Warn(const std::string& channelName, const std::string& reporterName, const std::string& message) override;

    static std::string Line(const char* tag, const std::string& channelName, const std::string& reporterName,
                            const std::string& message);

private:
    void Append(const char* tag, const std::string& channelName, const std::string& reporterName,
                const std::string& message);

    std::string mName = "GuiLogPrinter";
    eng::Ref<PrinterBehavior> mLogPrinterBehavior;
};

}  // namespace Assets::Scripts::Backend
