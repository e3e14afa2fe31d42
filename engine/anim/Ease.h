#pragma once

namespace eng {

// Ease curves of the tween runner, over the normalised time t in [0, 1]. Each
// starts at 0 and ends at 1; values of t outside [0, 1] are clamped.
//
//   Linear     f(t) = t
//   QuadIn     f(t) = t²
//   QuadOut    f(t) = 1 − (1 − t)²
//   QuadInOut  f(t) = 2t² below 0.5, 1 − 2(1 − t)² from 0.5 on
//
// The numbers are fixed because scene files store an ease as its number.
enum class Ease {
    Linear = 0,
    QuadIn = 1,
    QuadOut = 2,
    QuadInOut = 3,
};

float EvaluateEase(Ease ease, float t);

}  // namespace eng
