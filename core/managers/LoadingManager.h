#pragma once

#include "core/managers/BaseManager.h"
#include "engine/object/Ref.h"

namespace jyr::views {
class LoadingView;
}

namespace jyr::managers {

// The loading overlay of the menu scene, with the tips rotating on it.
class LoadingManager : public BaseManager {
public:
    virtual void InitData();
    void ShowLoading();
    // Hides the overlay, unless a translator is stepping through the tips:
    // then it waits until the tips are closed.
    void HideLoading();
    void ShowJustLoading();

    eng::Ref<views::LoadingView> loadingView;
};

}  // namespace jyr::managers
