// Leafing through the pages of the detailed results: the page left slides
// out, then the new one comes in, and the paging buttons wait for both.

#include "core/log/JLog.h"
#include "core/ui/AnimatorStateMachine.h"
#include "core/utils/UIConsts.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "mission_screens/MissionBilanExpandedView.h"

namespace jyr::views {

namespace {

// An index outside the list gives a page without an animator, which the slide methods treat as
// having nothing to animate.
ExpandedViewPage PageAt(const std::vector<ExpandedViewPage>& pages, int index) {
    if (index < 0 || index >= static_cast<int>(pages.size())) return {};
    return pages[static_cast<std::size_t>(index)];
}

std::string NameOf(const eng::Animator& animator) { return animator.Object().Name(); }

}  // namespace

// The buttons are locked before the page changes, so a second click cannot start another slide
// during this one. ChangePageAnimationEnd unlocks them.
void MissionBilanExpandedView::ClickOnNext() {
    if (PlayFX) PlayFX(managers::Sounds::clic, false);
    SetPagingInteractable(false);
    goNextPage();
}

void MissionBilanExpandedView::ClickOnPrevious() {
    if (PlayFX) PlayFX(managers::Sounds::clic, false);
    SetPagingInteractable(false);
    goPreviousPage();
}

// Moves on by one and wraps at the end: with three pages, 0 goes to 1, 1 to 2 and 2 back to 0. The
// current page must be saved as the previous one first, because the slide and the page indicators
// both work from that saved state.
void MissionBilanExpandedView::goNextPage() {
    previousPage = currentPage;
    previousPageIndex = currentPageIndex;
    currentPageIndex = currentPageIndex + 1 > maxPageIndex - 1 ? 0 : currentPageIndex + 1;
    currentPage = PageAt(pageArray, currentPageIndex);
    for (const managers::comboInfo& combo : comboInfoArray) {
        // Combo pages share one animator, so their cards have to be built each time such a page
        // comes up. Other pages keep the content they were created with.
        if (combo.pageId == currentPageIndex) setComboPageInfo(combo);
    }

    eng::Animator* leaving = previousPage.animator.Get();
    SlideOutPreviousPage(leaving ? leaving->GetBehaviour<utils::NextPageStateMachine>() : nullptr,
                         "NextPageStateMachine", utils::UIConsts::TRIGGER_ANIMATOR_HIDE_LEFT);
}

// The mirror of goNextPage: with three pages, 0 goes to 2. A list without combos is logged, but
// the paging still goes on.
void MissionBilanExpandedView::goPreviousPage() {
    previousPage = currentPage;
    previousPageIndex = currentPageIndex;
    currentPageIndex = currentPageIndex - 1 < 0 ? maxPageIndex - 1 : currentPageIndex - 1;
    currentPage = PageAt(pageArray, currentPageIndex);
    if (comboInfoArray.empty()) {
        utils::JLog::Error(*this, "comboInfoArray is empty !");
    } else {
        for (const managers::comboInfo& combo : comboInfoArray) {
            if (combo.pageId == currentPageIndex) setComboPageInfo(combo);
        }
    }

    eng::Animator* leaving = previousPage.animator.Get();
    SlideOutPreviousPage(leaving ? leaving->GetBehaviour<utils::BackPageStateMachine>() : nullptr,
                         "BackPageStateMachine", utils::UIConsts::TRIGGER_ANIMATOR_HIDE_RIGHT);
}

// Sends the leaving page out and makes sure AnimationOnPreviousPageEnded is reached. With the
// behaviour present, that happens when its animation ends. Without a leaving page or without the
// behaviour it is called at once, since no end event would ever come and the buttons would stay
// locked.
void MissionBilanExpandedView::SlideOutPreviousPage(utils::AnimatorStateMachine* end, const char* behaviourName,
                                                    const std::string& trigger) {
    eng::Animator* leaving = previousPage.animator.Get();
    if (leaving == nullptr) {
        AnimationOnPreviousPageEnded();
        return;
    }
    if (end != nullptr) {
        // Cleared before subscribing so that the handler is not called twice for one slide. The
        // trigger is set only afterwards, so the end cannot be missed.
        end->ResetEventOnAnimationEnd();
        end->OnAnimationEnd.Add(this, &MissionBilanExpandedView::AnimationOnPreviousPageEnded);
    } else {
        utils::JLog::Error(*this, std::string(behaviourName) + " is missing on animator " + NameOf(*leaving));
        AnimationOnPreviousPageEnded();
    }
    leaving->SetTrigger(trigger);
}

void MissionBilanExpandedView::AnimationOnPreviousPageEnded() {
    // The leaving page's end fires once per slide; the next slide subscribes again.
    if (eng::Animator* left = previousPage.animator.Get()) {
        // Both behaviours are cleared because this method serves both directions and is not told
        // which one was taken.
        if (auto* next = left->GetBehaviour<utils::NextPageStateMachine>()) next->ResetEventOnAnimationEnd();
        if (auto* back = left->GetBehaviour<utils::BackPageStateMachine>()) back->ResetEventOnAnimationEnd();
    }

    eng::SceneObject* indicators = pageIndicatorsContainerGO.Get();
    // With a single page, paging leads back to the same index and the indicators have nothing to
    // change.
    if (previousPageIndex != currentPageIndex && indicators != nullptr) {
        // Matched by the whole name, so that page 1 never answers for page 10.
        const std::string left = std::to_string(previousPageIndex);
        const std::string shown = std::to_string(currentPageIndex);
        for (std::size_t i = 0; i < indicators->ChildCount(); ++i) {
            eng::SceneObject* indicator = indicators->GetChild(i);
            if (indicator->IsDestroyPending()) continue;
            if (indicator->Name() != left && indicator->Name() != shown) continue;
            eng::PointerEventData tap;
            // Runs the indicator's own click handler as if it had been tapped, once for the page
            // left and once for the page shown.
            eng::ExecuteEvents::Execute(indicator, tap, &eng::IPointerClickHandler::OnPointerClick);
        }
    }

    eng::Animator* coming = currentPage.animator.Get();
    // Without a page to bring in, no animation will end, so the buttons are unlocked directly.
    if (coming == nullptr) {
        ChangePageAnimationEnd();
        return;
    }
    if (auto* end = coming->GetBehaviour<utils::FeedbackEndStateMachine>()) {
        end->ResetEventOnAnimationEnd();
        end->OnAnimationEnd.Add(this, &MissionBilanExpandedView::ChangePageAnimationEnd);
    } else {
        utils::JLog::Error(*this, "FeedbackEndStateMachine is missing on animator " + NameOf(*coming));
        // The buttons are released right away here, while the page is still told to show itself
        // below.
        ChangePageAnimationEnd();
    }
    coming->SetTrigger(utils::UIConsts::TRIGGER_ANIMATOR_SHOW);
}

// The last step of every page change, whether an animation ended or was missing. It drops its own
// subscription, so a later end of the same animation does not call it again, and then unlocks the
// buttons.
void MissionBilanExpandedView::ChangePageAnimationEnd() {
    if (eng::Animator* shown = currentPage.animator.Get()) {
        if (auto* end = shown->GetBehaviour<utils::FeedbackEndStateMachine>()) end->ResetEventOnAnimationEnd();
    }
    SetPagingInteractable(true);
}

}  // namespace jyr::views
