#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/managers/DataManager.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "mission/ZoomCardManager.h"
#include "mission_views/ZoomCardView.h"
#include "progression/CollectionManager.h"
#include "tests/progression/collection_view/CollectionViewFixture.h"
#include "world/ZoomMapManager.h"

namespace collectionviewtest {
namespace {

// The popup driven by the real collection manager, as the game's launch binds it.
class CollectionWithManagerTest : public CollectionViewTest {
protected:
    void SetUp() override {
        CollectionViewTest::SetUp();
        registry->zoomCardManager->Init();
        registry->collectionManager->InitData();
        registry->collectionManager->SetCollectionButtonActive(true);
        Settle();
    }
    bool Shown() const { return view->collectionContainerAnimator->GetCurrentAnimatorStateInfo(0).IsName("Shown"); }
    std::size_t ReleasedItems() const {
        const auto released = registry->dataManager->GetItemCards();
        return released ? released->size() : 0;
    }
};

// The first opening builds the catalogue and shows the first page of cards
// with the filters of the cards; a filter goes back to page 0; closing gives
// the map back.
TEST_F(CollectionWithManagerTest, TheButtonOpensTheFirstPageOfCards) {
    EXPECT_FALSE(Shown());
    ASSERT_GT(ReleasedItems(), 10u);
    view->collectionButton->onClick.Invoke();
    Settle();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(view->currentMode, CollectionMode::Items);
    EXPECT_EQ(view->elementsPerPage, 10);
    EXPECT_EQ(view->currentListCount, static_cast<int>(ReleasedItems()));
    EXPECT_EQ(Slots().size(), 10u);
    EXPECT_EQ(view->pageIndicators.size(), (ReleasedItems() + 9) / 10);
    EXPECT_FALSE(registry->zoomMapManager->canPan);
    ASSERT_EQ(view->listFilters.size(), 4u);
    EXPECT_GT(view->listFilters[0]->GetOptions().size(), 1u);

    view->OnNextButtonClicked();
    Settle();
    ASSERT_EQ(view->currentPage, 1);
    view->listFilters[0]->SetValue(1);
    Settle();
    EXPECT_EQ(view->currentPage, 0);
    EXPECT_LT(view->currentListCount, static_cast<int>(ReleasedItems()));
    EXPECT_EQ(Slots().size(), static_cast<std::size_t>(std::min(view->currentListCount, 10)));

    view->closeButton->onClick.Invoke();
    Settle();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(registry->zoomMapManager->canPan);
}

// A tap on an obtained card opens it in the zoomed view, whose next arrow
// goes on to the next obtained card past the locked ones.
TEST_F(CollectionWithManagerTest, TheZoomedViewStepsThroughTheObtainedCards) {
    view->collectionButton->onClick.Invoke();
    Settle();
    const std::vector<std::shared_ptr<jyr::model::ItemCard>> shown = view->filteredItemCards;
    ASSERT_GE(shown.size(), 6u);
    profile().UpdateSavedItemCardObtain(shown[1]->id);
    profile().UpdateSavedItemCardObtain(shown[5]->id);
    view->Show();
    Settle();

    eng::SceneObject* obtained = Slots().at(1);
    ASSERT_EQ(obtained->Name(), shown[1]->id);
    SlotButton(*obtained)->onClick.Invoke();
    Settle();
    jyr::views::ZoomCardView& zoom = *jyr::managers::GlobalViewsManager::Instance()->zoomCardView;
    EXPECT_EQ(zoom.currentID, shown[1]->id);
    EXPECT_FALSE(zoom.prevButton->GetInteractable());
    EXPECT_TRUE(zoom.nextButton->GetInteractable());

    zoom.nextButton->onClick.Invoke();
    Settle();
    EXPECT_EQ(zoom.currentID, shown[5]->id);
    EXPECT_EQ(view->currentElementIndex, 5);
    EXPECT_TRUE(zoom.prevButton->GetInteractable());
    EXPECT_FALSE(zoom.nextButton->GetInteractable());
}

}  // namespace
}  // namespace collectionviewtest
