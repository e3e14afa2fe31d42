#pragma once

namespace jyr::utils {

// The switches of the developer and translator key chords, set once at start.
struct HotkeysConsts {
    static inline bool cheatCodesEnabled = false;
    static inline bool developerCodesEnabled = false;
    static inline bool localisationCodesEnabled = true;

    static void Reset() {
        cheatCodesEnabled = false;
        developerCodesEnabled = false;
        localisationCodesEnabled = true;
    }
};

}  // namespace jyr::utils
