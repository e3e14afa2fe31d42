#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
class SceneObject;
}  // namespace eng

namespace jyr::utils {

// Grows its grid with its children and slides an optional scroll view
// towards the newest entries over a few frames.
//
// NOTE: the resize and the slide happen when the number of children changes.
// With a fixed number of columns the remembered value is still the child
// count, never the number of lines: comparing lines with children would find
// a change every frame and slide the list back each time, so the player could
// never scroll it.
class GridLayoutHelpers : public eng::Component {
public:
    bool HeightDependsOnChildren = true;
    float MinHeight = 0.0f;
    bool WidthDependsOnChildren = false;
    float MinWidth = 0.0f;
    eng::Ref<eng::ScrollRect> AutoScroll;
    float AutoScrollStep = 0.05f;
    float OriginalAutoScrollStep = 0.05f;
    bool SkipInactiveChildren = false;
    eng::Ref<eng::GridLayoutGroup> grid;
    eng::Ref<eng::RectTransform> gridTransform;
    float _currentChildCount = 0.0f;
    bool _slidingFinished = true;

    static int GetChildNumber(const eng::SceneObject& parent, bool activeOnly);

protected:
    void Start() override;
    void Update() override;

private:
    float lines = 0.0f;
};

}  // namespace jyr::utils
