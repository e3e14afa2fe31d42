/*
 * Connects the achievement data to the popup's view and steers the popup while the game runs.
 * InitData takes the view and fills its hooks, so taps and lookups in the view come back to this
 * manager; InitAll then gives the view the sorted list and starts a first progress check. InitData
 * has to come first, because InitAll does nothing without a view. While the popup is open, panning
 * and zooming of the map are switched off.
 */
#include "progression/AchievementManager.h"

#include <algorithm>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SoundManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/model/LocMarevoConsts.h"
#include "data/model/Miscellaneous.h"
#include "engine/object/WhileAlive.h"
#include "progression/AchievementView.h"
#include "world/ZoomMapManager.h"

namespace jyr::managers {

namespace {
using Popup = model::LocMarevoConsts::Loc_PopupAchievement;
using AchievementLoc = model::LocMarevoConsts::Loc_Achievement;
using model::AchievementType;
}  // namespace

// Works in a fixed order: the view reference is stored first, since Localize reads it, and the
// popup is hidden last. When there is no view, the launch flag and the empty rewards list are
// still set but no hook is, and InitializeIfNeeded calls this again as long as the reference is
// empty.
void AchievementManager::InitData() {
    isLaunched = true;
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    achievementView = views != nullptr ? views->achievementView.Get() : nullptr;
    achievementRewards = model::NewList<std::shared_ptr<model::Reward>>();
    views::AchievementView* view = achievementView.Get();
    if (view == nullptr) return;
    view->GetDescLoc = [this](const std::string& id) { return GetDescLoc(id); };
    view->GetAllValue = [this](AchievementType type) { return GetAllValue(type); };
    // Without a profile this gives -1, the same value that GetSavedProgress returns in that case.
    view->GetElementSavedState = [this](const std::string& id, SavedDataType type) {
        PlayerProfilBackupManager* profile = playerProfilBackupManager();
        return profile != nullptr ? profile->GetCollectionItemSavedState(id, type) : -1;
    };
    view->ClaimReward = eng::WhileAlive(
        *this, [this](const AchievementPtr& achievement, ClaimOutcome outcome) { ClaimReward(achievement, outcome); });
    view->OnOpenAchievementPopup = eng::WhileAlive(*this, [this] { OpenAchievementPopup(); });
    view->OnClickOnClose = eng::WhileAlive(*this, [this] { CloseAchievementPopup(); });
    view->PlayFX = eng::WhileAlive(*this, [this](Sounds id, bool loop) {
        if (SoundManager* sound = soundManager()) sound->PlayFX(id, loop);
    });
    view->OnPageTurned = eng::WhileAlive(*this, [this] { TurnPage(); });
    Localize();
    view->SetVisibilityPopup(false);
}

// Needs the view, the global views and the localisation manager together; if one is missing, the
// texts stay as they are.
void AchievementManager::Localize() {
    views::AchievementView* view = achievementView.Get();
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    LocalisationManager* loc = localisationManager();
    if (view == nullptr || views == nullptr || loc == nullptr) return;
    view->InitLocalisation(views->localisationView.Get(), loc->GetUIGameLoc_Value(Popup::TITLE),
                           loc->GetUIGameLoc_Value(Popup::CLAIM), loc->GetUIGameLoc_Value(Popup::CLAIMED),
                           loc->GetUIGameLoc_Value(Popup::CONGRATULATIONS),
                           loc->GetUIGameLoc_Value(Popup::CERTIFICATE_POPUP_TITLE),
                           loc->GetUIGameLoc_Value(Popup::CERTIFICATE_POPUP_MAIN));
}

void AchievementManager::InitAll() {
    views::AchievementView* view = achievementView.Get();
    if (view == nullptr) return;
    std::shared_ptr<model::Miscellaneous> misc = dataManager() != nullptr ? dataManager()->GetMisc() : nullptr;
    model::List<AchievementPtr> list = misc && misc->achievements ? misc->achievements->achievementsList : nullptr;
    // With no data, an empty list takes its place, so the steps below need no null checks.
    if (!list) list = model::NewList<AchievementPtr>();
    // Sorted in place: the view and the data share the one list.
    std::erase(*list, nullptr);
    std::stable_sort(list->begin(), list->end(),
                     [](const AchievementPtr& a, const AchievementPtr& b) { return a->CompareTo(*b) < 0; });
    // The expert check counts through Achievements(), which reads this field, so the list must be
    // in place before the coroutine below starts.
    view->achievements = list;
    view->initPageIndicators();
    isInit = true;
    if (GlobalManager* registry = globalManager()) {
        (void)registry->StartCoroutine(
            CheckForAchievement({AchievementType::Expert, AchievementType::ExpertPlus, AchievementType::Buildings}));
    }
}

// The view comes before the list. If InitData finds no view, InitAll returns early and isInit
// stays false, so the next call tries both again.
void AchievementManager::InitializeIfNeeded() {
    if (!achievementView) InitData();
    if (!isInit) InitAll();
}

// Returns a copy of the vector, so adding or removing entries in it leaves the view's list alone,
// but the pointers still lead to the same achievements.
std::vector<AchievementManager::AchievementPtr> AchievementManager::Achievements() const {
    views::AchievementView* view = achievementView.Get();
    if (view == nullptr || !view->achievements) return {};
    return *view->achievements;
}

void AchievementManager::SetAchievementButtonActive(bool active) {
    if (views::AchievementView* view = achievementView.Get()) view->SetAchievementButtonVisible(active);
}

// The list is loaded before Show, which builds the page content. The locks on pan and zoom are
// released by CloseAchievementPopup, which the view's close handler reaches through
// OnClickOnClose; a new way to close the popup must call it too.
void AchievementManager::OpenAchievementPopup() {
    if (!isInit) InitAll();
    if (views::AchievementView* view = achievementView.Get()) view->Show();
    if (ZoomMapManager* zoom = zoomMapManager()) {
        zoom->CanPan(false);
        zoom->CanZoom(false);
    }
}

void AchievementManager::CloseAchievementPopup() {
    if (ZoomMapManager* zoom = zoomMapManager()) {
        zoom->CanPan(true);
        zoom->CanZoom(true);
    }
}

// Runs the view's wait on the global manager; when it ends, the view accepts page turns again.
void AchievementManager::TurnPage() {
    views::AchievementView* view = achievementView.Get();
    GlobalManager* registry = globalManager();
    if (view == nullptr || registry == nullptr) return;
    (void)registry->StartCoroutine(view->WaitForPageLoaded());
}

views::LocString AchievementManager::GetDescLoc(const std::string& id) const {
    LocalisationManager* loc = localisationManager();
    return loc != nullptr ? loc->GetMiscLoc_Value(id, AchievementLoc::Description) : views::LocString{};
}

views::LocString AchievementManager::GetTitleLoc(const std::string& id) const {
    LocalisationManager* loc = localisationManager();
    return loc != nullptr ? loc->GetMiscLoc_Value(id, AchievementLoc::Title) : views::LocString{};
}

}  // namespace jyr::managers
