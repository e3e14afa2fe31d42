/*
 * Turns the screen size into a width-to-height ratio and matches it against reference ratios, each
 * with the same small tolerance.
 */
#include "core/ui/UIScaleRatioUtils.h"

#include "engine/ui/UiScreen.h"

namespace jyr::utils::ui {

float UIScaleRatioUtils::GetScreenScaleRatioValue() {
    const glm::vec2 size = eng::UiScreen::Size();
    // A zero height gives 0, which GetScaleRatioType then matches to Unknown.
    return size.y != 0.0f ? size.x / size.y : 0.0f;
}

UIScaleRatioType UIScaleRatioUtils::GetScaleRatioType(float value) {
    for (UIScaleRatioType type : {UIScaleRatioType::Ratio_16_9, UIScaleRatioType::Ratio_16_10,
                                  UIScaleRatioType::Ratio_4_3, UIScaleRatioType::Unknown}) {
        const float reference = GetRatioValueForType(type);
        // The bands do not overlap, so the order of the list does not matter: 1366 x 768 gives
        // 1.7786, inside 1.7728 to 1.7828, hence Ratio_16_9.
        if (reference - RATIO_RANGE_INTERVAL <= value && value <= reference + RATIO_RANGE_INTERVAL) return type;
    }
    return UIScaleRatioType::Ratio_4_3;
}

float UIScaleRatioUtils::GetRatioValueForType(UIScaleRatioType type) {
    switch (type) {
        case UIScaleRatioType::Ratio_16_9: return 16.0f / 9.0f;
        case UIScaleRatioType::Ratio_16_10: return 1.6f;
        case UIScaleRatioType::Ratio_4_3: return 4.0f / 3.0f;
        case UIScaleRatioType::Unknown: return 0.0f;
    }
    return 0.0f;
}

}  // namespace jyr::utils::ui
