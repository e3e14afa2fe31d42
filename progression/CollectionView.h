#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "data/managers/SavedDataType.h"
#include "data/model/Card.h"
#include "data/model/Combo.h"
#include "data/model/Media.h"
#include "data/model/Qte.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "mission/records/QTELocalization.h"
#include "progression/CollectionManagerModes.h"

namespace eng {
class Animator;
class Button;
class Dropdown;
class SceneObject;
}  // namespace eng

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {
class LocalisationView;

// The collection screen.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class CollectionView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the collection view
    using Dropdowns = std::vector<eng::Ref<eng::Dropdown>>;

    // Delegates set by the collection manager.
    std::function<void()> OnClickOnClose;
    std::function<void()> OnClickZoomViewPrevNext;
    std::function<void()> OnPageTurned;
    std::function<void()> ClickZoomViewPrevNext;
    std::function<void()> OpenCollectionPopup;
    std::function<void(eng::SceneObject* card)> OnClickOnCard;
    std::function<void(CollectionMode mode)> OnModeToggle;
    std::function<void(CollectionMode mode)> DropDownValueChanged;
    std::function<std::shared_ptr<model::ItemCard>(const std::string& id, bool verbose)> GetItemCard;
    std::function<void(CollectionMode mode, const Dropdowns& dropdowns)> FillFilters;
    std::function<int(const std::string& id, managers::SavedDataType type)> GetElementSavedState;
    std::function<void(eng::Animator* cardAnimator)> SetInCollection;
    std::function<void(managers::Sounds id, bool loop)> PlayFX;
    std::function<LocString(const std::string& id)> GetCardLoc;
    std::function<LocString(const std::string& id)> GetVideoTitleLoc;
    // The bonus card's name, so that a locked bonus slot is named like an item slot.
    std::function<LocString(const std::string& id)> GetBonusCardLoc;
    std::function<void(const std::string& id)> OnClickOnVideo;
    std::function<managers::QTELocalization(const std::shared_ptr<model::Qte>& qte)> GetQteLoc;
    std::function<bool()> IsGameInGameMode;

    // The collection button of the top bar and the content containers of the modes.
    eng::Ref<eng::Button> collectionButton;
    eng::Ref<eng::SceneObject> currentContentContainer;
    eng::Ref<eng::SceneObject> itemCardsContentContainer;
    eng::Ref<eng::SceneObject> bonusCardsContentContainer;
    eng::Ref<eng::SceneObject> qtesContentContainer;
    eng::Ref<eng::SceneObject> combosContentContainer;
    eng::Ref<eng::SceneObject> videosContentContainer;

    // The filtered lists, written by the manager.
    std::vector<std::shared_ptr<model::Combo>> filteredCombos;
    std::vector<std::shared_ptr<model::ItemCard>> filteredItemCards;
    std::vector<std::shared_ptr<model::BonusCard>> filteredBonusCards;
    std::vector<std::shared_ptr<model::Qte>> filteredQtes;
    std::vector<std::shared_ptr<model::MediaVideo>> filteredVideos;

    // The dropdowns of the current mode, in filter order.
    Dropdowns listFilters;
    CollectionMode currentMode = CollectionMode::Items;
    int elementsPerPage = 12;
    int currentListCount = -1;

    virtual void InitLocalisation(LocalisationView* /*localisationView*/, const LocString& /*title*/,
                                  const LocString& /*toggleCards*/, const LocString& /*toggleCombos*/,
                                  const LocString& /*toggleBonus*/, const LocString& /*toggleQte*/,
                                  const LocString& /*toggleVideos*/, const LocString& /*frontHeader*/,
                                  const LocString& /*backHeader*/, const LocString& /*bonus*/,
                                  const LocString& /*resetFilters*/, const LocString& /*noResultTitle*/,
                                  const LocString& /*noResultText*/) {}
    virtual void SetVisibilityPopup(bool /*visible*/) {}
    virtual void Show() {}
    virtual void switchCollectionType(bool /*isOn*/, CollectionMode /*mode*/) {}
    // No unlocked entry before, respectively after, the one open in the zoomed view.
    virtual bool isFirstUnlocked() const { return true; }
    virtual bool isLastUnlocked() const { return true; }
    // Handlers of the zoomed card view's previous and next events; the ids are not used.
    virtual void ZoomCardView_OnPrevious(const std::string& /*oldId*/, const std::string& /*newId*/) {}
    virtual void ZoomCardView_OnNext(const std::string& /*oldId*/, const std::string& /*newId*/) {}

    // The deferred steps, started by the manager on the registry; each waits
    // for the next fixed step, then opens the zoomed entry after a page
    // change, allows page turns again, or sets "InCollection" on the card's
    // animator when it still exists.
    virtual eng::Routine WaitToOpenZoomedEntry() { co_return; }
    virtual eng::Routine WaitForPageLoaded() { co_return; }
    virtual eng::Routine WaitToSetInCollection(eng::Ref<eng::Animator> /*cardAnimator*/) { co_return; }
};

}  // namespace jyr::views
