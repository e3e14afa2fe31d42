#include "core/utils/Collation.h"

#include <memory>

#include <unicode/ucol.h>

namespace jyr::utils {

namespace {

struct CollatorCloser {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};

UCollator* RootCollator() {
    // Opened once; the root locale ("") keeps the order the same on every device.
    static std::unique_ptr<UCollator, CollatorCloser> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<UCollator, CollatorCloser> opened(ucol_open("", &status));
        if (U_FAILURE(status)) opened.reset();
        return opened;
    }();
    return collator.get();
}

}  // namespace

int CollateCompare(std::string_view a, std::string_view b) {
    UCollator* collator = RootCollator();
    if (collator != nullptr) {
        UErrorCode status = U_ZERO_ERROR;
        UCollationResult result = ucol_strcollUTF8(collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                                   static_cast<int32_t>(b.size()), &status);
        if (U_SUCCESS(status)) return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
    }
    // Without ICU data the byte order is the only stable answer left.
    return a.compare(b) < 0 ? -1 : (a.compare(b) > 0 ? 1 : 0);
}

}  // namespace jyr::utils
