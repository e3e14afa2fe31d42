#pragma once

#include <string>

#include "engine/object/Component.h"

namespace app {

// Loads one scene additively on its first frame. The boot scene uses it to
// bring in the main scene.
class LoadSceneOnStart : public eng::Component {
public:
    std::string sceneName;

protected:
    void Start() override;
};

void RegisterAppComponents();

}  // namespace app
