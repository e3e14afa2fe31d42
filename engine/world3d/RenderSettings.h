#pragma once

#include "engine/object/Color.h"
#include "engine/object/Component.h"

namespace eng {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// How the renderer draws the 3D scenes: fog and its parameters. One set for
// the whole game (the scenes loaded share it); a scene sets it through a
// SceneRenderSettings component. Back to these defaults on Reset.
struct RenderSettings {
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0.0f;
    static inline float fogEndDistance = 300.0f;
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};

    static void Reset();
};

// How baked lighting is read by the renderer.
enum class LightmapsMode { NonDirectional = 0, CombinedDirectional = 1 };

struct LightmapSettings {
    static inline LightmapsMode lightmapsMode = LightmapsMode::CombinedDirectional;

    static void Reset();
};

// A scene's render settings, written in its file: applied to RenderSettings
// when the component wakes (as its scene loads).
//
// Fields in files: fog, fogColor, fogMode (1 linear, 2 exponential, 3
// exponential squared), fogDensity, fogStartDistance, fogEndDistance,
// ambientLight.
class SceneRenderSettings : public Component {
public:
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};

    void Apply() const;

    static void Register();

protected:
    void Awake() override;
};

}  // namespace eng
