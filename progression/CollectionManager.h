#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/managers/BaseManager.h"
#include "data/model/Card.h"
#include "data/model/Characteristics.h"
#include "data/model/Combo.h"
#include "data/model/List.h"
#include "data/model/Location.h"
#include "data/model/Media.h"
#include "data/model/Qte.h"
#include "data/views/LocString.h"
#include "engine/object/Ref.h"
#include "mission/records/QTELocalization.h"

namespace eng {
class Animator;
class Dropdown;
class SceneObject;
}  // namespace eng

namespace jyr::views {
// Defined with the collection view; the rules need only its name.
enum class CollectionMode;
class CollectionView;
class LocalisationView;
class VideoPlayerView;
class ZoomCardView;
}  // namespace jyr::views

namespace jyr::managers {

// The player's book of everything the game data hold: item cards, bonus
// cards, combos, quizzes and videos, in five modes with their filters. It
// builds the catalogue once, at the first opening, answers the collection
// popup through the view's delegates, filters, opens cards in the zoomed card
// view and plays videos. Playing a video is its only write to the profile.
class CollectionManager : public BaseManager {
public:
    using Dropdowns = std::vector<eng::Ref<eng::Dropdown>>;
    using ItemCardPtr = std::shared_ptr<model::ItemCard>;
    using BonusCardPtr = std::shared_ptr<model::BonusCard>;

    // The first filter of each mode; a dropdown's position is its filter minus that.
    static constexpr int itemCardFilterOffset = 0;
    static constexpr int comboFilterOffset = 7;
    static constexpr int qteFilterOffset = 4;
    static constexpr int videoFilterOffset = 5;

    eng::Ref<views::CollectionView> collectionView;
    eng::Ref<views::ZoomCardView> zoomCardView;
    eng::Ref<views::VideoPlayerView> videoPlayerView;

    // The catalogue, built at the first opening and kept for the run.
    model::List<std::shared_ptr<model::Combo>> combos;
    model::List<ItemCardPtr> itemCards;
    model::List<BonusCardPtr> bonusCards;
    model::List<std::shared_ptr<model::Qte>> qtes;
    model::List<std::shared_ptr<model::MediaVideo>> videos;
    std::vector<std::string> cardsInCombo;

    // The option sources of the filters: the game data's own lists.
    model::List<std::shared_ptr<model::Profil>> allProfiles;
    model::List<std::shared_ptr<model::Location>> allLocations;
    model::List<std::string> allMissionsID;
    model::List<std::shared_ptr<model::LengthOfStay>> allLenghtOfStays;
    model::List<std::shared_ptr<model::Category>> allItemCardsCategories;
    model::List<std::shared_ptr<model::QteCategory>> allQteCategories;
    // The item card id behind each option of the combo filter, in option order.
    std::vector<std::string> comboCardAListIds;

    eng::Ref<views::LocalisationView> localisationView;
    views::LocString loc_area_filter;
    views::LocString loc_profile_filter;
    views::LocString loc_category_filter;
    views::LocString loc_staylength_filter;
    views::LocString loc_video_zone;
    views::LocString loc_video_mission;
    views::LocString loc_combo_card_all;

    bool isInit = false;

    // At every launch of the game: takes the views and sets their hooks, then hides the popup.
    virtual void InitData();
    void Localize();
    // Builds the catalogue lists the first time and hands the view its copies.
    void InitAll();

    void OpenCollectionPopup();
    virtual void SetCollectionButtonActive(bool active);
    void OnModeToggle(views::CollectionMode mode);
    void fillFiltersData(views::CollectionMode mode, const Dropdowns& dropdowns);
    void OnDropDownValueChanged(views::CollectionMode mode);
    void OnClickOnCard(eng::SceneObject* card);
    void SetPrevNextZoomView();
    void OnZoomViewPrevNext();
    void TurnPage();
    void SetInCollection(eng::Animator* cardAnimator);
    void OnCloseView();

    views::LocString GetCardLoc(const std::string& id) const;
    views::LocString GetBonusCardLoc(const std::string& id) const;
    views::LocString GetVideoTitleLoc(const std::string& id) const;
    void PlayVideo(const std::string& id);
    QTELocalization GetQteLoc(const std::shared_ptr<model::Qte>& qte);

private:
    // Partition sorts by localised name; a card named like the pivot goes after it.
    std::vector<ItemCardPtr> SortAlphabeticallyByLocName(const std::vector<ItemCardPtr>& cards) const;
    std::vector<BonusCardPtr> SortAlphabeticallyByLocName(const std::vector<BonusCardPtr>& cards) const;

    void applyItemCardFilter();
    void applyComboFilter();
    void applyQteFilter();
    void applyVideoFilter();

    void SetZoomMapMoves(bool allowed);
};

}  // namespace jyr::managers
