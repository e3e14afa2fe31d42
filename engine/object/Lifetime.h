#pragma once

namespace eng {

class SceneObject;
class Component;

// Destroys an object with its whole subtree, or one component, at the end of
// the current frame (step 6 of the frame loop). Until then the object is still
// found by every lookup and its handles still read it; afterwards every handle
// reads null. Calling it twice is harmless.
void Destroy(SceneObject& object);
void Destroy(Component& component);

// The same, at once: OnDisable and OnDestroy run inside this call and every
// handle reads null when it returns. Either way the subtree first gets every
// OnDisable, then every OnDestroy, parents before children. A routine that destroys its own owner
// this way is stopped at its next suspension; it must not touch the owner
// after the call.
void DestroyImmediate(SceneObject& object);
void DestroyImmediate(Component& component);

}  // namespace eng
