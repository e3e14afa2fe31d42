#pragma once

#include "engine/object/Component.h"

namespace eng {
class SceneObject;
}

namespace Assets::Scripts::IntegrationHelpers {

// The looping carousel that lays out the children of a container; only what
// the rewards screen calls of it is declared here.
class CarouselDisplay : public eng::Component {
public:
    // filled in by the carousel
    // Parents the element to the elements container, appends it and lays everything out again.
    virtual void AddElement(eng::SceneObject* /*element*/) {}
    // Empties the element list, destroying the elements when asked.
    virtual void Clear(bool /*DestroyElements*/) {}
    // Fires the "ReturnCard_Button" of every child of the elements container.
    virtual void TurnAllCards() {}
};

}  // namespace Assets::Scripts::IntegrationHelpers
