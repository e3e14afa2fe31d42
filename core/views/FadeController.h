#pragma once

#include "engine/object/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"

namespace eng {
class Image;
}

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

// A full-screen image that fades from transparent to opaque or back over
// fadeDuration seconds of scaled time, with an ease-in-out curve. A new fade
// replaces the running one.
class FadeController : public eng::Component {
public:
    eng::Event<> OnFadeEnded;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    void StartFadeIn(bool autoHide);
    void StartFadeOut(bool autoHide);
    void Hide();

    // 3t^2 - 2t^3 on [0, 1], held at 0 before and 1 after.
    static float Curve(float t);

    eng::Ref<eng::Image> fadePanel;
    float fadeDuration = 1.5f;
    float _fadeCountdown = -1.0f;
    eng::Color _currentColor;
    eng::Ref<eng::SceneObject> _root;
    float _alphaStart = 0.0f;
    float _alphaEnd = 0.0f;
    bool _isActive = false;
    bool _autoHide = true;

protected:
    void Update() override;

private:
    void StartFade(float from, float to, bool autoHide);
};

}  // namespace jyr::views
