/*
 * Puts a recording sink in front of the console's current one on construction and hands the
 * earlier sink back on destruction, so nested taps must end in reverse order.
 */
#include "app/ConsoleTap.h"

#include <iostream>

namespace app {

ConsoleTap::ConsoleTap() : previous(eng::Console::CurrentSinkCopy()) {
    eng::Console::SetSink([this](const eng::ConsoleLine& line) {
        lines.push_back(line.text);
        if (previous) {
            previous(line);
            return;
        }
        std::ostream& out = line.stream == eng::ConsoleStream::Info ? std::cout : std::cerr;
        out << line.text << '\n';
        out.flush();
    });
}

ConsoleTap::~ConsoleTap() { eng::Console::SetSink(std::move(previous)); }

}  // namespace app
