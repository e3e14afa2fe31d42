#pragma once

#include <string>

namespace eng {

// Settings a program is started with that the game reads later: the address
// of the game service's links file. Empty until the runner (or a test) sets
// it; the game then uses its own default.
class LaunchSettings {
public:
    static const std::string& ServiceLinksAddress();
    static void SetServiceLinksAddress(std::string address);
    static void Reset();
};

}  // namespace eng
