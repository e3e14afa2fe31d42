#pragma once

namespace eng {

class Runtime;

// The 3D layer's component types by their names in files: Transform, Camera,
// BoxCollider, SphereCollider, MeshCollider, GraphicRaycaster,
// PhysicsRaycaster, SceneRenderSettings. (The audio listener that a 3D
// camera carries is eng_audio's AudioListener.)
void RegisterWorld3dComponents();
// Plugs the world's pointer hits (RaycastWorld) into the UI's hit-testing.
// Adds nothing to the frame loop.
void InstallWorld3d(Runtime& runtime);
// Puts the layer's statics back: cameras, colliders, render and lightmap
// settings, the camera render handler.
void ResetWorld3d();

}  // namespace eng
