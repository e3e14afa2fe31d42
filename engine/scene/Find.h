#pragma once

#include <string_view>

namespace eng {

class SceneObject;

// The first object of that name that is active in the hierarchy, in every
// loaded scene and the persistent one (see SceneSystem::FindObject), or null.
SceneObject* FindObject(std::string_view name);

}  // namespace eng
