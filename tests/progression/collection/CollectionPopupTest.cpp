/*
 * Checks the hooks that the collection manager puts on the popup by calling them directly and
 * looking at what changes elsewhere. Each test starts from the fixture's launched manager and
 * recording view, then follows one path: lookups into profile, cards and texts, map locking, the
 * zoomed card's arrows, deferred coroutines, or the top bar's button. Many tests first put the
 * state opposite to the expected one in place, so that a hook doing nothing would fail. The view,
 * the zoomed view and the map manager are shared by the steps of a test, so the order of its calls
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backend/BackendManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/DataManager.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "menus/VideoPlayerView.h"
#include "mission/ZoomCardManager.h"
#include "mission_views/ZoomCardView.h"
#include "tests/progression/collection/CollectionFixture.h"
#include "world/ZoomMapManager.h"

namespace collectiontest {
namespace {

using jyr::managers::SavedDataType;

// Adds short ways to the zoomed view and the map manager. Both are looked up at every call and
// dereferenced unchecked, so they rely on the fixture's SetUp having completed.
class CollectionPopupTest : public CollectionTest {
protected:
    jyr::views::ZoomCardView& Zoom() { return *jyr::managers::GlobalViewsManager::Instance()->zoomCardView; }
    jyr::managers::ZoomMapManager& ZoomMap() { return *registry->zoomMapManager; }
    int Calls(const std::string& call) const {
        return static_cast<int>(std::count(view->calls.begin(), view->calls.end(), call));
    }
};

// Launching sets every hook of the popup; launching again (the next login)
// leaves the zoomed view's arrows reaching the popup once each.
TEST_F(CollectionPopupTest, LaunchingSetsEveryHookAndLaunchingAgainSubscribesOnce) {
    // Each value is taken when the table is built, after the single launch in SetUp, so the table
    // shows what one launch sets.
    const std::vector<std::pair<const char*, bool>> hooks = {
        {"OnClickOnClose", bool(view->OnClickOnClose)},
        {"OnClickZoomViewPrevNext", bool(view->OnClickZoomViewPrevNext)},
        {"OnPageTurned", bool(view->OnPageTurned)},
        {"ClickZoomViewPrevNext", bool(view->ClickZoomViewPrevNext)},
        {"OpenCollectionPopup", bool(view->OpenCollectionPopup)},
        {"OnClickOnCard", bool(view->OnClickOnCard)},
        {"OnModeToggle", bool(view->OnModeToggle)},
        {"DropDownValueChanged", bool(view->DropDownValueChanged)},
        {"GetItemCard", bool(view->GetItemCard)},
        {"FillFilters", bool(view->FillFilters)},
        {"GetElementSavedState", bool(view->GetElementSavedState)},
        {"SetInCollection", bool(view->SetInCollection)},
        {"PlayFX", bool(view->PlayFX)},
        {"GetCardLoc", bool(view->GetCardLoc)},
        {"GetBonusCardLoc", bool(view->GetBonusCardLoc)},
        {"GetVideoTitleLoc", bool(view->GetVideoTitleLoc)},
        {"OnClickOnVideo", bool(view->OnClickOnVideo)},
        {"GetQteLoc", bool(view->GetQteLoc)},
        {"IsGameInGameMode", bool(view->IsGameInGameMode)},
    };
    // EXPECT with the hook's name lets one run report all the unset hooks, not just the first.
    for (const auto& [name, set] : hooks) EXPECT_TRUE(set) << name;

    // The counts are taken after the first launch and so already include its subscriptions. If
    // every launch added a handler, the two below would leave next + 2.
    const std::size_t next = Zoom().OnNext.Count();
    const std::size_t previous = Zoom().OnPrevious.Count();
    Launch();
    Launch();
    EXPECT_EQ(Zoom().OnNext.Count(), next);
    EXPECT_EQ(Zoom().OnPrevious.Count(), previous);
    // The launches write to calls as well, and the comparison below is with the whole vector.
    view->calls.clear();
    // Equal counts alone do not show that the handlers reach this view. Invoking each arrow once
    // must give exactly one entry each, in this order.
    Zoom().OnNext.Invoke("ItemCard_Cathedral", "ItemCard_Spa");
    Zoom().OnPrevious.Invoke("ItemCard_Spa", "ItemCard_Cathedral");
    EXPECT_EQ(view->calls, (std::vector<std::string>{"ZoomCardView_OnNext", "ZoomCardView_OnPrevious"}));

    jyr::views::VideoPlayerView& player = *jyr::managers::GlobalViewsManager::Instance()->videoPlayerView;
    // Asserted because both hooks are called right below.
    ASSERT_TRUE(player.GetSDURL && player.GetHDURL);
    EXPECT_EQ(player.GetSDURL(), backend->GetSDVideosURL());
    EXPECT_EQ(player.GetHDURL(), backend->GetHDVideosURL());
    // Without this, two empty addresses would also pass the comparison for the SD videos.
    EXPECT_FALSE(player.GetSDURL().empty());
}

// The lookups the popup draws with: saved states, cards and texts.
TEST_F(CollectionPopupTest, TheHooksAnswerFromTheProfileTheCardsAndTheTexts) {
    // Three answers are told apart here: 0 for a card the profile lists but the player has not
    // obtained, 1 once it is obtained, and -1 for an id the profile does not list.
    EXPECT_EQ(view->GetElementSavedState("ItemCard_Cathedral", SavedDataType::Item), 0);
    profile->UpdateSavedItemCardObtain("ItemCard_Cathedral");
    EXPECT_EQ(view->GetElementSavedState("ItemCard_Cathedral", SavedDataType::Item), 1);
    EXPECT_EQ(view->GetElementSavedState("Video_Market", SavedDataType::Video), 0);
    EXPECT_EQ(view->GetElementSavedState("ItemCard_Unknown", SavedDataType::Item), -1);

    // The pointer is asserted before the next line reads through it.
    ASSERT_TRUE(view->GetItemCard("ItemCard_Spa", true));
    EXPECT_EQ(view->GetItemCard("ItemCard_Spa", true)->id, "ItemCard_Spa");
    // A miss gives an empty pointer and, with true as the second argument, an error in the log,
    // which the next line looks for.
    EXPECT_FALSE(view->GetItemCard("ItemCard_Unknown", true));
    EXPECT_TRUE(kit.Log().ContainsError("No ItemCard with id ItemCard_Unknown"));

    EXPECT_EQ(view->GetCardLoc("ItemCard_Cathedral").content, "Saint Aurel Cathedral");
    EXPECT_EQ(view->GetBonusCardLoc("BonusCard_Postcard").content, "Postcard");
    // The same bonus id that has a text in the line above gives "ERROR" here, so the item and
    // bonus lookups cannot be swapped.
    EXPECT_EQ(view->GetCardLoc("BonusCard_Postcard").content, "ERROR");
    EXPECT_EQ(view->GetVideoTitleLoc("Video_Market").content, "Market day");
    EXPECT_TRUE(view->IsGameInGameMode());

    // Stays empty if no quiz has this id, which the assertion after the loop turns into a clear
    // failure.
    std::shared_ptr<jyr::model::Qte> steps;
    for (const auto& quiz : *registry->dataManager->GetAllQtes()) {
        if (quiz->id == "Qte_Cathedral_Steps") steps = quiz;
    }
    ASSERT_TRUE(steps);
    const jyr::managers::QTELocalization texts = view->GetQteLoc(steps);
    EXPECT_EQ(texts.QTEQuestion.content, "How many steps lead to the top of Saint Aurel Cathedral?");
    EXPECT_EQ(texts.QTEName.content, "Cathedral steps");
    EXPECT_EQ(texts.QTEAnswersId,
              (std::vector<std::string>{"Qte_Cathedral_Steps_Answer_1", "Qte_Cathedral_Steps_Answer_2",
                                        "Qte_Cathedral_Steps_Answer_3"}));
    // The size is asserted before indexing. Position 1 is the second answer, the one expected
    // beside the id ending in Answer_2.
    ASSERT_EQ(texts.QTEAnswers.size(), 3u);
    EXPECT_EQ(texts.QTEAnswers[1].content, "212");
}

// While the popup is open the map neither pans nor zooms; closing gives both
// back and makes the zoomed view's arrows usable again.
TEST_F(CollectionPopupTest, WhileOpenTheMapNeitherPansNorZoomsAndClosingGivesThemBack) {
    // Both start as allowed, so a false after opening can only come from the popup.
    ZoomMap().CanPan(true);
    ZoomMap().CanZoom(true);
    view->OpenCollectionPopup();
    EXPECT_FALSE(ZoomMap().canPan);
    EXPECT_FALSE(ZoomMap().canZoom);
    // Disabled by hand, so that finding them usable after closing proves that the close hook
    // enabled them.
    Zoom().SetPreviousInteractable(false);
    Zoom().SetNextInteractable(false);

    view->OnClickOnClose();
    EXPECT_TRUE(ZoomMap().canPan);
    EXPECT_TRUE(ZoomMap().canZoom);
    EXPECT_TRUE(Zoom().prevButton->GetInteractable());
    EXPECT_TRUE(Zoom().nextButton->GetInteractable());

    // A second opening shows that closing does not wear the lock out: the map is held again.
    view->OpenCollectionPopup();
    EXPECT_FALSE(ZoomMap().canPan);
    EXPECT_FALSE(ZoomMap().canZoom);
}

// A tapped card opens full size without the selection toggle; each arrow of
// the zoomed view is usable only towards an unlocked card, also after a move.
TEST_F(CollectionPopupTest, ACardOpensFullSizeWithArrowsOnlyTowardsUnlockedCards) {
    view->OpenCollectionPopup();
    // The hook receives only the scene object, and cardID is expected to equal its name, so the
    // object must be named after the card's id.
    eng::SceneObject& card = eng::CreateObject("ItemCard_Cathedral");
    ASSERT_TRUE(Zoom().selectToggle);
    // Switched on first so that the opening has something to hide. It is not switched on again, so
    // only the first case sees it change.
    Zoom().selectToggle->Object().SetActive(true);
    struct Case {
        bool firstUnlocked, lastUnlocked;
        bool previousUsable, nextUsable;
    };
    // An arrow is usable exactly when the view says the card is not the end on that side. In the
    // second case firstUnlocked is false and lastUnlocked true, so previous is usable and next is
    // not.
    for (const Case& c : {Case{true, true, false, false}, Case{false, true, true, false},
                          Case{true, false, false, true}, Case{false, false, true, true}}) {
        // The two flags print as digits, so a failure in the second case is traced as "01".
        SCOPED_TRACE(std::to_string(c.firstUnlocked) + std::to_string(c.lastUnlocked));
        view->firstUnlocked = c.firstUnlocked;
        view->lastUnlocked = c.lastUnlocked;
        view->OnClickOnCard(&card);
        EXPECT_EQ(registry->zoomCardManager->cardID, "ItemCard_Cathedral");
        EXPECT_FALSE(Zoom().selectToggle->Object().IsActiveSelf());
        EXPECT_EQ(Zoom().prevButton->GetInteractable(), c.previousUsable);
        EXPECT_EQ(Zoom().nextButton->GetInteractable(), c.nextUsable);

        // Both answers are reversed before the move, so the hook has to ask the view again. The
        // second case becomes first true and last false: previous turns unusable and next usable.
        // Arrows left as they were would fail.
        view->firstUnlocked = !c.firstUnlocked;
        view->lastUnlocked = !c.lastUnlocked;
        view->ClickZoomViewPrevNext();
        EXPECT_EQ(Zoom().prevButton->GetInteractable(), !c.previousUsable);
        EXPECT_EQ(Zoom().nextButton->GetInteractable(), !c.nextUsable);
    }
}

// The popup's deferred steps run on the registry, one fixed step after they
// are asked for, so they still run while the popup's own object is inactive.
TEST_F(CollectionPopupTest, TheDeferredStepsRunOnTheRegistryAfterTheNextFixedStep) {
    view->OpenCollectionPopup();
    eng::SceneObject& card = eng::CreateObject("ItemCard_Spa");
    eng::Animator& animator = card.AddComponent<eng::Animator>();
    kit.Frames(1);
    view->Object().SetActive(false);
    // Read before the three requests, with no frame run in between, so it is the frame in which
    // they are made. The empty vectors below show that none of the steps ran during the call
    // itself.
    const int asked = FrameCount();
    view->OnPageTurned();
    view->OnClickZoomViewPrevNext();
    view->SetInCollection(&animator);
    EXPECT_TRUE(view->pageLoadedAt.empty());
    EXPECT_TRUE(view->zoomedEntryOpenedAt.empty());
    EXPECT_TRUE(view->inCollectionSetAt.empty());

    // One frame of length 0.05 must contain the awaited fixed step. If asked is 40, each vector
    // must be exactly {41}, which also shows that each step ran once.
    kit.Frames(1, 0.05f);
    EXPECT_EQ(view->pageLoadedAt, (std::vector<int>{asked + 1}));
    EXPECT_EQ(view->zoomedEntryOpenedAt, (std::vector<int>{asked + 1}));
    EXPECT_EQ(view->inCollectionSetAt, (std::vector<int>{asked + 1}));
}

// The top bar's button is shown for the map and hidden for a mission.
TEST_F(CollectionPopupTest, TheCollectionButtonIsShownAndHiddenOnRequest) {
    eng::SceneObject& object = eng::CreateObject("Collection_Button");
    // The button is assigned after the launch, so the manager has to read this field when it is
    // called, not keep an earlier value.
    view->collectionButton = &object.AddComponent<eng::Button>();
    // Hiding comes before showing, so the last expectation holds only if the second call really
    // brings the button back.
    collection->SetCollectionButtonActive(false);
    EXPECT_FALSE(object.IsActiveSelf());
    collection->SetCollectionButtonActive(true);
    EXPECT_TRUE(object.IsActiveSelf());
}

}  // namespace
}  // namespace collectiontest
