#include "engine/anim/Ease.h"

#include <algorithm>

namespace eng {

float EvaluateEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::QuadIn:
            return t * t;
        case Ease::QuadOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::QuadInOut:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    }
    // NOTE: a number read from a file may name no ease; it moves linearly
    // rather than jumping.
    return t;
}

}  // namespace eng
