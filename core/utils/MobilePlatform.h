#pragma once

#include <cstdint>

namespace jyr::utils {

// Which screen layouts the device gets. Every device takes the phone layouts
// (isSmartphone); isTablet measures the screen's diagonal once, at first use.
class MobilePlatform {
public:
    enum class PlatformEnum : std::int32_t { Auto = 0, Smartphone = 1, Tablet = 2 };

    // Square inches: a diagonal of 6.5 inches.
    static constexpr float SIZE_CAP_FOR_TABLET = 42.25f;

    // (width / dpi)^2 + (height / dpi)^2 of the screen now.
    static float DeviceDiagonalSquaredSizeInInches();

    static bool isSmartphone() { return true; }
    static bool isTablet() { return platform() == PlatformEnum::Tablet; }

    // The device class, decided from the diagonal the first time it is asked.
    static PlatformEnum platform();

    // Forgets the decision, so the next question measures again.
    static void Reset();
};

}  // namespace jyr::utils
