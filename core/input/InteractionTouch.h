#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/runtime/Event.h"
#include "engine/ui/EventHandlers.h"

namespace jyr::utils {

// The shared tap and press-and-hold detector of user-interface objects. A
// press becomes a hold once the scaled frame time summed since it went down
// passes TOUCH_STAY_DELAY; without subscribers to the hold events, the tap is
// reported at once on pointer down.
class InteractionTouch : public eng::Component,
                         public eng::IPointerDownHandler,
                         public eng::IPointerUpHandler,
                         public eng::IPointerExitHandler {
public:
    static constexpr float TOUCH_STAY_DELAY = 1.0f;

    eng::Event<> OnTouch;
    eng::Event<eng::SceneObject*> OnTouchGO;
    eng::Event<const std::string&> OnTouchName;
    eng::Event<eng::SceneObject*> OnTouchStayEnterGO;
    eng::Event<const std::string&> OnTouchStayEnterName;
    eng::Event<eng::SceneObject*> OnTouchStayExitGo;
    eng::Event<const std::string&> OnTouchStayExitName;

    void OnPointerDown(eng::PointerEventData& eventData) override;
    void OnPointerUp(eng::PointerEventData& eventData) override;
    void OnPointerExit(eng::PointerEventData& eventData) override;
    // Only the object forms of the hold events turn the hold on.
    bool HasDelegatesOnStay() const { return !OnTouchStayEnterGO.IsEmpty() || !OnTouchStayExitGo.IsEmpty(); }

    bool _touchEnabled = false;
    bool _touchStayEnabled = false;
    bool _touchStayDelayEnabled = false;
    float _touchStayCountdown = -1.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void RaiseTap();
    void RaiseStayEnter();
    void RaiseStayExit();
    void Release(bool tapAllowed);
};

}  // namespace jyr::utils
