#pragma once

#include "engine/object/Color.h"

// The colours of the shipped screens, as the window tests look for them in a frame.
namespace desktop_test::palette {

inline const eng::Color SAND{0.957f, 0.945f, 0.918f, 1.0f};  // the panels' body
inline const eng::Color LAGOON{0.122f, 0.541f, 0.541f, 1.0f};  // headers and buttons, a won result
inline const eng::Color CORAL{0.910f, 0.365f, 0.365f, 1.0f};  // a lost result
inline const eng::Color SUN{1.0f, 0.698f, 0.247f, 1.0f};  // the accent: gauges, counters, glows
inline const eng::Color HARBOUR{0.133f, 0.188f, 0.310f, 1.0f};  // dark frames and card covers

}  // namespace desktop_test::palette
