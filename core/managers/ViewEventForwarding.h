#pragma once

#include "engine/object/Component.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/HandlerKey.h"

namespace jyr::managers {

// Forwards one event of a view to the matching event of a face, for as long
// as the view lives; linking again replaces the forwarding.
template <class ViewEvent, class FaceEvent>
void Forward(ViewEvent& from, FaceEvent& to, const eng::Component& view) {
    const eng::HandlerKey key = eng::HandlerKey::Explicit(&to);
    from.Remove(key);
    from.Add(key, view, [&to](auto... args) { to.Invoke(args...); });
}

}  // namespace jyr::managers
