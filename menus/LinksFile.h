#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace jyr::managers {

// The links file: one "key = value" entry a line, naming the service and
// download addresses.
struct LinksFile {
    using Entry = std::pair<std::string, std::string>;

    // The entries in file order, key and value trimmed. Lines are split at
    // CR LF, LF or CR (whichever the text uses); a line without exactly one
    // '=' is ignored. None when the text has no line break at all.
    static std::optional<std::vector<Entry>> Parse(const std::string& text);
};

}  // namespace jyr::managers
