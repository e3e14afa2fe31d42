/*
 * Keeps two lists of tips, the full one read from the game data and a remaining one that Show
 * takes from, and hands the view one tip at a time. Once LaunchTips has run, the view's
 * OnTimeEnded calls it again, so each tip brings the next; PassTips cuts that loop and steps by
 * hand. InitData comes first, since launching, stopping and passing do nothing without the view.
 */
#include "core/managers/TipsManager.h"

#include "core/managers/GlobalViewsManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/views/LocalisationView.h"
#include "core/views/TipsView.h"
#include "data/managers/DataManager.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/object/WhileAlive.h"
#include "engine/runtime/Runtime.h"

namespace jyr::managers {

void TipsManager::InitData() {
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    tipsView = views ? views->tipsView.Get() : nullptr;
    if (views::TipsView* view = tipsView.Get()) {
        view->OnPassTips = eng::WhileAlive(*this, [this] { PassTips(); });
        view->OnCloseTips = eng::WhileAlive(*this, [this] { CloseTips(); });
        if (DataManager* data = dataManager()) view->timeForReadingAChar = data->GetDisplayTimePerCharacter();
    }
    loc_Tips_originals.clear();
    loc_Tips.clear();
    Localize();
}

void TipsManager::Localize() {
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    if (views::TipsView* view = tipsView.Get()) view->localisationView = views ? views->localisationView.Get() : nullptr;
    loc_Tips_originals = GetLoc_LoadingTips();
    // Leaving the remaining list empty makes the next LaunchTips or PassTips refill it, so texts
    // resolved earlier are not shown again.
    loc_Tips.clear();
}

std::vector<TipsManager::Tip> TipsManager::GetLoc_LoadingTips() {
    std::vector<Tip> tips;
    DataManager* data = dataManager();
    LocalisationManager* localisation = localisationManager();
    if (data == nullptr || localisation == nullptr) return tips;
    using LoadingTips = model::LocMarevoConsts::Loc_LoadingTips;
    const auto loadingTips = data->GetLoadingTips();
    if (!loadingTips) return tips;
    for (const auto& tip : *loadingTips) {
        if (!tip) continue;
        tips.emplace_back(localisation->GetUIMenuLoc_Value(tip->id, LoadingTips::Title),
                          localisation->GetUIMenuLoc_Value(tip->id, LoadingTips::Description));
    }
    return tips;
}

void TipsManager::LaunchTips() {
    views::TipsView* view = tipsView.Get();
    if (view == nullptr) return;
    // This method is its own handler and runs once per tip, so it is removed before being added to
    // keep a single subscription.
    view->OnTimeEnded.Remove(this, &TipsManager::LaunchTips);
    view->OnTimeEnded.Add(this, &TipsManager::LaunchTips);
    view->enableDebugForTrad = true;
    // With 3 tips the fourth call refills the list, and the tip that closed one cycle may open the
    // next.
    if (loc_Tips.empty()) loc_Tips = loc_Tips_originals;
    // NOTE: without tips in the game data the overlay shows no tip at all.
    if (loc_Tips.empty()) return;
    Show(static_cast<std::size_t>(eng::Runtime::Get().Random().Index(static_cast<int>(loc_Tips.size()))));
}

void TipsManager::StopTips() {
    views::TipsView* view = tipsView.Get();
    if (view == nullptr) return;
    view->OnTimeEnded.Remove(this, &TipsManager::LaunchTips);
    view->enableDebugForTrad = false;
}

void TipsManager::PassTips() {
    views::TipsView* view = tipsView.Get();
    if (view == nullptr) return;
    view->OnTimeEnded.Remove(this, &TipsManager::LaunchTips);
    // The first pass restarts from the full list, so stepping begins at its first tip whatever was
    // drawn before; later passes continue from there.
    if (!passTips) {
        passTips = true;
        loc_Tips = loc_Tips_originals;
    }
    if (loc_Tips.empty()) loc_Tips = loc_Tips_originals;
    if (loc_Tips.empty()) return;
    Show(0);
}

void TipsManager::CloseTips() {
    // Makes the next PassTips start over. The timed loop stays cut until LaunchTips subscribes
    // again.
    passTips = false;
    OnCloseTipsPass.Invoke();
}

void TipsManager::Show(std::size_t index) {
    if (index >= loc_Tips.size()) return;
    // Copied because the erase below would invalidate a reference into the list.
    const Tip tip = loc_Tips[index];
    loc_Tips.erase(loc_Tips.begin() + static_cast<std::ptrdiff_t>(index));
    if (views::TipsView* view = tipsView.Get()) view->ShowTip(tip.first, tip.second);
}

}  // namespace jyr::managers
