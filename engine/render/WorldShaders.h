#pragma once

namespace eng {

// The GLSL 3.30 sources of the 3D world's shaders: one program for both the
// lit and the unlit shader (a uniform switches the light and the fog).
extern const char* const WORLD_VERTEX_SHADER;
extern const char* const WORLD_FRAGMENT_SHADER;

}  // namespace eng
