#pragma once

#include <glm/vec3.hpp>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"

namespace eng {
class CanvasGroup;
class SceneObject;
class Toggle;
}  // namespace eng

namespace jyr::views {

// What a card reports to the views: clicks, zoom requests, hover and drags.
// Listeners add to the public handler lists; the permissions say which of
// them the card may raise.
class InteractionCardView : public eng::Component {
public:
    // Every card event takes the card's scene object.
    using OnDoEvent = eng::Event<eng::SceneObject*>;

    OnDoEvent OnDragObjectStart;
    OnDoEvent OnDragObjectMaintain;
    OnDoEvent OnDragObjectEnd;
    OnDoEvent OnClick;
    OnDoEvent OnClickForZoom;
    OnDoEvent OnEnter;
    OnDoEvent OnExit;

    bool canDrag = true;
    // Also selects the drag-distance rule: a card resting in the hand hovers.
    bool canHover = true;
    bool canZoom = true;

    // Empties the seven handler lists at once (a card reused elsewhere).
    void CleanAllEvents();

    eng::Toggle* CardToggle() const { return toggle.Get(); }

protected:
    void Start() override;

    void Raise(OnDoEvent& event);
    // The card follows the pointer by its pivot.
    void PlacePivotAt(glm::vec3 screenPosition);
    // Whether the card's shared-transparency group takes pointer hits; a card
    // without one is left as it is.
    void SetBlocksHits(bool blocks);

    eng::Ref<eng::Toggle> toggle;

private:
    // The first group among the descendants, direct children first; looked up once.
    eng::CanvasGroup* Group();

    eng::Ref<eng::CanvasGroup> group;
    bool groupSearched = false;
};

}  // namespace jyr::views
