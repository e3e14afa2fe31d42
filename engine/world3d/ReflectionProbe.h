#pragma once

#include <glm/vec3.hpp>

#include "engine/object/Component.h"

namespace eng {

// A box of the world whose surroundings a reflective surface inside it shows.
// The renderer does not sample probes; authoring tools place and size them so
// the scene carries the boxes its captured pictures stand for.
//
// Fields in files: size (x y z, world units).
class ReflectionProbe : public Component {
public:
    glm::vec3 size{10.0f, 10.0f, 10.0f};

    static void Register();
};

}  // namespace eng
