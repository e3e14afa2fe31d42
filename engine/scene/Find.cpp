/*
 * Answers a global lookup by name through the current runtime's scene system.
 */
#include "engine/scene/Find.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneSystem.h"

namespace eng {

SceneObject* FindObject(std::string_view name) { return Runtime::Get().Scenes().FindObject(name); }

}  // namespace eng
