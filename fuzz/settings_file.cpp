// The deployment settings file reader. Invariant: neither key nor value of a
// setting carries blanks at its ends, a line break or a comment, and writing
// the settings back as "key = value" lines reads back the same.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/utils/SettingsFile.h"
#include "fuzz/FuzzCheck.h"

namespace {

struct Read {
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<int> malformed;
    bool ok = false;
};

const std::filesystem::path& File() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("marevo-fuzz-settings-" + std::to_string(getpid()) + ".conf");
    return file;
}

Read ReadText(const std::string& text) {
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << text;
    Read read;
    read.ok = jyr::utils::ReadSettingsFile(
        File(), [&](const jyr::utils::SettingsFileLine& line) { read.settings.emplace_back(line.key, line.value); },
        [&](int number) {
            read.malformed.push_back(number);
            return true;  // read on, so every line is seen
        });
    return read;
}

bool Trimmed(const std::string& text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    return text.empty() || (!blank(text.front()) && !blank(text.back()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Read first = ReadText(std::string(reinterpret_cast<const char*>(data), size));
    FUZZ_CHECK(first.ok, "a readable file with every malformed line skipped reads to its end");
    std::string written;
    for (const auto& [key, value] : first.settings) {
        FUZZ_CHECK(Trimmed(key) && Trimmed(value), "blanks around the key and the value are dropped");
        FUZZ_CHECK(key.find_first_of("\n=#") == std::string::npos, "a key holds no line break, '=' or comment");
        FUZZ_CHECK(value.find_first_of("\n#") == std::string::npos, "a value holds no line break or comment");
        written += key + " = " + value + "\n";
    }
    const Read again = ReadText(written);
    FUZZ_CHECK(again.malformed.empty(), "the settings written back are all well formed");
    FUZZ_CHECK(again.settings == first.settings, "the settings written back read the same");
    return 0;
}
