#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/runtime/Event.h"

namespace jyr::model {
class Card;
}

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

// The zoomed card popup.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class ZoomCardView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the card views
    eng::Event<const std::string&, const std::string&> OnNext;
    eng::Event<const std::string&, const std::string&> OnPrevious;
    eng::Event<const std::string&> OnClickOnPreviousID;
    eng::Event<const std::string&> OnClickOnNextID;
    eng::Event<bool, const std::string&> OnSelectCurrent;
    eng::Event<eng::SceneObject*> OnClickOnCardGO;
    std::function<bool(const std::string&)> IsCardSelected;
    std::function<bool()> CanSelect;
    eng::Event<> OnEndAnimation;
    eng::Event<> OnEndTurnCardEvent;
    eng::Event<eng::SceneObject*> OnHide;
    virtual void SetCard(const std::shared_ptr<model::Card>& /*card*/) {}
    virtual void Show() {}
    virtual void Hide() {}
    virtual void Clear() {}
    virtual void ActivateSelect() {}
    virtual void DeactivateSelect() {}
};

}  // namespace jyr::views
