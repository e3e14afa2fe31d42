/*
 * Implements a static facade over one shared state: the printers, the channels and a few flags.
 * AddPrinter and AddChannel connect the two lists in both directions, so the order of registration
 * does not matter. A message sent by channel name looks the channel up, or creates it when auto
 * channels are on, and passes the reporter's name along. Startup starts the active channels and
 * flushes the queues.
 */
#include "core/logging/Log.h"

namespace Libs::Log {

namespace {
// Holds all of the facade's state in one place, so that Reset can restore the defaults with a
// single assignment.
struct State {
    PrinterManager printers;
    Libs::Log::ChannelManager channels;
    bool asserted = false;
    bool autoChannel = true;
    bool started = false;
};
State& Current() {
    // Created on first use, so it is ready even for logging from another file's static
    // initialisers.
    static State state;
    return state;
}

// The declaring type and the method of a compiler-written function
// signature such as "void Libs::Net::Client::Send(int)".
std::string FromSignature(std::string_view signature) {
    // Cutting at the first parenthesis removes the parameters, whose types may contain blanks and
    // "::" of their own.
    const std::size_t open = signature.find('(');
    std::string_view head = open == std::string_view::npos ? signature : signature.substr(0, open);
    // The return type ends at the last blank outside template brackets.
    int depth = 0;
    // For "void Libs::Net::Client::Send" the blank at index 4 sets this to 5, and the result is
    // "Libs::Net::Client->Send".
    std::size_t nameStart = 0;
    for (std::size_t i = 0; i < head.size(); ++i) {
        if (head[i] == '<') ++depth;
        if (head[i] == '>') --depth;
        // The depth test ignores the blank inside "std::map<int, int>", so the cut comes after the
        // whole return type.
        if (head[i] == ' ' && depth == 0) nameStart = i + 1;
    }
    head = head.substr(nameStart);
    if (head.empty()) return "unavailable";
    const std::size_t separator = head.rfind("::");
    // A function without a scope keeps the arrow: "int main()" gives "->main".
    if (separator == std::string_view::npos) return "->" + std::string(head);
    return std::string(head.substr(0, separator)) + "->" + std::string(head.substr(separator + 2));
}
}  // namespace

std::string LogUtil::GetReporterName(const std::source_location& caller) {
    const char* function = caller.function_name();
    if (function == nullptr || *function == '\0') return "unavailable";
    return FromSignature(function);
}

bool Log::Started() { return Current().started; }

void Log::Startup() {
    Current().started = true;
    // A copy, because a printer called by Flush may log under a new name and so add a channel to
    // the list.
    const std::vector<std::shared_ptr<IChannel>> channels = Current().channels.Channels();
    for (const auto& channel : channels) {
        // Set before the flush, so that a message logged by a printer meanwhile prints at once
        // instead of joining the queue. An inactive channel stays unstarted, and its Flush
        // discards what it held.
        if (channel->Active()) channel->Started(true);
        channel->Flush();
    }
}

std::shared_ptr<IPrinter> Log::AddPrinter(const std::shared_ptr<IPrinter>& value) {
    // A null or repeated printer stops here, before any channel is touched.
    if (!Current().printers.AddPrinter(value)) return nullptr;
    for (const auto& channel : Current().channels.Channels()) channel->AddPrinter(value);
    return value;
}

std::shared_ptr<IChannel> Log::AddChannel(const std::shared_ptr<IChannel>& value) {
    if (!Current().channels.AddChannel(value)) return nullptr;
    // Hands over the printers registered earlier; later ones arrive through AddPrinter.
    for (const auto& printer : Current().printers.Printers()) value->AddPrinter(printer);
    return value;
}

// Gives direct access to the shared list. Adding or removing a printer through it does not pass
// the change on to the channels, as AddPrinter does.
IPrinterManager& Log::PrinterManager() { return Current().printers; }
IChannelManager& Log::ChannelManager() { return Current().channels; }

bool Log::Asserted() { return Current().asserted; }
void Log::Asserted(bool value) { Current().asserted = value; }
bool Log::AutoChannel() { return Current().autoChannel; }
void Log::AutoChannel(bool value) { Current().autoChannel = value; }

std::shared_ptr<IChannel> Log::GetChannelByName(const std::string& channelName) {
    if (auto channel = Current().channels.GetChannelByName(channelName)) return channel;
    // With auto channels off, an unknown name gives null and the named forms below drop the
    // message.
    return Current().autoChannel ? GetOrCreateChannel(channelName) : nullptr;
}

// Creates a missing channel whatever the AutoChannel flag says; the flag is tested only in
// GetChannelByName.
std::shared_ptr<IChannel> Log::GetOrCreateChannel(const std::string& name) {
    if (auto channel = Current().channels.GetChannelByName(name)) return channel;
    auto channel = std::make_shared<Channel>(name);
    channel->Level(sDefaultAutoChannelLevel);
    AddChannel(channel);
    // A new Channel is inactive and would discard its first message without this.
    channel->Active(true);
    return channel;
}

void Log::Debug(const std::string& channelName, const std::string& message, int level, std::source_location caller) {
    if (auto channel = GetChannelByName(channelName)) {
        // Resolved from this function's caller; without a name the channel would report this
        // function instead. The pointer to the local string suffices, as Channel copies the text
        // before it queues or prints.
        const std::string reporter = LogUtil::GetReporterName(caller);
        channel->Debug(message, &reporter, level);
    }
}
void Log::Info(const std::string& channelName, const std::string& message, std::source_location caller) {
    if (auto channel = GetChannelByName(channelName)) {
        const std::string reporter = LogUtil::GetReporterName(caller);
        channel->Info(message, &reporter);
    }
}
void Log::Warn(const std::string& channelName, const std::string& message, std::source_location caller) {
    if (auto channel = GetChannelByName(channelName)) {
        const std::string reporter = LogUtil::GetReporterName(caller);
        channel->Warn(message, &reporter);
    }
}
void Log::Error(const std::string& channelName, const std::string& message, std::source_location caller) {
    if (auto channel = GetChannelByName(channelName)) {
        const std::string reporter = LogUtil::GetReporterName(caller);
        channel->Error(message, &reporter);
    }
}
void Log::Fatal(const std::string& channelName, const std::string& message, std::source_location caller) {
    if (auto channel = GetChannelByName(channelName)) {
        const std::string reporter = LogUtil::GetReporterName(caller);
        channel->Fatal(message, &reporter);
    }
}

// The forms that take a channel use the given reporter name as it is and do nothing when the
// channel is null.
void Log::Debug(const std::shared_ptr<IChannel>& channel, const std::string& reporterName, const std::string& message,
                int level) {
    if (channel) channel->Debug(message, &reporterName, level);
}
void Log::Info(const std::shared_ptr<IChannel>& channel, const std::string& reporterName, const std::string& message) {
    if (channel) channel->Info(message, &reporterName);
}
void Log::Warn(const std::shared_ptr<IChannel>& channel, const std::string& reporterName, const std::string& message) {
    if (channel) channel->Warn(message, &reporterName);
}
void Log::Error(const std::shared_ptr<IChannel>& channel, const std::string& reporterName, const std::string& message) {
    if (channel) channel->Error(message, &reporterName);
}
void Log::Fatal(const std::shared_ptr<IChannel>& channel, const std::string& reporterName, const std::string& message) {
    if (channel) channel->Fatal(message, &reporterName);
}

// Drops the facade's references and restores the flags, with auto channels on. A channel still
// held elsewhere lives on with its own printers and queue, but is no longer found by name.
void Log::Reset() { Current() = State{}; }

}  // namespace Libs::Log
