#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "tests/progression/collection_view/CollectionViewFixture.h"

namespace collectionviewtest {
namespace {

class CollectionZoomTest : public CollectionViewTest {
protected:
    // Twelve cards over two pages of ten, of which 0, 3, 9 and 11 are obtained.
    void OpenTwoPages() {
        items = SampleItems(12);
        ASSERT_EQ(items.size(), 12u);
        ObtainItems({0, 3, 9, 11});
        Open(CollectionMode::Items);
        ASSERT_EQ(view->pageIndicators.size(), 2u);
    }
    void Tap(std::size_t slot) { SlotButton(*Slots().at(slot))->onClick.Invoke(); }
    void Next() { view->ZoomCardView_OnNext("", ""); }
    void Previous() { view->ZoomCardView_OnPrevious("", ""); }
    std::string Id(std::size_t index) const { return items.at(index)->id; }
};

// The zoomed view's arrows skip the locked cards, and past the page's last
// obtained card turn the page and open the next one once it is rebuilt.
TEST_F(CollectionZoomTest, NextAndPreviousSkipLockedCardsAcrossPages) {
    OpenTwoPages();
    Tap(3);
    EXPECT_EQ(view->currentElementIndex, 3);
    EXPECT_FALSE(view->isFirstUnlocked());
    EXPECT_FALSE(view->isLastUnlocked());

    Next();
    EXPECT_EQ(view->currentElementIndex, 9);
    EXPECT_EQ(view->currentPage, 0);
    EXPECT_EQ(openedCards.size(), 1u) << "the card opens after the fixed step";
    Settle();
    Next();
    EXPECT_EQ(view->currentElementIndex, 11);
    EXPECT_EQ(view->currentPage, 1);
    EXPECT_EQ(IndicatorOn(), 1);
    Settle();
    EXPECT_EQ(openedCards, (std::vector<std::string>{Id(3), Id(9), Id(11)}));
    EXPECT_TRUE(view->isLastUnlocked());
    EXPECT_EQ(zoomArrowUpdates, 2);

    // Nothing lies beyond the last obtained card.
    Next();
    Settle();
    EXPECT_EQ(view->currentElementIndex, 11);
    EXPECT_EQ(openedCards.size(), 3u);

    for (int step = 0; step < 3; ++step) {
        Previous();
        Settle();
    }
    EXPECT_EQ(view->currentPage, 0);
    EXPECT_EQ(view->currentElementIndex, 0);
    EXPECT_TRUE(view->isFirstUnlocked());
    EXPECT_EQ(openedCards, (std::vector<std::string>{Id(3), Id(9), Id(11), Id(9), Id(3), Id(0)}));
}

// The zoomed view also serves the mission screens: while the popup is not
// fully shown, its arrows do not move the collection.
TEST_F(CollectionZoomTest, TheArrowsAreIgnoredUnlessThePopupIsFullyShown) {
    OpenTwoPages();
    Tap(0);
    view->SetVisibilityPopup(false);
    Settle();
    Next();
    EXPECT_EQ(view->currentElementIndex, 0);
    EXPECT_EQ(openedCards.size(), 1u);

    view->SetVisibilityPopup(true);
    kit.Frames(1);
    ASSERT_LT(view->collectionContainerAnimator->Object().GetComponent<eng::CanvasGroup>()->alpha, 1.0f);
    Next();
    EXPECT_EQ(view->currentElementIndex, 0);
    Settle();
    Next();
    EXPECT_EQ(view->currentElementIndex, 3);
}

// A move across pages while the page turned last has not settled is refused.
TEST_F(CollectionZoomTest, AMoveAcrossPagesWaitsForTheLastTurn) {
    OpenTwoPages();
    Tap(9);
    view->OnNextButtonClicked();
    view->OnPreviousButtonClicked();
    EXPECT_EQ(view->currentPage, 1);
    Previous();
    Previous();
    EXPECT_EQ(view->currentPage, 1);
    EXPECT_EQ(view->currentElementIndex, 9);
    Settle();
    Next();
    Settle();
    EXPECT_EQ(view->currentElementIndex, 11);
    EXPECT_EQ(openedCards, (std::vector<std::string>{Id(9), Id(11)}));
}

}  // namespace
}  // namespace collectionviewtest
