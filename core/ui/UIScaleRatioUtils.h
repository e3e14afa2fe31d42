#pragma once

#include <cstdint>

namespace jyr::utils::ui {

enum class UIScaleRatioType : std::int32_t { Unknown = -1, Ratio_16_9 = 0, Ratio_16_10 = 1, Ratio_4_3 = 2 };

// Classifies the screen's width-to-height ratio. Only 16:9 and 16:10 (within
// RATIO_RANGE_INTERVAL) are told apart; every other screen is treated as 4:3.
struct UIScaleRatioUtils {
    static constexpr float RATIO_RANGE_INTERVAL = 0.005f;

    static float GetScreenScaleRatioValue();
    static UIScaleRatioType GetScreenScaleRatioType() { return GetScaleRatioType(GetScreenScaleRatioValue()); }
    static UIScaleRatioType GetScaleRatioType(float scaleRatioValue);
    static float GetRatioValueForType(UIScaleRatioType type);
};

}  // namespace jyr::utils::ui
