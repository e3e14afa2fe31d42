/*
 * Appends each call to one process-wide list in call order; Calls returns that list by reference,
 * so Reset also empties it for earlier callers.
 */
#include "engine/platform/HostPage.h"

namespace eng {

namespace {
std::vector<HostPageCall>& Recorded() {
    static std::vector<HostPageCall> calls;
    return calls;
}
}  // namespace

void HostPage::Call(const std::string& function, std::vector<std::string> arguments) {
    Recorded().push_back({function, std::move(arguments)});
}

const std::vector<HostPageCall>& HostPage::Calls() { return Recorded(); }

void HostPage::Reset() { Recorded().clear(); }

}  // namespace eng
