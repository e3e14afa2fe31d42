#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "progression/CollectionView.h"
#include "tests/progression/collection_view/CollectionHooks.h"
#include "tests/kit/MarevoFixture.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace collectionviewtest {

using jyr::views::CollectionMode;
using jyr::views::CollectionView;
using ItemCardPtr = std::shared_ptr<jyr::model::ItemCard>;
using BonusCardPtr = std::shared_ptr<jyr::model::BonusCard>;
using ComboPtr = std::shared_ptr<jyr::model::Combo>;
using QtePtr = std::shared_ptr<jyr::model::Qte>;
using VideoPtr = std::shared_ptr<jyr::model::MediaVideo>;

// The shipped game booted with its views bound, the sample game data and a
// fresh player profile in game mode. The collection view is the real one; its
// hooks are answered as the collection manager answers them, by the real
// profile, card, localisation and results managers, from catalogue lists
// that each test chooses (`items`, `bonus`, ...). What the view reports is
// recorded.
class CollectionViewTest : public testing_support::MarevoFixture {
protected:
    void SetUp() override;

    // Switches to the mode through its toggle and shows the popup.
    void Open(CollectionMode mode);
    // Game time long enough for the popup to be fully shown and the
    // deferred steps to run.
    void Settle() { kit.Frames(30); }

    jyr::managers::PlayerProfilBackupManager& profile() { return *registry->playerProfilBackupManager; }
    std::vector<ItemCardPtr> SampleItems(std::size_t count) const;
    std::vector<BonusCardPtr> SampleBonus(std::size_t count) const;
    std::vector<ComboPtr> SampleCombos(std::size_t count) const;
    std::vector<QtePtr> SampleQtes(std::size_t count) const;
    std::vector<VideoPtr> SampleVideos(std::size_t count) const;
    void ObtainItems(const std::vector<std::size_t>& indexes);

    // The slots of the shown page (not those being destroyed).
    std::vector<eng::SceneObject*> Slots() const;
    std::vector<std::string> SlotNames() const;
    static eng::Button* SlotButton(eng::SceneObject& slot);
    // The card objects placed in a slot's container.
    static std::vector<eng::SceneObject*> CardsIn(eng::SceneObject& slot, const std::string& container);
    int IndicatorOn() const;
    bool Logged(const std::string& text);
    std::string ItemName(const std::string& id) const;
    std::string BonusName(const std::string& id) const;

    jyr::managers::GlobalManager* registry = nullptr;
    CollectionView* view = nullptr;

    // The catalogue the hooks hand out.
    Catalogue catalogue;
    std::vector<ItemCardPtr>& items = catalogue.items;
    std::vector<BonusCardPtr>& bonus = catalogue.bonus;
    std::vector<ComboPtr>& combos = catalogue.combos;
    std::vector<QtePtr>& qtes = catalogue.qtes;
    std::vector<VideoPtr>& videos = catalogue.videos;

    // What the view reported.
    std::vector<std::string> openedCards;
    std::vector<std::string> playedVideos;
    std::vector<CollectionMode> filterChanges;
    int clicks = 0;
    int closes = 0;
    int opens = 0;
    int zoomArrowUpdates = 0;
};

}  // namespace collectionviewtest
