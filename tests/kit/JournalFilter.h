#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace testing_support {

// The entries of a journal that end with none of the given operations, for
// checking one concern without the per-frame noise (".Update", ".OnGUI").
inline std::vector<std::string> Without(const std::vector<std::string>& journal,
                                        const std::vector<std::string>& operations) {
    std::vector<std::string> kept;
    for (const std::string& entry : journal) {
        const bool drop = std::any_of(operations.begin(), operations.end(), [&](const std::string& operation) {
            return entry.size() >= operation.size() &&
                   entry.compare(entry.size() - operation.size(), operation.size(), operation) == 0;
        });
        if (!drop) kept.push_back(entry);
    }
    return kept;
}

}  // namespace testing_support
