/*
 * Drives the loading overlay through animator triggers and keeps no visibility flag, so a repeated
 * call sends its trigger again; Bind must run first.
 */
#include "core/views/LoadingView.h"

#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/UIConsts.h"
#include "engine/anim/Animator.h"

namespace jyr::views {

void LoadingView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    loadingAnimator = hierarchy.GetComponent<eng::Animator>(utils::UIConsts::LOADING, true);
}

void LoadingView::SetVisibilityLoading(bool visibility) {
    if (loadingAnimator) loadingAnimator->SetTrigger(visibility ? "Show" : "Hide");
}

}  // namespace jyr::views
