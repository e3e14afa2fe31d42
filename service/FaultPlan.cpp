/*
 * Keeps a list of faults under names and picks out those that apply to one service or one content
 * file. Parse turns a text into a name and a Fault without touching any plan, and the pair it
 * returns fits Add; For and ForDocument then hand out copies in the order of adding. One mutex
 * guards the list, so faults can be added or cleared while other threads look them up.
 */
#include "service/FaultPlan.h"

#include <charconv>

namespace marevo::service {

void FaultPlan::Add(const std::string& service, Fault fault) {
    std::lock_guard lock(mutex);
    faults.emplace_back(service, fault);
}

void FaultPlan::Clear() {
    std::lock_guard lock(mutex);
    faults.clear();
}

std::vector<Fault> FaultPlan::For(const std::string& service) const {
    std::lock_guard lock(mutex);
    std::vector<Fault> out;
    for (const auto& [name, fault] : faults) {
        if (name == "*") out.push_back(fault);
    }
    // Asking for "*" itself would otherwise return each of its faults twice, once from the loop
    // above and once from Named.
    if (service != "*") {
        for (const Fault& fault : Named(service)) out.push_back(fault);
    }
    return out;
}

std::vector<Fault> FaultPlan::ForDocument(const std::string& path) const {
    std::lock_guard lock(mutex);
    return Named(DOCUMENT_PREFIX + path);
}

// Takes no lock: For and ForDocument already hold the mutex, and a std::mutex must not be locked
// twice by one thread.
std::vector<Fault> FaultPlan::Named(const std::string& name) const {
    std::vector<Fault> out;
    for (const auto& [named, fault] : faults) {
        if (named == name) out.push_back(fault);
    }
    return out;
}

eng::Outcome<std::pair<std::string, Fault>> FaultPlan::Parse(const std::string& text) {
    using Result = eng::Outcome<std::pair<std::string, Fault>>;
    std::size_t first = text.find(':');
    if (first == std::string::npos || first == 0) {
        return Result::Failure("fault \"" + text + "\": expected SERVICE:KIND[:VALUE]");
    }
    std::string service = text.substr(0, first);
    std::size_t second = text.find(':', first + 1);
    // In "getNews:delay:500" first is 7 and second is 13, so kind is the 5 characters from 8 on.
    // All that follows the second colon is the value, so "getNews:delay:5:0" fails the number
    // check below.
    std::string kind = text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    std::string value = second == std::string::npos ? "" : text.substr(second + 1);

    Fault fault;
    bool needsValue = false;
    if (kind == "delay") {
        fault.kind = Fault::Kind::Delay;
        needsValue = true;
    } else if (kind == "code") {
        fault.kind = Fault::Kind::Code;
        needsValue = true;
    } else if (kind == "malformed") {
        fault.kind = Fault::Kind::Malformed;
    } else if (kind == "truncated") {
        fault.kind = Fault::Kind::Truncated;
    } else if (kind == "drop") {
        fault.kind = Fault::Kind::Drop;
    } else {
        return Result::Failure("fault \"" + text + "\": unknown kind \"" + kind + "\"");
    }
    if (needsValue) {
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), fault.value);
        // from_chars stops at the first character that does not fit, so end must also reach the
        // end of the text: "50ms" reads as 50 but is refused.
        bool ok = ec == std::errc() && end == value.data() + value.size() && !value.empty();
        const bool document = service.rfind(DOCUMENT_PREFIX, 0) == 0;
        const bool isDelay = fault.kind == Fault::Kind::Delay;
        const bool isStatus = fault.kind == Fault::Kind::Code && document;
        if (!ok || (isDelay && (fault.value < 0 || fault.value > 600000)) ||
            (isStatus && (fault.value < 400 || fault.value > 599))) {
            return Result::Failure("fault \"" + text + "\": " + kind + " needs a number" +
                                   (isDelay    ? " of milliseconds up to 600000"
                                    : isStatus ? " from 400 to 599, the HTTP status of the content file"
                                               : ""));
        }
    } else if (!value.empty()) {
        return Result::Failure("fault \"" + text + "\": " + kind + " takes no value");
    }
    return Result::Success(std::make_pair(service, fault));
}

}  // namespace marevo::service
