#pragma once

namespace jyr::managers {

// The highlight states of an area of the map; each sets one trigger of the area's animator.
enum class VisibilityArea {
    Off = 0,
    Hide = 1,
    MainArea = 2,
    AppetenceArea = 3,
    LightArea = 4,
    Rollover = 5,
    Rollout = 6
};

// The animator trigger of a state; null for a value outside the enumeration.
inline const char* VisibilityAreaTrigger(VisibilityArea state) {
    switch (state) {
        case VisibilityArea::Off: return "OFF";
        case VisibilityArea::Hide: return "Hide";
        case VisibilityArea::MainArea: return "Show";
        case VisibilityArea::AppetenceArea: return "Appetence";
        case VisibilityArea::LightArea: return "Light";
        case VisibilityArea::Rollover: return "Rollover";
        case VisibilityArea::Rollout: return "Rollout";
    }
    return nullptr;
}

}  // namespace jyr::managers
