// The pages of the detailed results: the quiz with its solution, the played
// cards with their matching marks and stamps, and the combo pages.

#include <algorithm>

#include "core/log/JLog.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/utils/UIConsts.h"
#include "core/views/LocalisedText.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mission_screens/MissionBilanExpandedView.h"
#include "mission_screens/MissionSelectionRebuild.h"
#include "mission_views/ItemCardFactory.h"

namespace jyr::views {

using utils::SceneObjectUtils;

namespace {

const std::string QTE_PAGE_ERROR = "createQTEPage - Error when instantiate ";
const std::string CARD_PAGE_ERROR = "createCardPage - Error when instantiate ";
const std::string COMBO_PAGE_ERROR = "createComboPage - Error when instantiate ";
// The resting pose of a card on a results page, before its stamp.
const std::string TRIGGER_VICTORY = "Victory";

// Looks at the first level only and passes over children waiting to be destroyed, since an old
// child can still be present under the same name as its replacement. A null parent gives null, so
// lookups can be chained without a test in between.
eng::SceneObject* DirectChild(eng::SceneObject* parent, const std::string& name) {
    if (parent == nullptr) return nullptr;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        eng::SceneObject* child = parent->GetChild(i);
        if (!child->IsDestroyPending() && child->Name() == name) return child;
    }
    return nullptr;
}

void SetActiveChild(eng::SceneObject* parent, const std::string& name, bool active) {
    if (eng::SceneObject* child = DirectChild(parent, name)) child->SetActive(active);
}

// A mark that the card does not have is skipped. An unmet criterion is shown as disabled, not as
// bad.
void SetAnimatorCardFeedback(eng::SceneObject* feedback, const std::string& name, bool met) {
    auto* animator = SceneObjectUtils::GetComponentInChildren<eng::Animator>(feedback, name, true, false, false, 0, 0);
    if (animator == nullptr) return;
    animator->SetTrigger(met ? utils::UIConsts::TRIGGER_ANIMATOR_GOOD : utils::UIConsts::TRIGGER_ANIMATOR_DISABLED);
}

}  // namespace

// The page takes the current maxPageIndex as its index, and the counter then moves on. Starting
// from 0, three pages get the indexes 0, 1 and 2 and leave maxPageIndex at 3, so it is a count and
// the last page is maxPageIndex - 1.
void MissionBilanExpandedView::AddPage(eng::Animator* animator) {
    pageArray.push_back(ExpandedViewPage{maxPageIndex, eng::Ref<eng::Animator>(animator)});
    ++maxPageIndex;
}

// Needs currentTurn.qte to be set and to hold at least one entry, as the first is taken without a
// test. Only that first quiz is shown. If the page's animator is missing, the error is logged and
// no page is added, so the page indexes keep no gap.
void MissionBilanExpandedView::createQTEPage() {
    eng::Animator* page = pageQTE.Get();
    if (page == nullptr) {
        utils::JLog::Error(*this, QTE_PAGE_ERROR + QTE_CONTAINER);
        return;
    }
    eng::SceneObject* container = &page->Object();
    eng::SceneObject* question = DirectChild(container, "Question");
    SetLocalisedText(localisationView, question != nullptr ? question->FindChild<eng::Text>("Text") : nullptr,
                     QTEText.QTEQuestion);

    eng::SceneObject* choices = DirectChild(container, "Choices_Container");
    // The old answers stay attached until the frame ends, so for the rest of this method they sit
    // beside the new ones.
    DestroyChildrenAtFrameEnd(choices);
    const std::shared_ptr<model::Qte>& quiz = currentTurn.qte->front();
    // Without a list of good answers the choices are shown unmarked. Going on would mark every one
    // of them as bad.
    const bool solved = quiz && quiz->listGoodAnswersIds && !quiz->listGoodAnswersIds->empty();
    for (std::size_t i = 0; i < QTEText.QTEAnswers.size(); ++i) {
        eng::SceneObject* answer = eng::Instantiate(utils::UIConsts::DETAIL_BILAN_QTE_CHOICE_TEMPLATE, choices);
        if (answer == nullptr) {
            utils::JLog::Error(*this, QTE_PAGE_ERROR + utils::UIConsts::DETAIL_BILAN_QTE_CHOICE_TEMPLATE);
            // Leaves the loop but not the method: the page is still added, with the question and
            // the answers made so far.
            break;
        }
        // Numbered from 1, so the first answer, at i = 0, has the suffix 1.
        answer->SetName(answer->Name() + std::to_string(i + 1));
        eng::RectTransform::Of(*answer).localScale = {1.0f, 1.0f, 1.0f};
        SetLocalisedText(localisationView, answer->FindChild<eng::Text>("Text"), QTEText.QTEAnswers[i]);
        if (!solved) continue;
        // Texts and ids are parallel lists matched by position. The test keeps a shorter id list
        // from being read past its end.
        const std::string id = i < QTEText.QTEAnswersId.size() ? QTEText.QTEAnswersId[i] : std::string();
        const auto& good = *quiz->listGoodAnswersIds;
        const bool isGood = std::find(good.begin(), good.end(), id) != good.end();
        // Exactly one of "Good" and "Bad" is on for each answer, whichever one the player chose.
        SetActiveChild(answer, "Good", isGood);
        SetActiveChild(answer, "Bad", !isGood);
        SetActiveChild(answer, "Icon", true);
        if (id == quiz->playerAnswer) SetActiveChild(answer, "Selected", false);
    }
    AddPage(page);
}

// Puts all the cards of the turn on a single page. currentTurn.detailledCards must be set, as it
// is dereferenced without a test; an empty list still adds a page.
void MissionBilanExpandedView::createCardPage() {
    eng::Animator* page = pageCard.Get();
    if (page == nullptr) {
        utils::JLog::Error(*this, CARD_PAGE_ERROR + CARDS_CONTAINER);
        return;
    }
    eng::SceneObject* container = &page->Object();
    DestroyChildrenAtFrameEnd(container);
    for (const std::shared_ptr<managers::DetailledCard>& detail : *currentTurn.detailledCards) {
        if (!detail) continue;
        eng::SceneObject* card = MakeCard(detail->card.get(), container);
        if (card == nullptr) continue;
        // The stamp follows isSelected alone. The four criteria do not affect it and appear only
        // in the matching marks set below.
        StartCoroutine(SetCardAnimation(eng::Ref<eng::Animator>(card->GetComponent<eng::Animator>()),
                                        detail->isSelected ? MARK_GOOD : MARK_BAD));
        SetCardMatchingFeedbacks(card, *detail);
    }
    AddPage(page);
}

// Only reserves a page and builds no cards. All combo pages share the one pageCombo animator, and
// setComboPageInfo fills it when paging reaches the stored index.
void MissionBilanExpandedView::createComboPage(const managers::comboInfo& combo) {
    eng::Animator* page = pageCombo.Get();
    if (page == nullptr) {
        utils::JLog::Error(*this, COMBO_PAGE_ERROR + COMBOS_CONTAINER);
        return;
    }
    managers::comboInfo placed = combo;
    // Must come before AddPage, which moves the counter on. With two pages already present, the
    // first combo gets index 2 and the second 3, the same indexes their pages receive.
    placed.SetpageId(maxPageIndex);
    comboInfoArray.push_back(placed);
    AddPage(page);
}

// Rebuilds the shared combo page for one combo: everything but the background is cleared, then up
// to two cards are made.
void MissionBilanExpandedView::setComboPageInfo(const managers::comboInfo& combo) {
    eng::Animator* page = pageCombo.Get();
    if (page == nullptr) {
        utils::JLog::Error(*this, "pageCombo is null");
        return;
    }
    eng::SceneObject* container = &page->Object();
    for (std::size_t i = 0; i < container->ChildCount(); ++i) {
        eng::SceneObject& child = *container->GetChild(i);
        if (child.Name() == "Background" || child.IsDestroyPending()) continue;
        // Destruction is not immediate, so the old cards are switched off first and do not show
        // beside the new ones.
        child.SetActive(false);
        eng::Destroy(child);
    }
    for (const std::shared_ptr<model::Card>& shown : {combo.card1, combo.card2}) {
        eng::SceneObject* card = MakeCard(shown.get(), container);
        if (card == nullptr) continue;
        if (currentTurn.detailledCards) {
            for (const std::shared_ptr<managers::DetailledCard>& detail : *currentTurn.detailledCards) {
                // Compares pointers, not contents: the marks are set only if the combo and the
                // details hold the very same card object.
                if (detail && detail->card == shown) SetCardMatchingFeedbacks(card, *detail);
            }
        }
        // SetCardAnimation has no stamp for MARK_COMBO, so these cards only take the resting pose.
        StartCoroutine(SetCardAnimation(eng::Ref<eng::Animator>(card->GetComponent<eng::Animator>()), MARK_COMBO));
    }
}

eng::SceneObject* MissionBilanExpandedView::MakeCard(const model::Card* card, eng::SceneObject* container) {
    // A combo whose second card is unknown, or a card of a kind the item
    // factory does not build, leaves its place empty instead of a card at the
    // scene's top.
    if (card == nullptr || !itemCardFactory) return nullptr;
    eng::SceneObject* made = itemCardFactory->GetCard(eCardType::deck, card);
    if (made == nullptr) return nullptr;
    // False lets the card take its placement from the container instead of keeping the world
    // placement it was made with.
    eng::RectTransform::Of(*made).SetParent(container, false);
    return made;
}

// Takes a Ref because the card may be destroyed during the wait, for example when the combo page
// is rebuilt. The animator is therefore looked up only after the wait. A card made without an
// Animator ends in the same logged error.
eng::Routine MissionBilanExpandedView::SetCardAnimation(eng::Ref<eng::Animator> cardAnimator, int mark) {
    co_await eng::WaitForEndOfFrame();
    eng::Animator* animator = cardAnimator.Get();
    if (animator == nullptr) {
        utils::JLog::Error(*this, "cardAnimator is null");
        co_return;
    }
    animator->SetTrigger(TRIGGER_VICTORY);
    if (mark == MARK_GOOD) animator->SetTrigger(utils::UIConsts::TRIGGER_ANIMATOR_STAMP_GOOD);
    if (mark == MARK_BAD) animator->SetTrigger(utils::UIConsts::TRIGGER_ANIMATOR_STAMP_BAD);
}

// Sets one mark for each criterion. For a card that matches only by location, "Localisation" gets
// the good trigger and the other three the disabled one. A card without a "Feedback" child is left
// unmarked and nothing is logged.
void MissionBilanExpandedView::SetCardMatchingFeedbacks(eng::SceneObject* card, const managers::DetailledCard& detail) {
    eng::SceneObject* feedback =
        card != nullptr ? SceneObjectUtils::GetSceneObjectInChildrenRecursivly(card, "Feedback", false) : nullptr;
    if (feedback == nullptr) return;
    SetAnimatorCardFeedback(feedback, "Localisation", detail.isLocation);
    SetAnimatorCardFeedback(feedback, "Flag", detail.isCategories);
    SetAnimatorCardFeedback(feedback, "Profil", detail.isProfil);
    SetAnimatorCardFeedback(feedback, "Stopover", detail.isLengthOfStay);
}

}  // namespace jyr::views
