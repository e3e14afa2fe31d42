#pragma once

#include "engine/object/Component.h"

namespace jyr::world {

// Turns its object each frame by speedFactor degrees about each of its local
// axes that is switched on: a turn per frame, not per second.
class TurnOnAxis : public eng::Component {
public:
    float speedFactor = 1.0f;
    bool xAxis = false;
    bool yAxis = true;
    bool zAxis = false;

    void Set(float speed, bool x, bool y, bool z);

    static void Register();

protected:
    void Update() override;
};

}  // namespace jyr::world
