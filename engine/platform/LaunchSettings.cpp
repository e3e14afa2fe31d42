/*
 * Holds one process-wide address, handed out by reference, so a later set or reset shows through a
 * reference already held.
 */
#include "engine/platform/LaunchSettings.h"

namespace eng {

namespace {
std::string& Address() {
    static std::string address;
    return address;
}
}  // namespace

const std::string& LaunchSettings::ServiceLinksAddress() { return Address(); }
void LaunchSettings::SetServiceLinksAddress(std::string address) { Address() = std::move(address); }
void LaunchSettings::Reset() { Address().clear(); }

}  // namespace eng
