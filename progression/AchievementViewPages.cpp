/*
 * Shows the achievements one page at a time, destroying the rows and building new ones at each
 * turn. The arrow buttons and the page toggles both lead to TurnTo, which moves currentPage,
 * brings the toggles in line and ends in OnCollectionPageTurnOver for the arrows, the rows and the
 * listener. pageTurnAllowed is the gate they share: TurnTo clears it and does not set it again
 * itself, so further taps are ignored until it is true once more.
 */
#include <algorithm>

#include "core/utils/UIConsts.h"
#include "core/views/LocalisedText.h"
#include "core/views/PageIndicatorBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "progression/AchievementView.h"

namespace jyr::views {

using model::AchievementType;

namespace {
// An unset container is accepted, so callers can pass the result of Get() straight in.
void DestroyChildren(eng::SceneObject* parent) {
    if (parent == nullptr) return;
    for (eng::SceneObject* child : parent->GetChildren()) eng::Destroy(*child);
}

// The word of the badge trigger, and whether "Perfect" follows it for a
// target of all that the kind counts.
struct TriggerWord {
    // Goes after "Type_" in the trigger name.
    const char* word;
    bool perfectForAll;
};
// The three score kinds share the word of a won mission, so their badges all get "Type_Mission".
TriggerWord WordOf(AchievementType type) {
    switch (type) {
        case AchievementType::ScoreTurn:
        case AchievementType::ScoreMission:
        case AchievementType::ScoreTotal:
        case AchievementType::MissionWon: return {"Mission", false};
        case AchievementType::MissionPerfect: return {"MissionPerfect", false};
        case AchievementType::Qtes: return {"QTE", true};
        case AchievementType::Buildings: return {"Building", true};
        case AchievementType::CollectionBonus: return {"BonusCard", true};
        case AchievementType::CollectionItem: return {"Attraction", true};
        case AchievementType::DailyReward: return {"RewardPerfect", false};
        case AchievementType::Videos: return {"Video", true};
        case AchievementType::Expert: return {"Expert", false};
        case AchievementType::ExpertPlus: return {"ExpertPerfect", false};
    }
    return {"", false};
}
}  // namespace

// A target of -1 stands for all: Videos with -1 gives "Type_VideoPerfect" and with 10
// "Type_Video", while Expert stays "Type_Expert" for either.
std::string AchievementView::GetTrigger(const model::Achievement& achievement) {
    const TriggerWord word = WordOf(achievement.type);
    std::string trigger = std::string("Type_") + word.word;
    if (word.perfectForAll && achievement.valueToReach == -1) trigger += "Perfect";
    return trigger;
}

// Rounds up, so a part-filled last page counts: 13 entries at 6 a page give 18 / 6 = 3, 12 give 17
// / 6 = 2, and an empty list gives 0. elementsPerPage must be above zero.
int AchievementView::PageCount() const {
    const int count = achievements ? static_cast<int>(achievements->size()) : 0;
    return (count + elementsPerPage - 1) / elementsPerPage;
}

void AchievementView::generatePageContent() {
    // Comes before the test of the list, so that a missing list leaves an empty page and not the
    // old rows.
    DestroyChildren(rowsContainer.Get());
    if (!achievements) return;
    const int count = static_cast<int>(achievements->size());
    // Cuts the last page short: with 14 entries at 6 a page, page 2 runs from 12 to min(14, 18),
    // which is two rows.
    const int end = std::min(count, (currentPage + 1) * elementsPerPage);
    for (int i = currentPage * elementsPerPage; i < end; ++i) {
        const AchievementPtr& achievement = (*achievements)[static_cast<std::size_t>(i)];
        // Buildings keep their place in the paging but get no row.
        if (!achievement || achievement->type == AchievementType::Buildings) continue;
        BuildRow(achievement);
    }
}

// Draws one of three states from the saved value: -1 is claimed, a value below the target is in
// progress, and a value that has reached the target can be claimed.
void AchievementView::BuildRow(const AchievementPtr& achievement) {
    eng::SceneObject* row = eng::Instantiate(utils::UIConsts::ACHIEVEMENTS_TEMPLATE, rowsContainer.Get());
    if (row == nullptr) return;
    row->SetName(achievement->id);
    eng::Animator* badge = row->FindChild<eng::Animator>("Badge");
    if (badge != nullptr) badge->SetTrigger(GetTrigger(*achievement));
    if (GetDescLoc) SetLocalisedText(localisationView, row->FindChild<eng::Text>("Title"), GetDescLoc(achievement->id));

    const int saved =
        GetElementSavedState ? GetElementSavedState(achievement->id, managers::SavedDataType::Achievement) : -1;
    // A target of -1 is replaced by the full count of the kind. If that count is 40 and 12 are
    // saved, the row reads "12 / 40".
    const int target =
        achievement->valueToReach == -1 && GetAllValue ? GetAllValue(achievement->type) : achievement->valueToReach;
    if (eng::Text* percentage = row->FindChild<eng::Text>("Numbers/Percentage")) {
        const bool hidden = saved == -1 || saved == target;
        percentage->Object().SetActive(!hidden);
        if (!hidden) percentage->text = std::to_string(saved) + " / " + std::to_string(target);
    }
    // Both captions are set before the early return below, so rows in progress carry them too.
    if (eng::SceneObject* claim = row->FindChild("Claim")) {
        SetLocalisedText(localisationView, claim->GetComponentInChildren<eng::Text>(true), loc_claim);
    }
    if (eng::SceneObject* claimed = row->FindChild("Claimed")) {
        SetLocalisedText(localisationView, claimed->GetComponentInChildren<eng::Text>(true), loc_claimed);
    }

    // A row in progress ends here, without the "Done" trigger and without a click handler.
    if (saved != -1 && saved < target) return;
    if (badge != nullptr) badge->SetTrigger("Done");
    eng::Button* button = row->GetComponent<eng::Button>();
    if (button == nullptr) return;
    if (saved == -1) {
        button->SetInteractable(false);
        if (eng::Animator* animator = row->GetComponent<eng::Animator>()) animator->SetBool("Claimed", true);
    } else {
        button->SetInteractable(true);
    }
    // The handler keeps its own achievement pointer and a Ref to the button, so it does not depend
    // on this method's locals. It is added to claimed rows too, where the button is not
    // interactable.
    eng::Ref<eng::Button> tapped = button;
    button->onClick.Add(eng::HandlerKey::Explicit(this), *this,
                        [this, achievement, tapped] { ClaimAction(achievement, tapped); });
}

void AchievementView::initPageIndicators() {
    pageIndicators = RebuildPageIndicators(*this, pageIndicatorsContainer.Get(), PageCount(), nullptr,
                                           [this](int page, bool isOn) { OnPageIndicatorChanged(page, isOn); });
    const bool any = achievements && !achievements->empty();
    // The callback is already in place when the first toggle goes on. With currentPage at 0 that
    // notification changes nothing.
    if (any && !pageIndicators.empty()) {
        if (eng::Toggle* first = pageIndicators.front().Get()) first->SetIsOn(true);
    }
    if (eng::SceneObject* container = pageIndicatorsContainer.Get()) container->SetActive(any);
    if (eng::Button* button = previousButton.Get()) button->SetInteractable(false);
    if (eng::Button* button = nextButton.Get()) {
        // More than one full page is needed: 6 entries at 6 a page leave the button off, 7 turn it
        // on.
        button->SetInteractable(achievements && static_cast<int>(achievements->size()) > elementsPerPage);
    }
}

void AchievementView::SetPageButtons(bool previous, bool next) {
    if (eng::Button* button = previousButton.Get()) button->SetInteractable(previous);
    if (eng::Button* button = nextButton.Get()) button->SetInteractable(next);
}

// Callers check the gate and the range first. Going from page 2 to 3, currentPage is already 3
// when toggle 2 goes off and toggle 3 goes on, and the rows follow last.
void AchievementView::TurnTo(int page) {
    pageTurnAllowed = false;
    const auto indicator = [this](int index) -> eng::Toggle* {
        // A page without a toggle is skipped, so the turn still works with fewer toggles than
        // pages.
        if (index < 0 || index >= static_cast<int>(pageIndicators.size())) return nullptr;
        return pageIndicators[static_cast<std::size_t>(index)].Get();
    };
    // The indicators' notifications meet a cleared pageTurnAllowed and do nothing.
    const int left = currentPage;
    currentPage = page;
    if (eng::Toggle* toggle = indicator(left)) toggle->SetIsOn(false);
    // Both arrows are off only during the turn; OnCollectionPageTurnOver sets their final state.
    SetPageButtons(false, false);
    if (eng::Toggle* toggle = indicator(page)) toggle->SetIsOn(true);
    OnCollectionPageTurnOver();
}

void AchievementView::OnNextButtonClicked() {
    // With 3 pages the last index is 2, and 2 + 1 >= 3 stops the turn. An empty list stops here as
    // well.
    if (!pageTurnAllowed || currentPage + 1 >= PageCount()) return;
    TurnTo(currentPage + 1);
}

void AchievementView::OnPreviousButtonClicked() {
    if (!pageTurnAllowed || currentPage <= 0) return;
    TurnTo(currentPage - 1);
}

// Only another page's toggle going on turns the page; another page's toggle going off is ignored.
void AchievementView::OnPageIndicatorChanged(int pageIndex, bool isOn) {
    if (!pageTurnAllowed) return;
    if (pageIndex != currentPage) {
        if (isOn) TurnTo(pageIndex);
        return;
    }
    // A page's own indicator cannot be switched off.
    if (!isOn && pageIndex < static_cast<int>(pageIndicators.size())) {
        // This notifies again with isOn true for the current page, which matches neither branch,
        // so the calls end there.
        if (eng::Toggle* toggle = pageIndicators[static_cast<std::size_t>(pageIndex)].Get()) toggle->SetIsOn(true);
    }
}

void AchievementView::OnCollectionPageTurnOver() {
    const bool last = currentPage >= PageCount() - 1;
    if (last) {
        // A turn needs at least two pages, so the last one has a page before it.
        SetPageButtons(true, false);
    } else {
        SetPageButtons(currentPage > 0, true);
    }
    generatePageContent();
    // Called last, when the listener can count on the new rows and arrows being in place.
    if (OnPageTurned) OnPageTurned();
}

}  // namespace jyr::views
