#pragma once

#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/EventHandlers.h"

namespace jyr::views {

// Tells when the pointer enters or leaves an object (the map's pins): first
// with the object, then with its name.
class InteractionHover : public eng::Component, public eng::IPointerEnterHandler, public eng::IPointerExitHandler {
public:
    using OnEventGetGO = std::function<void(eng::SceneObject*)>;
    using OnEventGetName = std::function<void(const std::string&)>;

    OnEventGetGO OnEnterGO;
    OnEventGetGO OnExitGO;
    OnEventGetName OnEnterName;
    OnEventGetName OnExitName;

    void OnPointerEnter(eng::PointerEventData& eventData) override;
    void OnPointerExit(eng::PointerEventData& eventData) override;
};

}  // namespace jyr::views
