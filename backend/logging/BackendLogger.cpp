/*
 * Routes backend messages to one shared channel, which is built on first use and then kept for
 * later calls. The four message methods turn the caller's source location into a reporter name and
 * hand it to that channel with the text.
 */
#include "backend/logging/BackendLogger.h"

#include "core/logging/Channel.h"
#include "core/logging/Log.h"

namespace Assets::Scripts::Backend {

namespace {
std::shared_ptr<Libs::Log::IChannel>& Slot() {
    static std::shared_ptr<Libs::Log::IChannel> sChannel;
    return sChannel;
}
}  // namespace

std::shared_ptr<Libs::Log::IChannel> BackendLogger::Channel() {
    // After Reset the slot is empty, so the next call builds a new channel. Code that still holds
    // the old pointer keeps the old channel alive.
    if (!Slot()) Slot() = std::make_shared<Libs::Log::Channel>(CHANNEL_NAME);
    return Slot();
}

void BackendLogger::Reset() { Slot().reset(); }

void BackendLogger::Debug(const std::string& message, int level, std::source_location caller) {
    const std::string reporter = Libs::Log::LogUtil::GetReporterName(caller);
    Channel()->Debug(message, &reporter, level);
}

void BackendLogger::Info(const std::string& message, std::source_location caller) {
    const std::string reporter = Libs::Log::LogUtil::GetReporterName(caller);
    Channel()->Info(message, &reporter);
}

void BackendLogger::Warn(const std::string& message, std::source_location caller) {
    const std::string reporter = Libs::Log::LogUtil::GetReporterName(caller);
    Channel()->Warn(message, &reporter);
}

void BackendLogger::Error(const std::string& message, std::source_location caller) {
    const std::string reporter = Libs::Log::LogUtil::GetReporterName(caller);
    Channel()->Error(message, &reporter);
}

}  // namespace Assets::Scripts::Backend
