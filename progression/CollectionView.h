#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "data/managers/SavedDataType.h"
#include "data/model/Card.h"
#include "data/model/Combo.h"
#include "data/model/List.h"
#include "data/model/Media.h"
#include "data/model/Qte.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "mission/records/QTELocalization.h"

namespace eng {
class Animator;
class Button;
class Dropdown;
class SceneObject;
class Text;
class Toggle;
}  // namespace eng

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {
class BonusCardFactory;
class ItemCardFactory;
class LocalisationView;

// The five kinds of entries the collection shows, one toggle each.
enum class CollectionMode { Items = 0, Combos = 1, QTE = 2, Videos = 3, Bonus = 4 };

// Every filter of every mode; each mode owns a run of consecutive values.
enum class Filter {
    Area = 0,
    Profile = 1,
    StayLenght = 2,
    ItemCategory = 3,
    QteCategory = 4,
    videoZone = 5,
    videoMission = 6,
    ComboCardA = 7
};

// The collection popup: the mode toggles, the filter dropdowns of the current
// mode with their reset button, one page of slots with its indicators and
// page buttons, the no-result panel, the quiz viewer and the top bar's
// collection button. It keeps the filtered lists and the paging; every
// lookup and every action goes through the hooks the collection manager sets.
class CollectionView : public eng::Component {
public:
    using Dropdowns = std::vector<eng::Ref<eng::Dropdown>>;

    CollectionView();
    ~CollectionView() override;

    // Hooks set by the manager; unset hooks are skipped.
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
    std::function<void(const std::string& id)> OnClickOnVideo;
    std::function<managers::QTELocalization(const std::shared_ptr<model::Qte>& qte)> GetQteLoc;
    std::function<bool()> IsGameInGameMode;
    // The bonus card's name for a locked bonus slot (the item lookup has no
    // bonus cards); without it the slot falls back on GetCardLoc.
    std::function<LocString(const std::string& id)> GetBonusCardLoc;

    // Bound widgets.
    eng::Ref<eng::Animator> collectionContainerAnimator;
    eng::Ref<eng::SceneObject> collectionOverlay;
    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::Button> nextButton;
    eng::Ref<eng::Button> previousButton;
    eng::Ref<eng::Button> collectionButton;
    eng::Ref<eng::Text> collectionTitle;
    eng::Ref<eng::SceneObject> currentContentContainer;
    eng::Ref<eng::SceneObject> itemCardsContainer;
    eng::Ref<eng::SceneObject> itemCardsContentContainer;
    eng::Ref<eng::SceneObject> bonusCardsContainer;
    eng::Ref<eng::SceneObject> bonusCardsContentContainer;
    eng::Ref<eng::SceneObject> qtesContainer;
    eng::Ref<eng::SceneObject> qtesContentContainer;
    eng::Ref<eng::SceneObject> combosContainer;
    eng::Ref<eng::SceneObject> combosContentContainer;
    eng::Ref<eng::SceneObject> videosContainer;
    eng::Ref<eng::SceneObject> videosContentContainer;
    eng::Ref<eng::Animator> qteViewer;
    eng::Ref<eng::Text> qteQuestion;
    eng::Ref<eng::SceneObject> qteAnswerContainer;
    eng::Ref<eng::SceneObject> qteOverlay;
    eng::Ref<eng::Button> qteCloseButton;
    eng::Ref<eng::SceneObject> filtersContainer;

    // The filter names of the modes Items, Combos, QTE and Videos (Bonus has none).
    std::array<std::vector<std::string>, 4> typeToFilters;

    eng::Ref<eng::Button> resetFiltersButton;
    eng::Ref<eng::SceneObject> noResult;

    // Written by the manager.
    std::vector<std::shared_ptr<model::Combo>> filteredCombos;
    std::vector<std::shared_ptr<model::ItemCard>> filteredItemCards;
    std::vector<std::shared_ptr<model::BonusCard>> filteredBonusCards;
    std::vector<std::shared_ptr<model::Qte>> filteredQtes;
    std::vector<std::shared_ptr<model::MediaVideo>> filteredVideos;

    // The current mode's dropdowns in filter order, and the one changed last.
    Dropdowns listFilters;
    eng::Ref<eng::Dropdown> currentFilter;

    eng::Ref<eng::Toggle> cardsToggle;
    eng::Ref<eng::Toggle> bonusCardsToggle;
    eng::Ref<eng::Toggle> qteToggle;
    eng::Ref<eng::Toggle> videosToggle;
    eng::Ref<eng::Toggle> combosToggle;

    // Template resource paths; empty when the resource is not a template.
    std::string collectionButtonItem;
    std::string collectionButtonBonus;
    std::string collectionButtonCombo;
    std::string collectionButtonQte;
    std::string collectionButtonVideo;
    std::string filterTemplate;
    std::string qteChoiceTemplate;

    eng::Ref<eng::SceneObject> pageIndicatorsContainer;
    std::vector<eng::Ref<eng::Toggle>> pageIndicators;

    int currentPage = 0;
    CollectionMode currentMode = CollectionMode::Items;
    int elementsPerPage = 12;
    // Index in the filtered list of the entry last opened in the zoomed view.
    int currentElementIndex = -1;

    std::unique_ptr<ItemCardFactory> itemCardFactory;
    std::unique_ptr<BonusCardFactory> bonusCardFactory;

    int currentListCount = -1;
    // The card objects of the unlocked slots of the current page, by card id.
    std::map<std::string, eng::Ref<eng::SceneObject>> idToGo;
    // Cleared by a page turn until the next fixed step.
    bool pageTurnAllowed = true;
    LocalisationView* localisationView = nullptr;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    virtual void InitLocalisation(LocalisationView* view, const LocString& title, const LocString& toggleCards,
                          const LocString& toggleCombos, const LocString& toggleBonus, const LocString& toggleQte,
                          const LocString& toggleVideos, const LocString& frontHeaderCaracteristics,
                          const LocString& backMoreInformation, const LocString& bonus, const LocString& resetFilters,
                          const LocString& noResultTitle, const LocString& noResultText);

    virtual void SetVisibilityPopup(bool visible);
    virtual void Show();
    virtual void switchCollectionType(bool isOn, CollectionMode mode);

    // No unlocked entry before (after) the one open in the zoomed view.
    virtual bool isFirstUnlocked() const;
    virtual bool isLastUnlocked() const;
    // Handlers of the zoomed view's arrows; the ids are not used.
    virtual void ZoomCardView_OnPrevious(const std::string& oldId, const std::string& newId);
    virtual void ZoomCardView_OnNext(const std::string& oldId, const std::string& newId);

    // The deferred steps the manager starts on the registry; each waits for
    // the next fixed step: the zoom of the entry reached across a page, the
    // release of page turning, and a card's "InCollection" trigger.
    virtual eng::Routine WaitToOpenZoomedEntry();
    virtual eng::Routine WaitForPageLoaded();
    virtual eng::Routine WaitToSetInCollection(eng::Ref<eng::Animator> cardAnimator);

    // Controls of the popup.
    void OnCloseButtonClicked();
    void HideCollection();
    void OnNextButtonClicked();
    void OnPreviousButtonClicked();
    void OnPageIndicatorChanged(int pageIndex, bool isOn);
    void ResetFilters();
    void OnFilterValueChanged();
    void CloseQteView();
    void ShowQTEView(const std::shared_ptr<model::Qte>& qte);
    void OnCardClicked(eng::SceneObject* card);

    void updatePage();
    void initPageIndicators();
    void generatePageContent();
    void OnCollectionPageTurnOver();
    void GenerateFilters(CollectionMode mode);
    int PageCount() const;
    bool isElementLocked(int index) const;

private:
    void InitFilters();
    void BindToggle(utils::SceneObjectHierarchy& hierarchy, const std::string& path, eng::Ref<eng::Toggle>& field,
                    CollectionMode mode);
    void ClickSound();
    void TurnTo(int page);
    void SetPageButtons(bool previous, bool next);
    void SetIndicator(int page, bool on);
    void MoveInZoom(int direction);
    void OpenShownCard(int childIndex);

    void FillSlot(eng::SceneObject& slot, int index);
    int setCardInCollection(eng::SceneObject& slot, eng::SceneObject* card, eng::SceneObject* container, int index,
                            int lockedValue, managers::SavedDataType kind, const std::string& id);
    void SetCardInCollectionCombo(eng::SceneObject& slot, const model::Combo& combo);
    void SetQtesInCollection(eng::SceneObject& slot, const std::shared_ptr<model::Qte>& qte);
    void SetVideosInCollection(eng::SceneObject& slot, const model::MediaVideo& video);
    // Puts a card object under a slot's container and starts its "InCollection" step.
    void PlaceCard(eng::SceneObject& card, eng::SceneObject* container);
    int SavedState(const std::string& id, managers::SavedDataType kind) const;
    std::string CurrentSlotTemplate() const;
};

}  // namespace jyr::views
