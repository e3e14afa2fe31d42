/*
 * Keeps one shared set of fog and ambient values and lets a scene overwrite it. Values registered
 * by field name sit in a component, and its Awake copies all of them into the statics at once.
 * When several such components wake, the last one wins, and its values stay until another Apply or
 * a Reset.
 */
#include "engine/world3d/RenderSettings.h"

#include "engine/object/ComponentRegistry.h"

namespace eng {

// The same defaults stand in the initialisers of both structs in the header, so a changed default
// must be changed in all three places.
void RenderSettings::Reset() {
    fog = false;
    fogColor = Color{0.5f, 0.5f, 0.5f, 1.0f};
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    ambientLight = Color{0.2f, 0.2f, 0.2f, 1.0f};
}

void LightmapSettings::Reset() { lightmapsMode = LightmapsMode::CombinedDirectional; }

void SceneRenderSettings::Apply() const {
    RenderSettings::fog = fog;
    RenderSettings::fogColor = fogColor;
    RenderSettings::fogMode = fogMode;
    RenderSettings::fogDensity = fogDensity;
    RenderSettings::fogStartDistance = fogStartDistance;
    RenderSettings::fogEndDistance = fogEndDistance;
    RenderSettings::ambientLight = ambientLight;
}

void SceneRenderSettings::Awake() { Apply(); }

void SceneRenderSettings::Register() {
    ComponentRegistry::Register<SceneRenderSettings>("SceneRenderSettings")
        .Field("fog", &SceneRenderSettings::fog)
        .Field("fogColor", &SceneRenderSettings::fogColor)
        .Field("fogMode", &SceneRenderSettings::fogMode)
        .Field("fogDensity", &SceneRenderSettings::fogDensity)
        .Field("fogStartDistance", &SceneRenderSettings::fogStartDistance)
        .Field("fogEndDistance", &SceneRenderSettings::fogEndDistance)
        .Field("ambientLight", &SceneRenderSettings::ambientLight);
}

}  // namespace eng
