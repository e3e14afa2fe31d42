#pragma once

#include <string>
#include <vector>

namespace eng {

struct HostPageCall {
    std::string function;
    std::vector<std::string> arguments;

    bool operator==(const HostPageCall&) const = default;
};

// Script functions of the web page that hosts a browser build, called by
// name without waiting for an answer. This build never runs in a page, so a
// call has no effect; it is recorded so tests can see what would be called.
class HostPage {
public:
    static bool IsAvailable() { return false; }
    static void Call(const std::string& function, std::vector<std::string> arguments = {});

    static const std::vector<HostPageCall>& Calls();
    static void Reset();
};

}  // namespace eng
