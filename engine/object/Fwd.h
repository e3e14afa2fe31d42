#pragma once

// Forward declarations of the engine core's main types, for headers that only
// pass them around.
namespace eng {

class Tracked;
template <class T>
class Ref;
class SceneObject;
class Component;
class Scene;
class Runtime;
class Routine;
struct Time;
struct ComponentType;
class ComponentRegistry;
class Resources;
class SceneSystem;
class SceneLoadOperation;
class SceneUnloadOperation;
class AsyncOperation;

}  // namespace eng
