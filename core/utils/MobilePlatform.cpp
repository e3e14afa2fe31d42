#include "core/utils/MobilePlatform.h"

#include <optional>

#include "core/platform/DeviceSettings.h"

namespace jyr::utils {

namespace {
std::optional<MobilePlatform::PlatformEnum>& Decided() {
    static std::optional<MobilePlatform::PlatformEnum> decided;
    return decided;
}
}  // namespace

float MobilePlatform::DeviceDiagonalSquaredSizeInInches() {
    const float dpi = DeviceSettings::ScreenDpi();
    const float width = static_cast<float>(DeviceSettings::ScreenWidth()) / dpi;
    const float height = static_cast<float>(DeviceSettings::ScreenHeight()) / dpi;
    return width * width + height * height;
}

MobilePlatform::PlatformEnum MobilePlatform::platform() {
    std::optional<PlatformEnum>& decided = Decided();
    if (!decided) {
        decided = DeviceDiagonalSquaredSizeInInches() > SIZE_CAP_FOR_TABLET ? PlatformEnum::Tablet
                                                                            : PlatformEnum::Smartphone;
    }
    return *decided;
}

void MobilePlatform::Reset() { Decided().reset(); }

}  // namespace jyr::utils
