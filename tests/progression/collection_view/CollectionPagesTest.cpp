/*
 * Drives the collection popup through its pages, modes, filters and open and close buttons, and
 * checks the view's state along the way. Most tests first fill the fixture's catalogue lists, then
 * call Open, which switches the mode and runs enough frames for the popup to settle, and after
 * that act on the view's own buttons, toggles and dropdowns. Settle stands between an action and
 * the checks on its deferred effects; without it a check would read the view in the middle of a
 * turn or an animation. Results come from the view itself and from what the fixture's hooks
 * recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input/InteractionTouch.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "tests/progression/collection_view/CollectionViewFixture.h"

namespace collectionviewtest {
namespace {

// One row of the page table: a catalogue size and what the first page must then look like. The
// previous button has no field because it is disabled on page 0 whatever the size.
struct PagingCase {
    std::size_t entries;
    std::size_t pages;
    bool nextInteractable;
    std::size_t slotsOnFirstPage;
    bool noResultShown;
};

// The page count follows the page size: a full page is one page with no next
// page, one entry more makes a second page; nothing at all shows the
// no-result panel and no indicator.
TEST_F(CollectionViewTest, ThePageCountFollowsThePageSize) {
    // The rows lie around the page size of 10: 11 entries need two pages, since 11 / 10 rounds up
    // to 2, yet the first page still holds 10 slots.
    const std::vector<PagingCase> cases = {
        {10, 1, false, 10, false},
        {11, 2, true, 10, false},
        {1, 1, false, 1, false},
        {0, 0, false, 0, true},
    };
    // The same view is reopened for each row, so slots and indicators left from the row before
    // would show up here: going from 11 entries to 1 must drop from two indicators to one.
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(c.entries);
        items = SampleItems(c.entries);
        // FirstOf returns a shorter list when the sample data runs out, and the expected counts
        // would then mean nothing.
        ASSERT_EQ(items.size(), c.entries);
        Open(CollectionMode::Items);
        EXPECT_EQ(view->pageIndicators.size(), c.pages);
        EXPECT_EQ(view->nextButton->GetInteractable(), c.nextInteractable);
        EXPECT_FALSE(view->previousButton->GetInteractable());
        EXPECT_EQ(Slots().size(), c.slotsOnFirstPage);
        EXPECT_EQ(view->noResult->IsActiveSelf(), c.noResultShown);
        EXPECT_EQ(view->pageIndicatorsContainer->IsActiveSelf(), c.entries > 0);
        EXPECT_EQ(IndicatorOn(), c.entries > 0 ? 0 : -1);
    }
}

// The second page holds the one entry left; turning waits one fixed step
// before another turn is taken, and the shown page's indicator cannot be
// switched off.
TEST_F(CollectionViewTest, ASecondTurnBeforeTheFixedStepIsIgnored) {
    // 21 entries make pages of 10, 10 and 1, so page 1 has neighbours on both sides and page 2 is
    // the last.
    items = SampleItems(21);
    Open(CollectionMode::Items);
    ASSERT_EQ(view->pageIndicators.size(), 3u);

    // No frame runs between these three requests, so only the first one counts: currentPage goes
    // from 0 to 1 and does not reach 2.
    view->OnNextButtonClicked();
    view->OnNextButtonClicked();
    view->pageIndicators[2]->SetIsOn(true);
    EXPECT_EQ(view->currentPage, 1);
    EXPECT_EQ(IndicatorOn(), 1);
    EXPECT_FALSE(view->pageTurnAllowed);
    EXPECT_EQ(Slots().size(), 10u);
    EXPECT_EQ(Slots().front()->Name(), "Locked");

    Settle();
    EXPECT_TRUE(view->pageTurnAllowed);
    EXPECT_TRUE(view->previousButton->GetInteractable());
    EXPECT_TRUE(view->nextButton->GetInteractable());
    view->OnNextButtonClicked();
    Settle();
    EXPECT_EQ(view->currentPage, 2);
    EXPECT_EQ(Slots().size(), 1u);
    EXPECT_TRUE(view->previousButton->GetInteractable());
    EXPECT_FALSE(view->nextButton->GetInteractable());
    // The handler is called directly, past the disabled button, so it must itself refuse to go
    // beyond page 2.
    view->OnNextButtonClicked();
    EXPECT_EQ(view->currentPage, 2);

    // Keeping the pointer lets the check below tell that the slot object is still the same one
    // after the indicator is switched off.
    eng::SceneObject* shown = Slots().front();
    view->pageIndicators[2]->SetIsOn(false);
    EXPECT_TRUE(view->pageIndicators[2]->IsOn());
    EXPECT_EQ(Slots().front(), shown);

    view->pageIndicators[0]->SetIsOn(true);
    Settle();
    EXPECT_EQ(view->currentPage, 0);
    EXPECT_EQ(IndicatorOn(), 0);
    EXPECT_FALSE(view->previousButton->GetInteractable());
    EXPECT_TRUE(view->nextButton->GetInteractable());
}

// Ties a mode to its filter count and its container. The container is a pointer to member, so the
// table names it once and the loop applies it to the view with ->*.
struct ModeCase {
    CollectionMode mode;
    std::size_t dropdowns;
    eng::Ref<eng::SceneObject> CollectionView::*container;
};

// Each mode shows its own container and makes one dropdown per filter; the
// bonus cards have none. The reset button survives every switch.
TEST_F(CollectionViewTest, EachModeShowsItsContainerAndItsFilters) {
    items = SampleItems(3);
    bonus = SampleBonus(3);
    combos = SampleCombos(2);
    qtes = SampleQtes(2);
    videos = SampleVideos(2);
    // Bonus comes first so that the first step already leaves the Items mode, and Items comes last
    // so that its four dropdowns are made again after the other modes.
    const std::vector<ModeCase> cases = {
        {CollectionMode::Bonus, 0, &CollectionView::bonusCardsContainer},
        {CollectionMode::Combos, 1, &CollectionView::combosContainer},
        {CollectionMode::QTE, 1, &CollectionView::qtesContainer},
        {CollectionMode::Videos, 2, &CollectionView::videosContainer},
        {CollectionMode::Items, 4, &CollectionView::itemCardsContainer},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Open(c.mode);
        EXPECT_EQ(view->currentMode, c.mode);
        EXPECT_EQ(view->listFilters.size(), c.dropdowns);
        for (eng::SceneObject* container :
             {view->itemCardsContainer.Get(), view->bonusCardsContainer.Get(), view->combosContainer.Get(),
              view->qtesContainer.Get(), view->videosContainer.Get()}) {
            EXPECT_EQ(container->IsActiveSelf(), container == (view->*c.container).Get()) << container->Name();
        }
        // Dropdowns of the mode before may still be children waiting to be destroyed. Counting
        // them after the step from Videos to Items could give 2 + 4 = 6 instead of 4.
        std::size_t filterObjects = 0;
        for (eng::SceneObject* child : view->filtersContainer->GetChildren()) {
            if (!child->IsDestroyPending() && child->Name() != "ResetFilters_Button") ++filterObjects;
        }
        EXPECT_EQ(filterObjects, c.dropdowns);
        EXPECT_NE(view->filtersContainer->FindChild("ResetFilters_Button"), nullptr);
        EXPECT_FALSE(view->resetFiltersButton->Object().IsActiveSelf());
    }
}

// A filter change redraws from page 0, marks its dropdown and shows the
// reset button; the reset puts every dropdown back on its label.
TEST_F(CollectionViewTest, AFilterChangeGoesBackToTheFirstPage) {
    items = SampleItems(15);
    Open(CollectionMode::Items);
    view->OnNextButtonClicked();
    Settle();
    ASSERT_EQ(view->currentPage, 1);

    ASSERT_EQ(view->listFilters.size(), 4u);
    // The fixture gives each dropdown three options; 0 is the label, which filters nothing, and 2
    // is the last one.
    eng::Dropdown& profileFilter = *view->listFilters[1];
    profileFilter.SetValue(2);
    Settle();
    EXPECT_EQ(filterChanges, std::vector<CollectionMode>{CollectionMode::Items});
    EXPECT_EQ(view->currentPage, 0);
    EXPECT_EQ(IndicatorOn(), 0);
    EXPECT_EQ(view->currentFilter.Get(), &profileFilter);
    EXPECT_TRUE(view->resetFiltersButton->Object().IsActiveSelf());
    EXPECT_TRUE(profileFilter.Object().GetComponent<eng::Animator>()->GetBool("IsFiltered"));

    view->listFilters[3]->SetValue(1);
    view->listFilters[3]->SetValue(0);
    EXPECT_TRUE(view->resetFiltersButton->Object().IsActiveSelf()) << "the profile filter still filters";

    view->resetFiltersButton->onClick.Invoke();
    Settle();
    for (const eng::Ref<eng::Dropdown>& dropdown : view->listFilters) {
        EXPECT_EQ(dropdown->GetValue(), 0);
        EXPECT_FALSE(dropdown->Object().GetComponent<eng::Animator>()->GetBool("IsFiltered"));
    }
    EXPECT_FALSE(view->resetFiltersButton->Object().IsActiveSelf());
    // One change comes from the profile filter, two from setting and clearing the fourth filter,
    // and one from the reset, which found a single dropdown off its label.
    EXPECT_EQ(filterChanges.size(), 4u);
}

// The top bar's button asks for the popup; a tap on the overlay or the close
// button hides it and reports the close.
TEST_F(CollectionViewTest, TheButtonOpensAndTheOverlayOrCloseButtonCloses) {
    items = SampleItems(2);
    // Open is not used here, because it would call the popup hook itself and the button's own
    // opening would no longer be the first one counted.
    view->switchCollectionType(true, CollectionMode::Items);
    const auto shown = [&] {
        return view->collectionContainerAnimator->GetCurrentAnimatorStateInfo(0).IsName("Shown");
    };
    EXPECT_FALSE(view->collectionButton->Object().FindChild("Pastille")->IsActiveSelf());
    view->collectionButton->onClick.Invoke();
    Settle();
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(view->collectionOverlay->IsActiveSelf());

    view->collectionOverlay->GetComponent<jyr::utils::InteractionTouch>()->OnTouch.Invoke();
    Settle();
    EXPECT_FALSE(shown());
    EXPECT_EQ(closes, 1);

    view->collectionButton->onClick.Invoke();
    Settle();
    view->closeButton->onClick.Invoke();
    Settle();
    EXPECT_FALSE(shown());
    EXPECT_EQ(closes, 2);
}

}  // namespace
}  // namespace collectionviewtest
