#pragma once

#include <memory>

namespace eng {

class Tracked;

// The shared cell that weak handles read. It outlives the object it points to
// and is cleared the moment that object starts to be destroyed.
struct LifeAnchor {
    Tracked* target = nullptr;
};

// Base of everything a weak handle (`Ref<T>`) can point to: scene objects,
// components and scenes.
class Tracked {
public:
    Tracked() : anchor(std::make_shared<LifeAnchor>(LifeAnchor{this})) {}
    virtual ~Tracked() { Expire(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    const std::shared_ptr<LifeAnchor>& Anchor() const { return anchor; }
    bool IsExpired() const { return anchor->target == nullptr; }

protected:
    // Makes every handle read null. Called before the hooks of the destroyed
    // object's subclass destructors run, so no handle sees a half-dead object.
    void Expire() { anchor->target = nullptr; }

private:
    std::shared_ptr<LifeAnchor> anchor;
};

}  // namespace eng
