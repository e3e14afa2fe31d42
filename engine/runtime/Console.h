#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

// The engine's console: three streams (information, warning, error). Lines go
// to the process's standard streams by default; tests replace the sink to
// capture them.
enum class ConsoleStream { Info, Warning, Error };

struct ConsoleLine {
    ConsoleStream stream;
    std::string text;

    bool operator==(const ConsoleLine&) const = default;
};

class Console {
public:
    using Sink = std::function<void(const ConsoleLine&)>;

    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Write(ConsoleStream stream, const std::string& text);

    // Replaces the sink; an empty sink restores the standard streams.
    static void SetSink(Sink sink);
    static void Reset();

    // The sink in place now (empty when lines go to the standard streams).
    static Sink CurrentSinkCopy() { return CurrentSink(); }

private:
    static Sink& CurrentSink();
};

// Captures every console line while it lives, then restores the previous sink.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    const std::vector<ConsoleLine>& Lines() const { return lines; }
    std::vector<std::string> Texts(ConsoleStream stream) const;
    bool Contains(const std::string& fragment) const;
    void Clear() { lines.clear(); }

private:
    std::vector<ConsoleLine> lines;
    Console::Sink previous;
};

}  // namespace eng
