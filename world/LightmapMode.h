#pragma once

#include "engine/object/Component.h"

namespace jyr::world {

// Puts the renderer on non-directional lightmaps for the scenes loaded.
class LightmapMode : public eng::Component {
public:
    static void Register();

protected:
    void Awake() override;
};

}  // namespace jyr::world
