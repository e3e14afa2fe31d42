/*
 * Fades a panel by rewriting the alpha of its colour on each Update. StartFadeIn and StartFadeOut
 * only set the end points and the countdown; Update then moves the alpha, and at the end hides the
 * panel if asked and raises OnFadeEnded. Bind must find the panel first, or Update does nothing.
 */
#include "core/views/FadeController.h"

#include <algorithm>

#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/UIConsts.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"

namespace jyr::views {

void FadeController::Bind(utils::SceneObjectHierarchy& hierarchy) {
    fadePanel = hierarchy.GetComponent<eng::Image>(utils::UIConsts::GUI_FADING, true);
    if (!fadePanel) return;
    // Keeps the panel's own red, green and blue; fades change only the alpha of this copy.
    _currentColor = fadePanel->color;
    _root = &fadePanel->Object();
    _root->SetActive(false);
}

float FadeController::Curve(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return 3.0f * t * t - 2.0f * t * t * t;
}

void FadeController::StartFadeIn(bool autoHide) { StartFade(0.0f, 1.0f, autoHide); }
void FadeController::StartFadeOut(bool autoHide) { StartFade(1.0f, 0.0f, autoHide); }

void FadeController::StartFade(float from, float to, bool autoHide) {
    _alphaStart = from;
    _alphaEnd = to;
    _currentColor.a = from;
    _isActive = true;
    _autoHide = autoHide;
    _fadeCountdown = fadeDuration;
    if (_root) _root->SetActive(true);
}

void FadeController::Hide() {
    if (_root) _root->SetActive(false);
}

void FadeController::Update() {
    if (!fadePanel || !_isActive) return;
    _fadeCountdown -= eng::Runtime::Get().time.deltaTime;
    // With fadeDuration 1.5 and 0.375 s left, t is 0.75 and the curve gives about 0.84, so a fade
    // out stands at alpha 0.16. A countdown below zero gives t above 1, which Curve holds at 1, so
    // the last frame lands on _alphaEnd.
    const float t = 1.0f - _fadeCountdown / fadeDuration;
    const float a = std::clamp(Curve(t), 0.0f, 1.0f);
    _currentColor.a = _alphaStart + (_alphaEnd - _alphaStart) * a;
    fadePanel->color = _currentColor;
    if (_fadeCountdown <= 0.0f) {
        // Cleared, and the panel hidden, before the event: a handler can then start the next fade
        // without it being stopped or hidden here.
        _isActive = false;
        if (_autoHide) Hide();
        OnFadeEnded.Invoke();
    }
}

}  // namespace jyr::views
