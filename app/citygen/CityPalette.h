/*
 * Holds the opaque colours that the city's models pass to LowPolyBuilder, which stores them per
 * vertex, so changing one recolours every part built with it.
 */
#pragma once

#include <glm/vec4.hpp>

// The colours of the 3D city, as assets/VISUAL_STYLE.md lists them.
namespace citygen::palette {

// Channels run from 0 to 1 as red, green, blue and alpha: 0.957 is 244 on a scale of 255.
inline constexpr glm::vec4 SAND{0.957f, 0.945f, 0.918f, 1.0f};
inline constexpr glm::vec4 OCHRE{0.910f, 0.753f, 0.490f, 1.0f};
inline constexpr glm::vec4 ROSE{0.914f, 0.639f, 0.561f, 1.0f};
inline constexpr glm::vec4 CORAL{0.910f, 0.365f, 0.365f, 1.0f};
inline constexpr glm::vec4 TERRACOTTA{0.769f, 0.333f, 0.227f, 1.0f};
inline constexpr glm::vec4 TRACK{0.169f, 0.212f, 0.322f, 1.0f};
inline constexpr glm::vec4 HARBOUR{0.133f, 0.188f, 0.310f, 1.0f};
inline constexpr glm::vec4 LAGOON{0.122f, 0.541f, 0.541f, 1.0f};
inline constexpr glm::vec4 SUN{1.0f, 0.698f, 0.247f, 1.0f};
inline constexpr glm::vec4 GRASS{0.498f, 0.690f, 0.412f, 1.0f};
inline constexpr glm::vec4 ASPHALT{0.357f, 0.392f, 0.471f, 1.0f};
inline constexpr glm::vec4 MIST{0.682f, 0.718f, 0.788f, 1.0f};
inline constexpr glm::vec4 FOAM{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace citygen::palette
