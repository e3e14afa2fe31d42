#include <algorithm>
#include <cmath>

#include "core/views/PageIndicatorBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "progression/CollectionView.h"

namespace jyr::views {

namespace {
void DestroyChildren(eng::SceneObject* parent) {
    if (parent == nullptr) return;
    for (eng::SceneObject* child : parent->GetChildren()) eng::Destroy(*child);
}

// The children still shown: those of a page just rebuilt, not the ones going.
std::vector<eng::SceneObject*> LiveChildren(eng::SceneObject* parent) {
    std::vector<eng::SceneObject*> live;
    if (parent == nullptr) return live;
    for (eng::SceneObject* child : parent->GetChildren()) {
        if (!child->IsDestroyPending()) live.push_back(child);
    }
    return live;
}
}  // namespace

int CollectionView::PageCount() const {
    if (currentListCount <= 0 || elementsPerPage <= 0) return 0;
    return static_cast<int>(std::ceil(static_cast<double>(currentListCount) / static_cast<double>(elementsPerPage)));
}

void CollectionView::updatePage() {
    currentPage = 0;
    generatePageContent();
    initPageIndicators();
}

void CollectionView::initPageIndicators() {
    pageIndicators = RebuildPageIndicators(*this, pageIndicatorsContainer.Get(), PageCount(), nullptr,
                                           [this](int page, bool isOn) { OnPageIndicatorChanged(page, isOn); });
    if (eng::SceneObject* container = pageIndicatorsContainer.Get()) {
        container->SetActive(currentListCount > 0);
    }
    if (currentListCount > 0) SetIndicator(0, true);
    SetPageButtons(false, elementsPerPage < currentListCount);
}

void CollectionView::SetPageButtons(bool previous, bool next) {
    if (eng::Button* button = previousButton.Get()) button->SetInteractable(previous);
    if (eng::Button* button = nextButton.Get()) button->SetInteractable(next);
}

void CollectionView::SetIndicator(int page, bool on) {
    if (page < 0 || page >= static_cast<int>(pageIndicators.size())) return;
    if (eng::Toggle* toggle = pageIndicators[static_cast<std::size_t>(page)].Get()) toggle->SetIsOn(on);
}

void CollectionView::TurnTo(int page) {
    // The indicators' own notifications meet a cleared pageTurnAllowed and do nothing.
    pageTurnAllowed = false;
    SetIndicator(currentPage, false);
    SetPageButtons(false, false);
    currentPage = page;
    SetIndicator(page, true);
    OnCollectionPageTurnOver();
}

void CollectionView::OnPageIndicatorChanged(int pageIndex, bool /*isOn*/) {
    if (!pageTurnAllowed) return;
    if (pageIndex != currentPage) {
        TurnTo(pageIndex);
        return;
    }
    // The shown page's indicator cannot be switched off.
    SetIndicator(pageIndex, true);
}

void CollectionView::OnNextButtonClicked() {
    if (!pageTurnAllowed || currentPage + 1 >= PageCount()) return;
    TurnTo(currentPage + 1);
}

void CollectionView::OnPreviousButtonClicked() {
    if (!pageTurnAllowed || currentPage <= 0) return;
    TurnTo(currentPage - 1);
}

void CollectionView::OnCollectionPageTurnOver() {
    ClickSound();
    if (static_cast<int>(pageIndicators.size()) == currentPage + 1) {
        SetPageButtons(true, false);
    } else {
        SetPageButtons(currentPage != 0, true);
    }
    generatePageContent();
    if (OnPageTurned) OnPageTurned();
}

void CollectionView::generatePageContent() {
    DestroyChildren(currentContentContainer.Get());
    idToGo.clear();
    // Without its container a slot would become a root of the scene.
    const std::string slotTemplate = currentContentContainer ? CurrentSlotTemplate() : std::string();
    const int end = std::min(currentListCount, (currentPage + 1) * elementsPerPage);
    for (int index = currentPage * elementsPerPage; index < end; ++index) {
        eng::SceneObject* slot =
            slotTemplate.empty() ? nullptr : eng::Instantiate(slotTemplate, currentContentContainer.Get());
        if (slot == nullptr) break;
        FillSlot(*slot, index);
    }
    if (eng::SceneObject* panel = noResult.Get()) panel->SetActive(currentListCount == 0);
}

eng::Routine CollectionView::WaitForPageLoaded() {
    co_await eng::WaitForFixedUpdate();
    pageTurnAllowed = true;
}

eng::Routine CollectionView::WaitToOpenZoomedEntry() {
    co_await eng::WaitForFixedUpdate();
    if (elementsPerPage > 0 && currentElementIndex >= 0) OpenShownCard(currentElementIndex % elementsPerPage);
}

eng::Routine CollectionView::WaitToSetInCollection(eng::Ref<eng::Animator> cardAnimator) {
    co_await eng::WaitForFixedUpdate();
    // The page may have been rebuilt meanwhile and the card gone with it.
    if (eng::Animator* animator = cardAnimator.Get()) animator->SetTrigger("InCollection");
}

void CollectionView::OpenShownCard(int childIndex) {
    const std::vector<eng::SceneObject*> slots = LiveChildren(currentContentContainer.Get());
    if (childIndex < 0 || childIndex >= static_cast<int>(slots.size())) return;
    const auto card = idToGo.find(slots[static_cast<std::size_t>(childIndex)]->Name());
    if (card == idToGo.end() || !card->second) return;
    OnCardClicked(card->second.Get());
}

void CollectionView::ZoomCardView_OnPrevious(const std::string& /*oldId*/, const std::string& /*newId*/) {
    MoveInZoom(-1);
}

void CollectionView::ZoomCardView_OnNext(const std::string& /*oldId*/, const std::string& /*newId*/) {
    MoveInZoom(+1);
}

void CollectionView::MoveInZoom(int direction) {
    // The zoomed view serves other screens too; only a fully shown popup follows it.
    const eng::CanvasGroup* group =
        collectionContainerAnimator ? collectionContainerAnimator->Object().GetComponent<eng::CanvasGroup>() : nullptr;
    if (group == nullptr || group->alpha != 1.0f || elementsPerPage <= 0) return;
    int index = currentElementIndex + direction;
    while (index >= 0 && index < currentListCount && isElementLocked(index)) index += direction;
    // No unlocked entry that way: the arrow should not have been offered.
    if (index < 0 || index >= currentListCount) return;
    const int targetPage = index / elementsPerPage;
    // A turn is refused until the page turned last has settled.
    if (targetPage != currentPage && !pageTurnAllowed) return;
    currentElementIndex = index;
    if (targetPage != currentPage) TurnTo(targetPage);
    // The entry opens after the next fixed step on the same page too: the
    // zoomed view shows the neighbour it chose itself once its arrow event
    // has been handled, and that neighbour is never the collection's.
    if (OnClickZoomViewPrevNext) OnClickZoomViewPrevNext();
    if (ClickZoomViewPrevNext) ClickZoomViewPrevNext();
}

bool CollectionView::isFirstUnlocked() const {
    if (currentElementIndex <= 0) return true;
    for (int index = currentElementIndex - 1; index >= 0; --index) {
        if (!isElementLocked(index)) return false;
    }
    return true;
}

bool CollectionView::isLastUnlocked() const {
    for (int index = currentElementIndex + 1; index < currentListCount; ++index) {
        if (!isElementLocked(index)) return false;
    }
    return true;
}

}  // namespace jyr::views
