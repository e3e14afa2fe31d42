/*
 * Routes each console line to one process-wide sink, or to the standard streams while that sink is
 * empty. A capture puts its own sink in place and restores the earlier one when it ends, so nested
 * captures must end in reverse order.
 */
#include "engine/runtime/Console.h"

#include <iostream>

namespace eng {

namespace {
void WriteToStandardStreams(const ConsoleLine& line) {
    std::ostream& out = line.stream == ConsoleStream::Info ? std::cout : std::cerr;
    out << line.text << '\n';
    out.flush();
}
}  // namespace

// Built on the first call, so a line written during another file's static initialisation still
// finds a constructed sink.
Console::Sink& Console::CurrentSink() {
    static Sink sink;
    return sink;
}

void Console::Write(ConsoleStream stream, const std::string& text) {
    ConsoleLine line{stream, text};
    if (Sink& sink = CurrentSink()) {
        sink(line);
    } else {
        WriteToStandardStreams(line);
    }
}

void Console::Info(const std::string& text) { Write(ConsoleStream::Info, text); }
void Console::Warning(const std::string& text) { Write(ConsoleStream::Warning, text); }
void Console::Error(const std::string& text) { Write(ConsoleStream::Error, text); }
void Console::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
void Console::Reset() { CurrentSink() = nullptr; }

// The earlier sink is copied before the body replaces it. The new sink holds `this`, so it must
// not stay installed after the capture is destroyed.
ConsoleCapture::ConsoleCapture() : previous(Console::CurrentSinkCopy()) {
    Console::SetSink([this](const ConsoleLine& line) { lines.push_back(line); });
}

ConsoleCapture::~ConsoleCapture() { Console::SetSink(std::move(previous)); }

std::vector<std::string> ConsoleCapture::Texts(ConsoleStream stream) const {
    std::vector<std::string> texts;
    for (const ConsoleLine& line : lines) {
        if (line.stream == stream) texts.push_back(line.text);
    }
    return texts;
}

bool ConsoleCapture::Contains(const std::string& fragment) const {
    for (const ConsoleLine& line : lines) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace eng
