/*
 * Holds the GLSL text of one program that draws lit and unlit meshes alike. The vertex stage
 * passes on the eye distance for fog and the height share for the build-up cut. The fragment stage
 * discards what lies above the cut, then applies colour and texture, light, the glowing band and
 * last the fog, so light does not darken the band but fog can still hide it.
 */
#include "engine/render/WorldShaders.h"

namespace eng {

// vHeight is 0 at uHeightRange.x and 1 at uHeightRange.y, measured before uModel, so moving or
// turning the mesh does not shift the cut: with a range of (2, 6), a vertex at y = 3 gets 0.25.
// The 1e-5 floor keeps a flat mesh from dividing by zero.
const char* const WORLD_VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
uniform vec2 uHeightRange;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
out float vHeight;
void main() {
    vec4 view = uView * (uModel * vec4(aPosition, 1.0));
    gl_Position = uProjection * view;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    vDistance = length(view.xyz);
    vHeight = (aPosition.y - uHeightRange.x) / max(uHeightRange.y - uHeightRange.x, 1e-5);
}
)";

// The build-up share is the part of the mesh's height shown, from the bottom;
// a thin band at the cut glows in the accent colour while a building rises.
const char* const WORLD_FRAGMENT_SHADER = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vDistance;
in float vHeight;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform bool uHasTexture;
uniform bool uLit;
uniform vec3 uLightDirection;
uniform vec3 uAmbient;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uFogStart;
uniform float uFogEnd;
uniform float uBuildUp;
out vec4 fragColor;
void main() {
    if (uBuildUp < 1.0 && vHeight > uBuildUp) discard;
    vec4 base = vColor * uColor;
    if (uHasTexture) base *= texture(uTexture, vUv);
    vec3 rgb = base.rgb;
    if (uLit) {
        // Faces turned away keep a share of the light, so no side goes black.
        float facing = max(dot(normalize(vNormal), uLightDirection), 0.0);
        rgb *= clamp(uAmbient + (vec3(1.0) - uAmbient) * (0.45 + 0.55 * facing), 0.0, 1.0);
    }
    if (uBuildUp < 1.0 && vHeight > uBuildUp - 0.03) rgb = mix(rgb, vec3(1.0, 0.698, 0.247), 0.8);
    if (uLit && uFogMode > 0) {
        float visibility;
        if (uFogMode == 1) {
            visibility = (uFogEnd - vDistance) / max(uFogEnd - uFogStart, 1e-5);
        } else if (uFogMode == 2) {
            visibility = exp(-uFogDensity * vDistance);
        } else {
            float d = uFogDensity * vDistance;
            visibility = exp(-d * d);
        }
        rgb = mix(uFogColor, rgb, clamp(visibility, 0.0, 1.0));
    }
    fragColor = vec4(rgb, base.a);
}
)";

}  // namespace eng
