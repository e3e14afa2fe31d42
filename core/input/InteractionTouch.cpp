/*
 * Turns pointer events into tap and hold events. With hold subscribers, a press starts a countdown
 * that Update runs down; release then reports a tap or the end of the hold, depending on whether
 * the countdown ran out first.
 */
#include "core/input/InteractionTouch.h"

#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"

namespace jyr::utils {

void InteractionTouch::Start() {
    _touchStayEnabled = false;
    _touchStayDelayEnabled = false;
}

void InteractionTouch::OnPointerDown(eng::PointerEventData& /*eventData*/) {
    if (!HasDelegatesOnStay()) {
        RaiseTap();
        return;
    }
    _touchStayCountdown = TOUCH_STAY_DELAY;
    _touchEnabled = true;
    _touchStayEnabled = false;
    _touchStayDelayEnabled = true;
}

void InteractionTouch::Update() {
    if (!_touchEnabled || !_touchStayDelayEnabled) return;
    _touchStayCountdown -= eng::Runtime::Get().time.deltaTime;
    // The test is strict: with frames of 0.25 s the countdown reads 0 after the fourth, and the
    // hold starts on the fifth.
    if (_touchStayCountdown < 0.0f) {
        _touchStayEnabled = true;
        _touchStayDelayEnabled = false;
        RaiseStayEnter();
    }
}

void InteractionTouch::OnPointerUp(eng::PointerEventData& /*eventData*/) { Release(true); }

void InteractionTouch::OnPointerExit(eng::PointerEventData& /*eventData*/) { Release(false); }

void InteractionTouch::Release(bool tapAllowed) {
    // Without hold subscribers the tap already went out on pointer down. After an exit
    // _touchEnabled is false, so a later pointer up reports nothing.
    if (!HasDelegatesOnStay() || !_touchEnabled) return;
    if (_touchStayEnabled) {
        RaiseStayExit();
    } else if (tapAllowed) {
        RaiseTap();
    }
    _touchEnabled = false;
    _touchStayEnabled = false;
    _touchStayDelayEnabled = false;
}

void InteractionTouch::RaiseTap() {
    eng::SceneObject* object = &Object();
    // Copied before any handler runs, so one that renames the object cannot change what
    // OnTouchName receives.
    const std::string name = object->Name();
    OnTouchGO.Invoke(object);
    OnTouch.Invoke();
    OnTouchName.Invoke(name);
}

void InteractionTouch::RaiseStayEnter() {
    eng::SceneObject* object = &Object();
    const std::string name = object->Name();
    OnTouchStayEnterGO.Invoke(object);
    OnTouchStayEnterName.Invoke(name);
}

void InteractionTouch::RaiseStayExit() {
    eng::SceneObject* object = &Object();
    const std::string name = object->Name();
    OnTouchStayExitGo.Invoke(object);
    OnTouchStayExitName.Invoke(name);
}

}  // namespace jyr::utils
