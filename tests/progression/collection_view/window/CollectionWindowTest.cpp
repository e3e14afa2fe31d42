// The collection popup in the game's window at 1920 x 1080 and 2340 x 1080,
// read back through the capture service: a page of cards with locked and
// obtained slots, a page of combos, a card opened in the zoomed view, a quiz
// in its viewer and a page of videos.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/BackendManager.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/model/Cards.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "mission/ZoomCardManager.h"
#include "mission_views/ZoomCardView.h"
#include "progression/CollectionView.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/ShippedPalette.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/kit/SampleContent.h"
#include "tests/progression/collection_view/CollectionHooks.h"

namespace {

using collectionviewtest::Catalogue;
using desktop_test::Layout;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ShippedGameWindow;
using jyr::views::CollectionMode;
using jyr::views::CollectionView;
using jyr::views::LocString;
using namespace desktop_test::palette;

// The locked slots' dark panel.
const eng::Color TRACK{0.169f, 0.212f, 0.322f, 1.0f};

// Runs the shipped game in a window of the layout under test, with sample content and a known set
// of obtained cards, and connects the collection view to the zoomed view through callbacks set
// here. A failed ASSERT in SetUp keeps googletest from running the test body, so the tests use the
// pointers without checking them again.
class CollectionWindowTest : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<ShippedGameWindow>(GetParam());
        ASSERT_TRUE(window->Opened()) << window->Error();
        // The condition tests the singleton, then its view, then the view's animator, each before
        // the next is reached, so it can be asked before any of them exists.
        ASSERT_TRUE(window->Start([] {
            auto* views = jyr::managers::GlobalViewsManager::Instance();
            return views != nullptr && views->collectionView && views->collectionView->collectionContainerAnimator;
        }));
        window->ClearTheMap();
        registry = jyr::managers::GlobalManager::Instance();
        datatest::LoadSampleGameData(*registry->dataManager);
        registry->playerProfilBackupManager->CreateProfilPlayer(nullptr, false);
        registry->backendManager->SetGameInGameMode();
        views = jyr::managers::GlobalViewsManager::Instance();
        view = views->collectionView.Get();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(views->zoomCardView.Get(), nullptr);
        ASSERT_NE(registry->zoomCardManager, nullptr);
        ASSERT_TRUE(registry->dataManager->GetItemCards());
        ASSERT_TRUE(registry->dataManager->GetCards() && registry->dataManager->GetCards()->combos);
        ASSERT_TRUE(view->collectionButton);

        // Held while walked: the query hands out a fresh list.
        const auto sampleItems = registry->dataManager->GetItemCards();
        // Both iterators must belong to one list, which is why the query's result is kept in a
        // local instead of being asked for twice. The copies also fix the order by which the tests
        // name cards, as in catalogue.items.at(2).
        catalogue.items.assign(sampleItems->begin(), sampleItems->end());
        const auto sampleCombos = registry->dataManager->GetCards()->combos;
        catalogue.combos.assign(sampleCombos->begin(), sampleCombos->end());
        const auto sampleQtes = registry->dataManager->GetAllQtes();
        catalogue.qtes.assign(sampleQtes->begin(), sampleQtes->end());
        const auto sampleVideos = registry->dataManager->GetAllVideos();
        catalogue.videos.assign(sampleVideos->begin(), sampleVideos->end());
        jyr::managers::PlayerProfilBackupManager& profile = *registry->playerProfilBackupManager;
        // Quiz 0 is the one the quiz test opens. Video 0 is marked as seen and video 1 is not,
        // which gives that test one slot without a badge and one with it.
        profile.UpdateQte(catalogue.qtes.at(0)->id, true);
        profile.UpdateQte(catalogue.qtes.at(1)->id, false);
        profile.UpdateSavedVideoSeen(catalogue.videos.at(0)->id);
        // The gaps matter: slot 1 stays locked for the dark panel check, and with 4 and 5 locked
        // the next arrow has to go from card 2 to 3 and then straight to 6.
        for (std::size_t i : {0, 2, 3, 6, 9}) profile.UpdateSavedItemCardObtain(catalogue.items.at(i)->id);
        profile.UpdateSavedCombosObtain(catalogue.combos.at(0)->id);
        profile.UpdateSavedCombosObtain(catalogue.combos.at(2)->id);

        collectionviewtest::AnswerLookupsAsTheManager(*view, *registry, catalogue);
        jyr::views::ZoomCardView* zoom = views->zoomCardView.Get();
        registry->zoomCardManager->Init();
        // A tapped card reaches the zoomed view through this callback: the former selection is
        // dropped first, then the card is clicked, then the full popup's animator gets its
        // trigger.
        view->OnClickOnCard = [zoom](eng::SceneObject* card) {
            zoom->DeactivateSelect();
            zoom->Click(card);
            zoom->SetTriggerAnimatorFullPopup("Center");
        };
        // Each handler is removed before it is added, so that one press of an arrow calls it once.
        // Bound twice, a single press could move two cards on, and the test would find card 6
        // where it expects card 3.
        zoom->OnNext.Remove(view, &CollectionView::ZoomCardView_OnNext);
        zoom->OnNext.Add(view, &CollectionView::ZoomCardView_OnNext);
        zoom->OnPrevious.Remove(view, &CollectionView::ZoomCardView_OnPrevious);
        zoom->OnPrevious.Add(view, &CollectionView::ZoomCardView_OnPrevious);
        // An arrow is disabled at its end of the obtained cards: with 0, 2, 3, 6 and 9 obtained,
        // card 0 has no previous one and card 9 no next one.
        view->ClickZoomViewPrevNext = [this, zoom] {
            zoom->SetPreviousInteractable(!view->isFirstUnlocked());
            zoom->SetNextInteractable(!view->isLastUnlocked());
        };
        view->InitLocalisation(nullptr, LocString{"Collection", ""}, LocString{"Cards", ""}, LocString{"Combos", ""},
                               LocString{"Bonus", ""}, LocString{"Quizzes", ""}, LocString{"Videos", ""},
                               LocString{"Characteristics", ""}, LocString{"More information", ""},
                               LocString{"Bonus", ""}, LocString{"Reset filters", ""}, LocString{"No result", ""},
                               LocString{"No entry matches these filters.", ""});
        view->FillFilters = [](CollectionMode, const CollectionView::Dropdowns& dropdowns) {
            const char* labels[] = {"Area", "Profile", "Length of stay", "Category"};
            // The loop stops at the shorter of the two lists: a mode with fewer dropdowns uses
            // only the first labels, and a fifth dropdown would be left untouched instead of
            // reading past the labels.
            for (std::size_t i = 0; i < dropdowns.size() && i < 4; ++i) {
                dropdowns[i]->ClearOptions();
                dropdowns[i]->AddOptions(std::vector<std::string>{labels[i]});
                dropdowns[i]->RefreshShownValue();
            }
        };
        view->OpenCollectionPopup = [this] { view->Show(); };
        view->collectionButton->Object().SetActive(true);
    }

    // The fixture owns only the window and the catalogue. The raw pointers refer to objects of the
    // running game and are never deleted here.
    std::unique_ptr<ShippedGameWindow> window;
    jyr::managers::GlobalManager* registry = nullptr;
    jyr::managers::GlobalViewsManager* views = nullptr;
    CollectionView* view = nullptr;
    Catalogue catalogue;
};

TEST_P(CollectionWindowTest, ACardPageAComboPageAndTheZoomedCard) {
    // The kind of collection is chosen before the button opens the popup, so the first page shown
    // is the item cards.
    view->switchCollectionType(true, CollectionMode::Items);
    view->collectionButton->onClick.Invoke();
    window->Frames(60);
    const eng::PixelImage cards = window->Shot("CollectionCards");
    const desktop_test::PixelRect panel = window->PixelsOf("Canvas/UI/Collection/Popup");
    const desktop_test::PixelRect header = window->PixelsOf("Canvas/UI/Collection/Popup/Header");
    // The probes sit a few pixels inside the measured rectangles, since y grows downwards: bottom
    // - 20 is still on the panel. The last argument is the tolerance allowed around the palette
    // colour.
    EXPECT_TRUE(Near(PixelAt(cards, panel.left + 20, panel.bottom - 20), SAND, 12));
    EXPECT_TRUE(Near(PixelAt(cards, header.left + 60, (header.top + header.bottom) / 2), LAGOON, 12));
    // The second slot is locked: its dark panel shows around the padlock.
    eng::SceneObject* locked = view->itemCardsContentContainer->GetChild(1);
    // A locked slot is named "Locked" while an obtained one bears its card's id, so the name
    // proves which kind of slot is about to be measured.
    ASSERT_EQ(locked->Name(), "Locked");
    const desktop_test::PixelRect lockedRect = window->PixelsOf(*locked->FindChild("Locked"));
    EXPECT_TRUE(Near(PixelAt(cards, lockedRect.left + 12, lockedRect.top + 40), TRACK, 14));

    view->combosToggle->SetIsOn(true);
    window->Frames(60);
    const eng::PixelImage comboPage = window->Shot("CollectionCombos");
    eng::SceneObject* combo = view->combosContentContainer->GetChild(0);
    ASSERT_EQ(combo->Name(), catalogue.combos.at(0)->id);
    const desktop_test::PixelRect comboRect = window->PixelsOf(*combo);
    // The probe lies a quarter across and a third down the slot. For a slot from x = 100 to 300
    // that is x = 150, well inside the left half, where the dark panel's colour would show if no
    // card were drawn.
    const int quarter = comboRect.left + (comboRect.right - comboRect.left) / 4;
    const int third = comboRect.top + (comboRect.bottom - comboRect.top) / 3;
    EXPECT_FALSE(Near(PixelAt(comboPage, quarter, third), TRACK, 14)) << "the first card covers the slot's left half";

    // Going back to the cards rebuilds nothing the test relies on blindly: the slot is fetched
    // again after the frames have run, and its name is checked before it is tapped.
    view->cardsToggle->SetIsOn(true);
    window->Frames(60);
    eng::SceneObject* obtained = view->itemCardsContentContainer->GetChild(2);
    ASSERT_EQ(obtained->Name(), catalogue.items.at(2)->id);
    obtained->GetComponent<eng::Button>()->onClick.Invoke();
    window->Frames(60);
    const eng::PixelImage zoomed = window->Shot("CollectionZoomedCard");
    const desktop_test::PixelRect full = window->PixelsOf("Canvas/UI/Popups/FullCard_Popup/Card");
    EXPECT_TRUE(Near(PixelAt(zoomed, (full.left + full.right) / 2, full.bottom - 40), SAND, 20));

    // The zoomed view's next arrow goes on to the next obtained card, past the locked ones.
    jyr::views::ZoomCardView& zoom = *views->zoomCardView;
    EXPECT_EQ(zoom.currentID, catalogue.items.at(2)->id);
    // The press travels from the zoomed view's button through OnNext to the collection view, which
    // picks the next obtained card and opens it. The frames are needed because the card opens
    // after a delay, not within the press itself.
    zoom.nextButton->onClick.Invoke();
    window->Frames(60);
    EXPECT_EQ(zoom.currentID, catalogue.items.at(3)->id);
    zoom.nextButton->onClick.Invoke();
    window->Frames(60);
    EXPECT_EQ(zoom.currentID, catalogue.items.at(6)->id);
    (void)window->Shot("CollectionZoomedNext");
}

// Goes from the popup to the quiz tab, opens the answered quiz in its viewer, then moves to the
// videos, where a seen and an unseen video are compared.
TEST_P(CollectionWindowTest, AQuizPageWithItsViewerAndAVideoPage) {
    view->switchCollectionType(true, CollectionMode::Items);
    view->collectionButton->onClick.Invoke();
    view->qteToggle->SetIsOn(true);
    window->Frames(60);
    eng::SceneObject* answered = view->qtesContentContainer->GetChild(0);
    ASSERT_EQ(answered->Name(), catalogue.qtes.at(0)->id);
    answered->GetComponent<eng::Button>()->onClick.Invoke();
    window->Frames(60);
    const eng::PixelImage quiz = window->Shot("CollectionQuizViewer");
    const desktop_test::PixelRect question = window->PixelsOf("Canvas/UI/Collection/QTE_Viewer/Question");
    EXPECT_TRUE(Near(PixelAt(quiz, question.left + 20, question.bottom - 20), LAGOON, 14));

    // The viewer is closed before the tab changes, so that the picture of the videos is not taken
    // with a quiz still open.
    view->CloseQteView();
    view->videosToggle->SetIsOn(true);
    window->Frames(60);
    const eng::PixelImage videoPage = window->Shot("CollectionVideos");
    // A video never watched wears the Sun badge; the one watched has none.
    eng::SceneObject* unwatched = view->videosContentContainer->GetChild(1);
    // The badge must be active before its rectangle is worth probing; the colour is then read 10
    // pixels in from its left edge, at mid-height.
    ASSERT_TRUE(unwatched->FindChild("Pastille")->IsActiveSelf());
    const desktop_test::PixelRect badge = window->PixelsOf(*unwatched->FindChild("Pastille"));
    EXPECT_TRUE(Near(PixelAt(videoPage, badge.left + 10, (badge.top + badge.bottom) / 2), SUN, 20));
    EXPECT_FALSE(view->videosContentContainer->GetChild(0)->FindChild("Pastille")->IsActiveSelf());
}

// Each test runs once per layout, and LayoutName supplies the suffix that tells the two runs apart
// in the results.
INSTANTIATE_TEST_SUITE_P(Layouts, CollectionWindowTest,
                         ::testing::Values(desktop_test::StandardLayout(), desktop_test::WideLayout()),
                         desktop_test::LayoutName);

}  // namespace
