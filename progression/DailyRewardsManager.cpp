/*
 * Runs the cycle of daily rewards: it loads the rewards of each day, chooses the day to offer,
 * then records and pays a claim. InitData has to come first, since it fills rewards and
 * rewardsState and ties the view's claim button to LaunchRewards. UpdateDailyRewards then compares
 * the time of the last claim with two midnights and sets currentDayNumber, which LaunchRewards
 * reads when the player claims. Days are counted from 0 here and in the profile, but
 * GetCurrentDayNumber reports them from 1.
 */
#include "progression/DailyRewardsManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "backend/BackendManager.h"
#include "core/log/JLog.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/model/LocMarevoConsts.h"
#include "mission/BusinessHourManager.h"
#include "mission/DeckPhaseTexts.h"
#include "mission/RewardsPhaseManager.h"
#include "progression/DailyRewardsView.h"
#include "progression/TutorialManager.h"

namespace jyr::managers {

using utils::JLog;
using Texts = model::LocMarevoConsts::Loc_DailyRewards;

void DailyRewardsManager::InitData() {
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    dailyRewardsView = views != nullptr ? views->dailyRewardsView.Get() : nullptr;
    if (views::DailyRewardsView* view = dailyRewardsView.Get()) {
        // Removing first keeps a single subscription when InitData runs again; with two, one click
        // would launch the rewards twice.
        view->OnClickOnClaim.Remove(this, &DailyRewardsManager::LaunchRewards);
        view->OnClickOnClaim.Add(this, &DailyRewardsManager::LaunchRewards);
    }
    // Must precede the loop below, because GetContentOfDay builds its lines from the loc_ texts
    // set here.
    Localize();
    currentDayNumber = 0;
    popupOffered = false;
    rewards.clear();
    rewardsState.clear();
    DataManager* data = dataManager();
    if (data != nullptr) rewards = data->GetRewardsDay();
    // Contents are built only for a full set, one list for each day of the view; otherwise
    // rewardsState stays empty.
    if (rewards.size() != static_cast<std::size_t>(views::DailyRewardsView::NUMBER_OF_DAY)) {
        JLog::Error(*this, "THe number of list rewards and the number of daily rewards are not equal");
        return;
    }
    for (std::size_t day = 0; day < rewards.size(); ++day) {
        rewardsState.push_back(GetContentOfDay(rewards[day], static_cast<int>(day)));
    }
}

void DailyRewardsManager::Localize() {
    const LocalisationManager* loc = localisationManager();
    // The loc_ texts then keep their former values. They are also set when there is no view, as
    // GetContentOfDay needs them regardless.
    if (loc == nullptr) return;
    loc_day = loc->GetUIGameLoc_Value(Texts::DAY);
    loc_bonusCard = loc->GetUIGameLoc_Value(Texts::BONUS_CARD);
    loc_energy = loc->GetUIGameLoc_Value(Texts::ENERGY);
    loc_gift = loc->GetUIGameLoc_Value(Texts::GIFT);
    views::DailyRewardsView* view = dailyRewardsView.Get();
    if (view == nullptr) return;
    views::LocString claim = loc->GetUIGameLoc_Value(Texts::CLAIM);
    // Only the content is put in capitals; the id still names the original text.
    claim.content = UpperCaseText(claim.content);
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    view->InitLocalisation(views != nullptr ? views->localisationView.Get() : nullptr,
                           loc->GetUIGameLoc_Value(Texts::TITLE), loc->GetUIGameLoc_Value(Texts::SUBTITLE), claim,
                           loc->GetUIGameLoc_Value(Texts::CLAIMED));
}

void DailyRewardsManager::UpdateDailyRewards() {
    BackendManager* backend = backendManager();
    TutorialManager* tutorial = tutorialManager();
    if (backend == nullptr || !backend->IsGameInGameMode()) return;
    if (tutorial == nullptr || !tutorial->IsTutorialMapDone()) return;
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    BusinessHourManager* clock = businessHourManager();
    if (clock == nullptr) return;

    // Without a profile the last claim reads as 0, long before yesterday, so the first day is
    // offered.
    const std::int32_t last = profile != nullptr ? profile->GetSavedDailyReward_TimeLastUpdateInSeconds() : 0;
    const std::int32_t today = clock->GetTodayAtMidnightInSeconds();
    const std::int32_t yesterday = clock->GetYesterdayAtMidnightInSeconds();
    // NOTE: a claim stamped exactly at midnight belongs to the day that starts
    // then, so the bounds are inclusive at each midnight.
    if (last >= today) return;
    // With yesterday at 86400 and today at 172800, a claim at 100000 moves on to the next day, one
    // at 50000 starts again at day 0, and one at 172800 has already returned above.
    const int index = last >= yesterday ? GetNewDayNumber() : 0;

    currentDayNumber = index;
    popupOffered = true;
    if (views::DailyRewardsView* view = dailyRewardsView.Get()) view->ShowPopup(index, rewardsState);
}

int DailyRewardsManager::GetNewDayNumber() {
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    const std::int64_t last = profile != nullptr ? profile->GetSavedDailyReward_DayNumber() : 0;
    // The saved number is the index of the day last claimed, so 0 leads to 1, as does a missing
    // profile. With seven days, 5 would lead to 6 and 6 back to 0. The sum is done in 64 bits so
    // that the largest saved value cannot overflow.
    const std::int64_t next = last <= 0 ? 1 : last + 1;
    return next >= views::DailyRewardsView::NUMBER_OF_DAY ? 0 : static_cast<int>(next);
}

void DailyRewardsManager::LaunchRewards() {
    if (views::DailyRewardsView* view = dailyRewardsView.Get()) view->SetVisibilyPopup(false);
    // The popup is already hidden by now, so a day without rewards closes it but saves and pays
    // nothing.
    if (currentDayNumber < 0 || static_cast<std::size_t>(currentDayNumber) >= rewards.size()) {
        JLog::Error(*this, "The dayNumber (" + std::to_string(currentDayNumber) +
                               ") is superieur to the number of rewards !!!");
        return;
    }
    if (PlayerProfilBackupManager* profile = playerProfilBackupManager()) {
        profile->UpdateSavedDailyReward_DayNumber(currentDayNumber);
        if (BusinessHourManager* clock = businessHourManager()) {
            // This stamp is not before today's midnight, so UpdateDailyRewards returns early until
            // the next midnight.
            profile->UpdateSavedDailyReward_TimeLastUpdateInSeconds(clock->GetCurrentDateInSeconds());
        }
    }
    if (RewardsPhaseManager* pay = rewardsPhaseManager()) {
        pay->LaunchPhase_Special(rewards[static_cast<std::size_t>(currentDayNumber)]);
    }
}

int DailyRewardsManager::GetCurrentDayNumber() {
    // popupOffered stays set after the claim, so the number remains that of the day offered until
    // InitData resets it.
    return popupOffered ? currentDayNumber + 1 : GetDayNumberFromProfile();
}

int DailyRewardsManager::GetDayNumberFromProfile() {
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    BusinessHourManager* clock = businessHourManager();
    if (profile == nullptr || clock == nullptr) return 1;
    // A claim from before yesterday breaks the run, so the count is back at day 1. Otherwise a
    // saved index of 3 gives 4, the same day counted from 1.
    if (profile->GetSavedDailyReward_TimeLastUpdateInSeconds() < clock->GetYesterdayAtMidnightInSeconds()) return 1;
    const std::int64_t next = std::int64_t{profile->GetSavedDailyReward_DayNumber()} + 1;
    return static_cast<int>(std::min<std::int64_t>(next, std::numeric_limits<int>::max()));
}

}  // namespace jyr::managers
