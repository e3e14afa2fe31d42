/*
 * Boots the game for each collection test, fills the view's hooks with answers and recorders, and
 * supplies the helpers that open a mode and read what is shown. SetUp runs in a fixed order: the
 * boot gives the registry, through which the sample data and the profile are reached, and the view
 * must be found before its hooks are set. The hooks answer from the catalogue, so a test fills its
 * lists after SetUp and before Open. The helpers that read slots and cards walk the live scene at
 * each call, so their pointers are meant for the page shown at that moment.
 */
#include "tests/progression/collection_view/CollectionViewFixture.h"

#include "backend/BackendManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/model/Cards.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "tests/kit/SampleContent.h"

namespace collectionviewtest {

using jyr::model::LocMarevoConsts;

namespace {
// Takes up to count entries in list order, sharing the objects rather than cloning them. A null
// list gives an empty result, and a list that is too short gives all it has, so callers check the
// size.
template <class T>
std::vector<std::shared_ptr<T>> FirstOf(const jyr::model::List<std::shared_ptr<T>>& list, std::size_t count) {
    std::vector<std::shared_ptr<T>> taken;
    if (!list) return taken;
    for (const auto& entry : *list) {
        if (taken.size() == count) break;
        taken.push_back(entry);
    }
    return taken;
}
}  // namespace

void CollectionViewTest::SetUp() {
    registry = BootShippedGame();
    // A fatal failure in SetUp makes googletest skip the test body, so the tests can use registry
    // and view without null checks.
    ASSERT_NE(registry, nullptr);
    view = jyr::managers::GlobalViewsManager::Instance()->collectionView.Get();
    ASSERT_NE(view, nullptr);
    datatest::LoadSampleGameData(*registry->dataManager);
    profile().CreateProfilPlayer(nullptr, false);
    ASSERT_TRUE(profile().IsPlayerProfilBackupExist());
    registry->backendManager->SetGameInGameMode();

    AnswerLookupsAsTheManager(*view, *registry, catalogue);
    view->PlayFX = [this](jyr::managers::Sounds id, bool) {
        if (id == jyr::managers::Sounds::clic) ++clicks;
    };
    view->ClickZoomViewPrevNext = [this] { ++zoomArrowUpdates; };
    view->OnClickOnCard = [this](eng::SceneObject* card) { openedCards.push_back(card ? card->Name() : "<none>"); };
    view->OnClickOnVideo = [this](const std::string& id) { playedVideos.push_back(id); };
    view->DropDownValueChanged = [this](CollectionMode mode) { filterChanges.push_back(mode); };
    view->FillFilters = [](CollectionMode, const CollectionView::Dropdowns& dropdowns) {
        for (const eng::Ref<eng::Dropdown>& dropdown : dropdowns) {
            // Clearing first keeps a dropdown that is filled again at three options instead of
            // six. Option 0 is the label, the value that filters nothing.
            dropdown->ClearOptions();
            dropdown->AddOptions(std::vector<std::string>{"Label", "First", "Second"});
        }
    };
    // The hook has to call Show itself, or the popup would stay closed. The collection button and
    // Open both come through here, so each of them adds one to opens.
    view->OpenCollectionPopup = [this] {
        ++opens;
        view->Show();
    };
    view->OnClickOnClose = [this] { ++closes; };
}

void CollectionViewTest::Open(CollectionMode mode) {
    // Items is the mode the binding switched to; a toggle only switches to another one.
    if (mode == CollectionMode::Items || view->currentMode == mode) {
        // Opening Bonus twice in a row takes this path the second time, because its toggle is
        // already on.
        view->switchCollectionType(true, mode);
    } else {
        eng::Ref<eng::Toggle> toggle;
        switch (mode) {
            case CollectionMode::Bonus: toggle = view->bonusCardsToggle; break;
            case CollectionMode::Combos: toggle = view->combosToggle; break;
            case CollectionMode::QTE: toggle = view->qteToggle; break;
            case CollectionMode::Videos: toggle = view->videosToggle; break;
            case CollectionMode::Items: break;
        }
        ASSERT_TRUE(toggle);
        toggle->SetIsOn(true);
    }
    // The mode is switched before the popup is shown, and the frames run last so that callers can
    // check the slots at once.
    view->OpenCollectionPopup();
    Settle();
}

std::vector<ItemCardPtr> CollectionViewTest::SampleItems(std::size_t count) const {
    return FirstOf(registry->dataManager->GetItemCards(), count);
}
std::vector<BonusCardPtr> CollectionViewTest::SampleBonus(std::size_t count) const {
    return FirstOf(registry->dataManager->GetBonusCards(), count);
}
std::vector<ComboPtr> CollectionViewTest::SampleCombos(std::size_t count) const {
    return FirstOf(registry->dataManager->GetCards()->combos, count);
}
std::vector<QtePtr> CollectionViewTest::SampleQtes(std::size_t count) const {
    return FirstOf(registry->dataManager->GetAllQtes(), count);
}
std::vector<VideoPtr> CollectionViewTest::SampleVideos(std::size_t count) const {
    return FirstOf(registry->dataManager->GetAllVideos(), count);
}

// The indexes refer to items, which must be filled beforehand; at() throws on an index past its
// end.
void CollectionViewTest::ObtainItems(const std::vector<std::size_t>& indexes) {
    for (std::size_t index : indexes) profile().UpdateSavedItemCardObtain(items.at(index)->id);
}

std::vector<eng::SceneObject*> CollectionViewTest::Slots() const {
    std::vector<eng::SceneObject*> shown;
    // Before a mode has set its content container there is nothing to list, which counts as no
    // slots.
    if (!view->currentContentContainer) return shown;
    for (eng::SceneObject* slot : view->currentContentContainer->GetChildren()) {
        if (!slot->IsDestroyPending()) shown.push_back(slot);
    }
    return shown;
}

std::vector<std::string> CollectionViewTest::SlotNames() const {
    std::vector<std::string> names;
    for (eng::SceneObject* slot : Slots()) names.push_back(slot->Name());
    return names;
}

eng::Button* CollectionViewTest::SlotButton(eng::SceneObject& slot) { return slot.GetComponent<eng::Button>(); }

std::vector<eng::SceneObject*> CollectionViewTest::CardsIn(eng::SceneObject& slot, const std::string& container) {
    std::vector<eng::SceneObject*> cards;
    eng::SceneObject* holder = slot.FindChild(container);
    // A slot without this container gives an empty list, the same as a container that holds no
    // card.
    if (holder == nullptr) return cards;
    for (eng::SceneObject* card : holder->GetChildren()) {
        if (!card->IsDestroyPending()) cards.push_back(card);
    }
    return cards;
}

// Returns the index of the first lit indicator, or -1 when none is lit or no indicator exists.
int CollectionViewTest::IndicatorOn() const {
    for (std::size_t i = 0; i < view->pageIndicators.size(); ++i) {
        if (view->pageIndicators[i]->IsOn()) return static_cast<int>(i);
    }
    return -1;
}

// Looks for the text as a part of a line, among error entries only, so a caller can pass just the
// telling words.
bool CollectionViewTest::Logged(const std::string& text) {
    for (const std::string& line : kit.Log().Texts(jyr::utils::LogCategory::ERROR)) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

// The expected name comes straight from the localisation manager, not from the view, so it does
// not depend on what the slot displays.
std::string CollectionViewTest::ItemName(const std::string& id) const {
    return registry->localisationManager->GetCardsLoc_Value(id, LocMarevoConsts::Loc_Item_Card::Name).content;
}

std::string CollectionViewTest::BonusName(const std::string& id) const {
    return registry->localisationManager->GetCardsLoc_Value(id, LocMarevoConsts::Loc_Bonus_Card::Name).content;
}

}  // namespace collectionviewtest
