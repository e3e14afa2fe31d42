#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Console.h"

namespace app {

// Keeps every console line while it lives, for the script's log waits, and
// still passes each one on to where it went before (the standard streams).
class ConsoleTap {
public:
    ConsoleTap();
    ~ConsoleTap();
    ConsoleTap(const ConsoleTap&) = delete;
    ConsoleTap& operator=(const ConsoleTap&) = delete;

    const std::vector<std::string>& Lines() const { return lines; }

private:
    std::vector<std::string> lines;
    eng::Console::Sink previous;
};

}  // namespace app
