/*
 * Sorts the device into tablet or smartphone by its squared screen diagonal and keeps the answer
 * until Reset.
 */
#include "core/utils/MobilePlatform.h"

#include <optional>

#include "engine/platform/Screen.h"

namespace jyr::utils {

namespace {
// An empty optional means not decided yet, which is how platform() knows to measure.
std::optional<MobilePlatform::PlatformEnum>& Decided() {
    static std::optional<MobilePlatform::PlatformEnum> decided;
    return decided;
}
}  // namespace

float MobilePlatform::DeviceDiagonalSquaredSizeInInches() {
    const float dpi = eng::Screen::Dpi();
    const float width = static_cast<float>(eng::Screen::Width()) / dpi;
    const float height = static_cast<float>(eng::Screen::Height()) / dpi;
    return width * width + height * height;
}

MobilePlatform::PlatformEnum MobilePlatform::platform() {
    std::optional<PlatformEnum>& decided = Decided();
    if (!decided) {
        // Both sides are squared, so no root is needed: 1536 x 2048 at 264 dpi gives 33.9 + 60.2 =
        // 94.1, above 42.25, hence Tablet.
        decided = DeviceDiagonalSquaredSizeInInches() > SIZE_CAP_FOR_TABLET ? PlatformEnum::Tablet
                                                                            : PlatformEnum::Smartphone;
    }
    return *decided;
}

void MobilePlatform::Reset() { Decided().reset(); }

}  // namespace jyr::utils
