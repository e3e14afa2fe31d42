/*
 * Turns a script's text into a list of checked steps before any of them plays. Each line is cut
 * into words, the first word is looked up in a table that gives the step's kind and argument
 * count, and the other words are checked for that kind and stored. The first error ends the parse
 * with its line number, so a caller gets the whole script or none of it. The screen point reader
 * serves these checks and also the code that plays the steps.
 */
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
    // A quoted word ends at its closing quote even with no blank after it, so "a"b gives two words
    // and "" gives an empty one. A quote inside an unquoted word is an ordinary character.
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
                // The character after a backslash is taken as it stands, so an escaped quote does
                // not close the word.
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

// The number must use up the whole text, so "5s" fails. The finite check is needed because
// from_chars also reads "inf" and "nan".
bool ParseSeconds(const std::string& text, double& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(out) && out >= 0.0;
}

struct KindName {
    const char* name;
    PlayStep::Kind kind;
    // Words needed after the step's name, not counting an optional "within" and its seconds.
    std::size_t arguments;
};

constexpr KindName KINDS[] = {
    {"wait", PlayStep::Kind::Wait, 1},
    {"wait-active", PlayStep::Kind::WaitActive, 1},
    {"wait-inactive", PlayStep::Kind::WaitInactive, 1},
    {"wait-log", PlayStep::Kind::WaitLog, 1},
    {"wait-text", PlayStep::Kind::WaitText, 2},
    {"tap", PlayStep::Kind::Tap, 1},
    {"drag", PlayStep::Kind::Drag, 2},
    {"touch-tap", PlayStep::Kind::TouchTap, 1},
    {"touch-drag", PlayStep::Kind::TouchDrag, 2},
    {"type", PlayStep::Kind::Type, 1},
    {"key", PlayStep::Kind::Key, 1},
    {"screenshot", PlayStep::Kind::Screenshot, 1},
    {"seed", PlayStep::Kind::Seed, 1},
};

}  // namespace

std::optional<glm::vec2> ParseScreenPoint(const std::string& text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    float x = 0.0f;
    float y = 0.0f;
    const char* end = text.data() + text.size();
    const auto first = std::from_chars(text.data(), text.data() + comma, x);
    const auto second = std::from_chars(text.data() + comma + 1, end, y);
    // Both numbers must fill their side of the first comma: in "300,950,1" the second stops at the
    // next comma, short of the end, so the text is no point.
    if (first.ec != std::errc() || first.ptr != text.data() + comma || second.ec != std::errc() || second.ptr != end ||
        !std::isfinite(x) || !std::isfinite(y)) {
        return std::nullopt;
    }
    return glm::vec2(x, y);
}

eng::Outcome<PlayScript> ParsePlayScript(const std::string& text) {
    using Result = eng::Outcome<PlayScript>;
    PlayScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Skipped lines count too, so the number in a message matches the line in the script file.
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
        const bool isWaitUntil = step.kind == PlayStep::Kind::WaitActive || step.kind == PlayStep::Kind::WaitInactive ||
                                 step.kind == PlayStep::Kind::WaitLog || step.kind == PlayStep::Kind::WaitText;
        // Index of the first word after the arguments. For "wait-text PATH TEXT within 5" it is 3,
        // and the line must then have 3 + 2 = 5 words.
        const std::size_t withinAt = kind->arguments + 1;
        if (isWaitUntil && words.size() == withinAt + 2 && words[withinAt] == "within") {
            if (!ParseSeconds(words[withinAt + 1], step.seconds)) {
                return fail("'" + words[withinAt + 1] + "' is not a number of seconds");
            }
            // Drops "within" and its seconds, so the count check below sees just the name and the
            // arguments.
            words.resize(withinAt);
        } else if (isWaitUntil) {
            step.seconds = PlayStep::DEFAULT_WITHIN;
        }
        if (words.size() != kind->arguments + 1) {
            return fail(std::string("'") + kind->name + "' takes " +
                        (kind->arguments == 1 ? "one argument" : "two arguments"));
        }
        if (kind->arguments == 2) {
            if (words[1].empty()) return fail(std::string("'") + kind->name + "' needs a non-empty argument");
            if (step.kind == PlayStep::Kind::Drag || step.kind == PlayStep::Kind::TouchDrag) {
                if (words[2].empty()) return fail(std::string("'") + kind->name + "' needs a non-empty argument");
                // An end made up only of digits, dots, commas and minus signs has to be a point,
                // so "900" fails here. Other text passes as it is, since whether an object has
                // that path shows only when the step plays.
                for (int end = 1; end <= 2; ++end) {
                    if (words[end].find_first_not_of("0123456789.,-") == std::string::npos &&
                        !ParseScreenPoint(words[end])) {
                        return fail("'" + words[end] + "' is not a screen point X,Y");
                    }
                }
            }
            step.argument = words[1];
            // Empty only for wait-text, which may wait for a text to become empty.
            step.second = words[2];
        } else if (step.kind == PlayStep::Kind::Wait) {
            if (!ParseSeconds(words[1], step.seconds)) return fail("'" + words[1] + "' is not a number of seconds");
        } else if (words[1].empty() && step.kind != PlayStep::Kind::Type) {
            return fail(std::string("'") + kind->name + "' needs a non-empty argument");
        } else if (step.kind == PlayStep::Kind::Seed) {
            // Reading into an unsigned type refuses a minus sign, and a value beyond 64 bits is
            // reported as an error, so neither wraps round to another seed.
            const auto parsed = std::from_chars(words[1].data(), words[1].data() + words[1].size(), step.seed);
            if (parsed.ec != std::errc() || parsed.ptr != words[1].data() + words[1].size()) {
                return fail("'" + words[1] + "' is not a seed (a whole number of 0 or more)");
            }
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
