/*
 * Routes a channel's messages to its printers and implements the printer and channel lists. A
 * message first has to pass the active flag, and a DEBUG message the level gate too. Send then
 * prints it at once if the channel is started, or queues it for Flush, which applies both tests
 * again with the values of that moment.
 */
#include "core/logging/Channel.h"

#include <algorithm>

#include "core/logging/Log.h"

namespace Libs::Log {

namespace {
template <class T>
std::shared_ptr<T> AddOnce(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& value) {
    // Sameness is pointer identity, so two elements with equal names can both be in a list. The
    // null result tells callers such as Log::AddPrinter that nothing was added.
    if (!value || std::find(list.begin(), list.end(), value) != list.end()) return nullptr;
    list.push_back(value);
    return value;
}
template <class T>
std::shared_ptr<T> RemoveFirst(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& value) {
    auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return nullptr;
    // Copied before the erase, which would otherwise shift or destroy the element that is to be
    // returned.
    std::shared_ptr<T> removed = *found;
    list.erase(found);
    return removed;
}
template <class T>
std::shared_ptr<T> FirstNamed(const std::vector<std::shared_ptr<T>>& list, const std::string& name) {
    for (const auto& element : list) {
        if (element->Name() == name) return element;
    }
    return nullptr;
}
}  // namespace

std::shared_ptr<IPrinter> PrinterManager::AddPrinter(const std::shared_ptr<IPrinter>& value) {
    return AddOnce(mPrinters, value);
}
std::shared_ptr<IPrinter> PrinterManager::GetPrinterByName(const std::string& name) const {
    return FirstNamed(mPrinters, name);
}
std::shared_ptr<IPrinter> PrinterManager::RemovePrinter(const std::shared_ptr<IPrinter>& value) {
    return RemoveFirst(mPrinters, value);
}

std::shared_ptr<IChannel> ChannelManager::AddChannel(const std::shared_ptr<IChannel>& value) {
    return AddOnce(mChannels, value);
}
std::shared_ptr<IChannel> ChannelManager::GetChannelByName(const std::string& name) const {
    return FirstNamed(mChannels, name);
}
std::shared_ptr<IChannel> ChannelManager::RemoveChannel(const std::shared_ptr<IChannel>& value) {
    return RemoveFirst(mChannels, value);
}

bool Channel::GardLevel(int level) const {
    // Level -1 stands for the session level. With mLevel 2, a message of level 1 passes and one of
    // level 3 does not; with mSessionLevel 2, a message of -1 passes as well.
    const int threshold = level == -1 ? mSessionLevel : level;
    return mLevel >= threshold;
}

void Channel::Debug(const std::string& message, ReporterName reporterName, int level, std::source_location caller) {
    // A message refused here is not queued, so raising the level before Flush does not bring it
    // back.
    if (!mActive || !GardLevel(level)) return;
    Send(MessageType::DEBUG, message, reporterName, level, caller);
}
void Channel::Error(const std::string& message, ReporterName reporterName, std::source_location caller) {
    // The 0 only fills the level field; the gate is applied to DEBUG alone.
    if (mActive) Send(MessageType::ERROR, message, reporterName, 0, caller);
}
void Channel::Fatal(const std::string& message, ReporterName reporterName, std::source_location caller) {
    if (mActive) Send(MessageType::FATAL, message, reporterName, 0, caller);
}
void Channel::Info(const std::string& message, ReporterName reporterName, std::source_location caller) {
    if (mActive) Send(MessageType::INFO, message, reporterName, 0, caller);
}
void Channel::Warn(const std::string& message, ReporterName reporterName, std::source_location caller) {
    if (mActive) Send(MessageType::WARN, message, reporterName, 0, caller);
}

void Channel::Send(MessageType type, const std::string& message, ReporterName reporterName, int level,
                   const std::source_location& caller) {
    // Resolved now and kept as a string, because the pointer may refer to a caller's local, as it
    // does in Log::Debug.
    const std::string reporter = reporterName ? *reporterName : LogUtil::GetReporterName(caller);
    if (mStarted) {
        Print(type, reporter, message);
    } else {
        mPendingMessages.emplace_back(this, type, message, reporter, level);
    }
}

void Channel::Print(MessageType type, const std::string& reporterName, const std::string& message) const {
    // A printer may change the list it is in; walk a copy.
    const std::vector<std::shared_ptr<IPrinter>> printers = mPrinters;
    for (const auto& printer : printers) {
        switch (type) {
            case MessageType::DEBUG: printer->Debug(mName, reporterName, message); break;
            case MessageType::WARN: printer->Warn(mName, reporterName, message); break;
            case MessageType::ERROR: printer->Error(mName, reporterName, message); break;
            case MessageType::INFO: printer->Info(mName, reporterName, message); break;
            case MessageType::FATAL: printer->Fatal(mName, reporterName, message); break;
        }
    }
}

void Channel::Flush() {
    std::vector<PendingMessage> pending;
    // The swap empties the queue even when the channel is inactive, in which case the messages are
    // dropped. It also keeps the loop valid if a printer logs to this channel and queues a new
    // message.
    pending.swap(mPendingMessages);
    if (!mActive) return;
    for (const PendingMessage& queued : pending) {
        // The level may have changed since the message was queued, so an entry accepted then can
        // be skipped now.
        if (queued.type == MessageType::DEBUG && !GardLevel(queued.level)) continue;
        Print(queued.type, queued.reporterName, queued.message);
    }
}

}  // namespace Libs::Log
