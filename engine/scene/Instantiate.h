#pragma once

#include <string_view>

namespace eng {

class SceneObject;

// Copies a live subtree: every object with its name and own active flag, and
// every component of a registered type with its serialized fields. A
// reference between objects or components inside the subtree points into the
// copy; one to anything outside keeps its target. Components of unregistered
// types cannot be copied and are left out with a logged error. The copy goes
// under `parent`, or is a root of the active scene; its Awake and OnEnable
// calls run when the whole copy is in place.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

// Builds a new copy of the template at a resource path (see TemplateAsset),
// under `parent` or as a root of the active scene. Answers null, with a
// logged error naming the path, when the template is missing or broken.
SceneObject* Instantiate(std::string_view templatePath, SceneObject* parent = nullptr);

}  // namespace eng
