#pragma once

#include "engine/object/Component.h"

namespace jyr::world {

// A tag the authoring scenes carry on a generated city; it does nothing.
class GenerateCityBuild : public eng::Component {
public:
    static void Register();
};

}  // namespace jyr::world
