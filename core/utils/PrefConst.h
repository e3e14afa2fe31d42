#pragma once

#include <string>

namespace jyr::utils {

// The keys of the stored preferences. The value of PASSWORD is kept in the
// credential store, never in the preference file.
struct PrefConst {
    static inline const std::string USERNAME = "username";
    static inline const std::string PASSWORD = "password";
    static inline const std::string LANGUAGE = "language";
    static inline const std::string LANGUAGE_STRING = "language_string";

    static inline const std::string APP_VERSION = "APP_VERSION";
    static inline const std::string WAS_CONNECTION_LOST = "wasConnectionLost";
    static inline const std::string VANDREL_UID = "VANDREL_UID";
    static inline const std::string VANDREL_VALIDATED = "VANDREL_VALIDATED";
};

}  // namespace jyr::utils
