#pragma once

#include <functional>
#include <vector>

#include "engine/object/Ref.h"

namespace eng {
class Component;
class SceneObject;
class Toggle;
class ToggleGroup;
}  // namespace eng

namespace jyr::views {

// The paged views (achievements, news, tournaments, collection) rebuild their
// row of page indicators whenever their pages change. The steps are the same
// for all and their order matters, so they live here once; what differs (the
// group, what a change means, when the shown page's indicator comes on) stays
// with each view.

// Replaces the indicators under `container` with one per page, made from the
// indicator template: named by its page from "0", off, in `group` (null for
// none), and reporting each change to `onChanged(page, isOn)` while `view`
// lives. Without a container nothing is made, since the indicators would
// become roots of the scene. A template that yields no toggle is logged
// against `view` and ends the row there. Returns the new toggles in page order.
std::vector<eng::Ref<eng::Toggle>> RebuildPageIndicators(eng::Component& view, eng::SceneObject* container,
                                                         int pageCount, eng::ToggleGroup* group,
                                                         const std::function<void(int page, bool isOn)>& onChanged);

// Clicks the indicator of `page`, as a tap would, once the frame ends: by then
// the indicators made this frame have started and their group has settled.
// An indicator that a later rebuild of the same frame replaced is left alone.
// The routine belongs to `view`; a page outside `indicators` selects nothing.
void SelectPageIndicatorAtEndOfFrame(eng::Component& view, const std::vector<eng::Ref<eng::Toggle>>& indicators,
                                     int page);

}  // namespace jyr::views
