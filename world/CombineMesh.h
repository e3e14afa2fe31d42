#pragma once

#include "engine/object/Component.h"

namespace jyr::world {

// Marks an object whose meshes are merged while authoring; in the game it
// has no use, so it takes itself away as soon as it wakes.
class CombineMesh : public eng::Component {
public:
    static void Register();

protected:
    void Awake() override;
};

}  // namespace jyr::world
