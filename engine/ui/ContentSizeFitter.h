#pragma once

#include "engine/object/Component.h"

namespace eng {

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its own rectangle to what its content prefers: the layout group on
// the same object, or else its text. Runs before layout groups place their
// children, from the deepest objects up, so nested fitted content is sized
// before the groups that contain it.
class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutSize();

    static void Register();

protected:
    void OnEnable() override { SetLayoutSize(); }
};

}  // namespace eng
