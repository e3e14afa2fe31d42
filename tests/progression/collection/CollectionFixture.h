#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "engine/runtime/Routine.h"
#include "progression/CollectionManager.h"
#include "progression/CollectionView.h"
#include "tests/backend/manager/BackendFixture.h"

namespace eng {
class Dropdown;
}

namespace collectiontest {

using jyr::views::CollectionMode;

// The collection view's face as the manager drives it, recording what it is
// asked. Switching modes does what the popup does around the manager: the
// mode's hook, then fresh dropdowns (one per filter of the mode) filled
// through the filter hook. The deferred steps note the frame count at which
// they ran.
class RecordingCollectionView : public jyr::views::CollectionView {
public:
    std::vector<std::string> calls;
    std::vector<std::string> localisation;
    bool firstUnlocked = true;
    bool lastUnlocked = true;
    std::vector<int> pageLoadedAt;
    std::vector<int> zoomedEntryOpenedAt;
    std::vector<int> inCollectionSetAt;

    void InitLocalisation(jyr::views::LocalisationView* localisationView, const jyr::views::LocString& title,
                          const jyr::views::LocString& toggleCards, const jyr::views::LocString& toggleCombos,
                          const jyr::views::LocString& toggleBonus, const jyr::views::LocString& toggleQte,
                          const jyr::views::LocString& toggleVideos, const jyr::views::LocString& frontHeader,
                          const jyr::views::LocString& backHeader, const jyr::views::LocString& bonus,
                          const jyr::views::LocString& resetFilters, const jyr::views::LocString& noResultTitle,
                          const jyr::views::LocString& noResultText) override;
    void SetVisibilityPopup(bool visible) override;
    void Show() override;
    void switchCollectionType(bool isOn, CollectionMode mode) override;
    bool isFirstUnlocked() const override { return firstUnlocked; }
    bool isLastUnlocked() const override { return lastUnlocked; }
    void ZoomCardView_OnPrevious(const std::string& oldId, const std::string& newId) override;
    void ZoomCardView_OnNext(const std::string& oldId, const std::string& newId) override;
    eng::Routine WaitToOpenZoomedEntry() override;
    eng::Routine WaitForPageLoaded() override;
    eng::Routine WaitToSetInCollection(eng::Ref<eng::Animator> cardAnimator) override;

    // A dropdown as the filter template makes it: a caption, and a list template with its "Item" row.
    static eng::Dropdown& MakeDropdown(eng::SceneObject& parent, const std::string& name);
    // The option texts of the dropdown at that position.
    std::vector<std::string> Options(std::size_t position) const;
    // Chooses an option as the player does; the popup then asks the manager to filter.
    void Choose(std::size_t position, int option);
    void PutFiltersOnLabels();

private:
    std::vector<eng::Ref<eng::SceneObject>> dropdownObjects;
};

// The shipped scenes booted against the local game service on loopback, a
// signed-in player with a fresh profile, the sample content and missions, and
// the collection manager launched on a recording collection view.
class CollectionTest : public backendtest::BackendFixture {
protected:
    void SetUp() override;

    // InitData again, on the data as the test changed it.
    void Launch();
    // The ids of a filtered list, in order.
    template <class T>
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<T>>& list) {
        std::vector<std::string> ids;
        for (const auto& entry : list) ids.push_back(entry ? entry->id : "<null>");
        return ids;
    }
    // An item card added to the catalogue and its name to the card texts.
    std::shared_ptr<jyr::model::ItemCard> AddItemCard(const std::string& id, const std::string& name,
                                                      const std::string& locationId = "Location_OldTown");
    int Uploads() const { return ServiceLines("POST setGameData"); }
    int TrackingUploads() const { return ServiceLines("POST setData"); }
    int FrameCount() const;

    jyr::managers::GlobalManager* registry = nullptr;
    jyr::managers::CollectionManager* collection = nullptr;
    jyr::managers::PlayerProfilBackupManager* profile = nullptr;
    RecordingCollectionView* view = nullptr;
};

}  // namespace collectiontest
