#include "menus/MissionIdCheck.h"

namespace jyr::managers {

bool IsSafeMissionId(const std::string& id) {
    if (id.empty() || id.find("..") != std::string::npos) return false;
    for (const char c : id) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

}  // namespace jyr::managers
