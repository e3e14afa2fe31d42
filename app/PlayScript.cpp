#include "app/PlayScript.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/input/KeyNames.h"
#include "engine/runtime/Outcome.h"

namespace app {

namespace {

// Splits a line into words; a double-quoted word may hold blanks.
eng::Outcome<std::vector<std::string>> Tokenize(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size()) c = line[i++];
                word += c;
            }
            if (!closed) return eng::Outcome<std::vector<std::string>>::Failure("a quoted text is not closed");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        words.push_back(word);
    }
    return eng::Outcome<std::vector<std::string>>::Success(std::move(words));
}

bool ParseSeconds(const std::string& text, double& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(out) && out >= 0.0;
}

struct KindName {
    const char* name;
    PlayStep::Kind kind;
};

constexpr KindName KINDS[] = {
    {"wait", PlayStep::Kind::Wait},        {"wait-active", PlayStep::Kind::WaitActive},
    {"wait-log", PlayStep::Kind::WaitLog}, {"wait-text", PlayStep::Kind::WaitText},
    {"tap", PlayStep::Kind::Tap},          {"type", PlayStep::Kind::Type},
    {"key", PlayStep::Kind::Key},          {"screenshot", PlayStep::Kind::Screenshot},
};

}  // namespace

eng::Outcome<PlayScript> ParsePlayScript(const std::string& text) {
    using Result = eng::Outcome<PlayScript>;
    PlayScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        eng::Outcome<std::vector<std::string>> tokens = Tokenize(line);
        if (!tokens) return Result::Failure("line " + std::to_string(number) + ": " + tokens.error);
        std::vector<std::string>& words = *tokens;
        if (words.empty() || words[0][0] == '#') continue;

        const KindName* kind = nullptr;
        for (const KindName& candidate : KINDS) {
            if (words[0] == candidate.name) kind = &candidate;
        }
        auto fail = [&](const std::string& why) {
            return Result::Failure("line " + std::to_string(number) + ": " + why);
        };
        if (kind == nullptr) return fail("unknown step '" + words[0] + "'");

        PlayStep step{kind->kind, {}, {}, 0.0, number, line};
        while (!step.source.empty() && (step.source.back() == '\r' || step.source.back() == ' ')) step.source.pop_back();
        const bool isWaitUntil = step.kind == PlayStep::Kind::WaitActive || step.kind == PlayStep::Kind::WaitLog ||
                                 step.kind == PlayStep::Kind::WaitText;
        // The text a text wait expects comes after the path.
        const std::size_t arguments = step.kind == PlayStep::Kind::WaitText ? 2 : 1;
        if (isWaitUntil && words.size() == arguments + 3 && words[arguments + 1] == "within") {
            const std::string& limit = words[arguments + 2];
            if (!ParseSeconds(limit, step.seconds)) return fail("'" + limit + "' is not a number of seconds");
            words.resize(arguments + 1);
        } else if (isWaitUntil) {
            step.seconds = PlayStep::DEFAULT_WITHIN;
        }
        if (words.size() != arguments + 1) {
            return fail(std::string("'") + kind->name + "' takes " +
                        (arguments == 2 ? "a path and a text" : "one argument"));
        }
        if (arguments == 2) step.text = words[2];
        if (step.kind == PlayStep::Kind::Wait) {
            if (!ParseSeconds(words[1], step.seconds)) return fail("'" + words[1] + "' is not a number of seconds");
        } else if (words[1].empty() && step.kind != PlayStep::Kind::Type) {
            return fail(std::string("'") + kind->name + "' needs a non-empty argument");
        } else if (step.kind == PlayStep::Kind::Key && !eng::KeyCodeFromName(words[1])) {
            return fail("'" + words[1] + "' is not a key name");
        } else {
            step.argument = words[1];
        }
        script.steps.push_back(std::move(step));
    }
    return Result::Success(std::move(script));
}

}  // namespace app
