#pragma once

#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/EventHandlers.h"

namespace jyr::views {

// Tells, by the object's name, when the pointer enters or leaves a pin.
class InteractionHover : public eng::Component, public eng::IPointerEnterHandler, public eng::IPointerExitHandler {
public:
    std::function<void(const std::string&)> OnEnterName;
    std::function<void(const std::string&)> OnExitName;

    void OnPointerEnter(eng::PointerEventData& /*eventData*/) override {
        if (OnEnterName) OnEnterName(Object().Name());
    }
    void OnPointerExit(eng::PointerEventData& /*eventData*/) override {
        if (OnExitName) OnExitName(Object().Name());
    }
};

}  // namespace jyr::views
