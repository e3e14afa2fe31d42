#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/object/Tracked.h"

namespace eng {

// A weak handle to a scene object, a component or a scene. It reads null once
// its target has been destroyed (for a deferred `Destroy`, at the end of that
// frame) and never dangles. Keep these, never raw pointers, across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : anchor(target ? target->Anchor() : nullptr), pointer(target) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return anchor && anchor->target ? pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Two handles are equal when they read the same target now (two handles to
    // destroyed objects are equal, as both read null).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset() {
        anchor.reset();
        pointer = nullptr;
    }

private:
    std::shared_ptr<LifeAnchor> anchor;
    T* pointer = nullptr;
};

}  // namespace eng
