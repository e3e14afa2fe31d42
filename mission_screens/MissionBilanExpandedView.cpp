/*
 * Fills and drives a popup that shows one turn's results as a set of pages. Bind looks up the
 * widgets and must run before InitLocalisation, since the card texts go to a factory that Bind
 * creates. InitExpandedView then loads a turn: it resets the paging state, builds pageArray from
 * what the turn holds, shows the first page and rebuilds the indicators. Widget references may be
 * null, so a step whose widget is absent is skipped. Clicks on print and close leave as events for
 * a listener to act on.
 */
#include "mission_screens/MissionBilanExpandedView.h"

#include <charconv>

#include "core/input/InteractionTouch.h"
#include "core/log/JLog.h"
#include "core/ui/AnimatorStateMachine.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/UIConsts.h"
#include "core/views/LocalisedText.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "mission_screens/MissionSelectionPictures.h"
#include "mission_screens/MissionSelectionRebuild.h"
#include "mission_views/ItemCardFactory.h"

namespace jyr::views {

namespace {

const std::string PICTO_PREFIX = "Picto_x";

// The number after "Picto_x" in a pictogram's name; false when there is none.
bool TurnCountOf(const std::string& name, int& count) {
    // Cuts out the prefix and reads what is left as one number, which must fill the whole
    // remainder: "Picto_x5" gives 5, while "Picto_x" and "Picto_x5b" are refused. In the last case
    // count is already overwritten, so callers must test the result first.
    const std::size_t at = name.find(PICTO_PREFIX);
    if (at == std::string::npos) return false;
    std::string rest = name;
    rest.erase(at, PICTO_PREFIX.size());
    if (rest.empty()) return false;
    const char* end = rest.data() + rest.size();
    auto [stop, error] = std::from_chars(rest.data(), end, count);
    return error == std::errc{} && stop == end;
}

}  // namespace

// Both are defined here because itemCardFactory is a unique_ptr to a type the header only
// declares; destroying it needs the full ItemCardFactory.
MissionBilanExpandedView::MissionBilanExpandedView() = default;
MissionBilanExpandedView::~MissionBilanExpandedView() = default;

void MissionBilanExpandedView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    expandedBilanAnimator = hierarchy.GetComponent<eng::Animator>(POPUP, true);
    pictoTurnGO = hierarchy.GetSceneObject(TURN_PICTO, true);
    headerText = hierarchy.GetComponent<eng::Text>(HEADER_TEXT, true);
    profilImage = hierarchy.GetComponent<eng::Image>(PROFILE_PICTURE, true);
    profileDescriptionText = hierarchy.GetComponent<eng::Text>(PROFILE_DESCRIPTION, true);
    profileTitleText = hierarchy.GetComponent<eng::Text>(PROFILE_TITLE, true);
    pageQTE = hierarchy.GetComponent<eng::Animator>(QTE_CONTAINER, true);
    pageCard = hierarchy.GetComponent<eng::Animator>(CARDS_CONTAINER, true);
    pageCombo = hierarchy.GetComponent<eng::Animator>(COMBOS_CONTAINER, true);
    pageIndicatorsContainerGO = hierarchy.GetSceneObject(PAGE_INDICATORS, true);
    printButton = hierarchy.GetComponent<eng::Button>(PRINT_BUTTON, true);
    nextButton = hierarchy.GetComponent<eng::Button>(NEXT_BUTTON, true);
    previousButton = hierarchy.GetComponent<eng::Button>(PREVIOUS_BUTTON, true);
    closeButton = hierarchy.GetComponent<eng::Button>(CLOSE_BUTTON, true);
    overlayImage = hierarchy.GetComponent<eng::Image>(OVERLAY, true);

    // Emptied first, or a second Bind would find the earlier pictograms still in the map and
    // report the same children as duplicates.
    turnGOBynumberMaxTurn.clear();
    if (eng::SceneObject* pictos = pictoTurnGO.Get()) {
        for (std::size_t i = 0; i < pictos->ChildCount(); ++i) {
            eng::SceneObject* child = pictos->GetChild(i);
            int count = 0;
            if (!TurnCountOf(child->Name(), count)) continue;
            // Two names can yield the same number, such as "Picto_x5" and "Picto_x05". The first
            // child keeps the entry; SetVisualNumberOfTurns never touches the later one.
            if (turnGOBynumberMaxTurn.contains(count)) {
                utils::JLog::Error(*this, "Bind - " + child->Name() + " already exist");
                continue;
            }
            turnGOBynumberMaxTurn[count] = child;
        }
    }

    // A second Bind replaces the factory, and the new one has not been given its texts, so
    // InitLocalisation has to be called again after it.
    itemCardFactory = std::make_unique<ItemCardFactory>(hierarchy.GetRootSceneObject());

    for (eng::Animator* page : {pageQTE.Get(), pageCard.Get(), pageCombo.Get()}) {
        if (page != nullptr) page->SetTrigger(utils::UIConsts::TRIGGER_ANIMATOR_HIDE);
    }

    const std::pair<eng::Button*, void (MissionBilanExpandedView::*)()> buttons[] = {
        {printButton.Get(), &MissionBilanExpandedView::ClickOnPrint},
        {nextButton.Get(), &MissionBilanExpandedView::ClickOnNext},
        {previousButton.Get(), &MissionBilanExpandedView::ClickOnPrevious},
        {closeButton.Get(), &MissionBilanExpandedView::ClickOnClose},
    };
    // Removing the handler before adding it keeps one registration per button however often Bind
    // runs; otherwise a second Bind would make one click run its handler twice.
    for (const auto& [button, handler] : buttons) {
        if (button == nullptr) continue;
        button->onClick.Remove(this, handler);
        button->onClick.Add(this, handler);
    }

    if (eng::Image* overlay = overlayImage.Get()) {
        eng::SceneObject& overlayObject = overlay->Object();
        auto* touch = overlayObject.GetComponent<utils::InteractionTouch>();
        if (touch == nullptr) touch = &overlayObject.AddComponent<utils::InteractionTouch>();
        touch->OnTouch.Remove(this, &MissionBilanExpandedView::OnClickOnOverlay);
        touch->OnTouch.Add(this, &MissionBilanExpandedView::OnClickOnOverlay);
    }
}

// Called before Bind, this would keep the view and the turn label but lose the two card texts,
// since there is no factory yet to take them. The view is held as a plain pointer and must outlive
// its use here.
void MissionBilanExpandedView::InitLocalisation(LocalisationView* view, const LocString& loc_frontHeaderCaracteristics,
                                                const LocString& loc_backMoreInformation, const LocString& turn) {
    localisationView = view;
    loc_turn = turn;
    if (itemCardFactory) {
        itemCardFactory->InitLocalisation(localisationView, loc_frontHeaderCaracteristics, loc_backMoreInformation);
    }
}

void MissionBilanExpandedView::InitExpandedView(const std::string& missionID, int turnID,
                                                const LocString& loc_profileTitle,
                                                const LocString& loc_profileDescription, int totalTurn,
                                                const managers::DetailledTurn& turn,
                                                const managers::QTELocalization& qteText,
                                                const std::vector<managers::comboInfo>& combos) {
    currentPageIndex = 0;
    previousPageIndex = 0;
    maxPageIndex = 0;
    currentTurn = turn;
    // A page change still under way belongs to the pages being replaced: its
    // continuations must not page, nor give back the buttons, of this turn.
    for (eng::Animator* page : {pageQTE.Get(), pageCard.Get(), pageCombo.Get()}) {
        if (page == nullptr) continue;
        if (auto* next = page->GetBehaviour<utils::NextPageStateMachine>()) next->ResetEventOnAnimationEnd();
        if (auto* back = page->GetBehaviour<utils::BackPageStateMachine>()) back->ResetEventOnAnimationEnd();
        if (auto* end = page->GetBehaviour<utils::FeedbackEndStateMachine>()) end->ResetEventOnAnimationEnd();
    }

    // Works on a copy so that loc_turn keeps the bare label. With content "Turn" and turnID 3 the
    // header holds "Turn 3"; appending to loc_turn itself would give "Turn 3 4" on the next call.
    LocString header = loc_turn;
    header.content += " " + std::to_string(turnID);
    SetLocalisedText(localisationView, headerText.Get(), header);

    SetVisualNumberOfTurns(turnID, totalTurn);

    SetLocalisedText(localisationView, profileTitleText.Get(), loc_profileTitle);
    SetLocalisedText(localisationView, profileDescriptionText.Get(), loc_profileDescription);
    const std::string picture = utils::UIConsts::GUI_CARD_PROFIL_MISSION_IMAGES + "/" + missionID +
                                utils::UIConsts::GUI_CARD_PROFIL_MISSION_MASKED_IMAGES;
    if (eng::Image* image = profilImage.Get(); image != nullptr && MissionPictureExists(picture)) {
        image->sprite = picture;
    }

    pageArray.clear();
    comboInfoArray.clear();

    // Absent and empty lists are treated alike. QTEText is set before createQTEPage so that this
    // turn's texts are in place; a turn without a quiz leaves QTEText as it was.
    if (currentTurn.qte && !currentTurn.qte->empty()) {
        QTEText = qteText;
        createQTEPage();
    } else if (eng::Animator* page = pageQTE.Get()) {
        page->SetTrigger(utils::UIConsts::TRIGGER_ANIMATOR_OFF);
    }
    if (currentTurn.detailledCards && !currentTurn.detailledCards->empty()) {
        createCardPage();
    } else if (eng::Animator* page = pageCard.Get()) {
        page->SetTrigger(utils::UIConsts::TRIGGER_ANIMATOR_OFF);
    }
    // The turn's own list decides whether there are combo pages, but they are made from the combos
    // argument. The two must agree: entries passed for a turn whose list is empty make no page.
    if (currentTurn.combos && !currentTurn.combos->empty()) {
        for (const managers::comboInfo& combo : combos) createComboPage(combo);
    } else if (eng::Animator* page = pageCombo.Get()) {
        page->SetTrigger(utils::UIConsts::TRIGGER_ANIMATOR_OFF);
    }

    // Combo pages share a container, so its animator may get this trigger several times. It must
    // come before the show trigger below, or the first page would be told to go off after being
    // shown.
    for (const ExpandedViewPage& page : pageArray) {
        if (eng::Animator* animator = page.animator.Get()) animator->SetTrigger(utils::UIConsts::TRIGGER_ANIMATOR_OFF);
    }
    // A turn without any page shows an empty frame rather than a page of another turn.
    currentPage = pageArray.empty() ? ExpandedViewPage{} : pageArray.front();
    previousPage = currentPage;
    if (!pageArray.empty()) {
        // The first combo page, when it opens the turn, is filled now: nothing pages onto it.
        for (const managers::comboInfo& combo : comboInfoArray) {
            if (combo.pageId == currentPage.pageId) setComboPageInfo(combo);
        }
    }
    if (eng::Animator* animator = currentPage.animator.Get()) {
        animator->SetTrigger(utils::UIConsts::TRIGGER_ANIMATOR_SHOW);
    }

    BuildPageIndicators();
    // With exactly one page there is nothing to leaf to, so both buttons are switched off. A later
    // turn with more pages switches them on again.
    SetPagingInteractable(pageArray.size() != 1);
}

// Switches all pictograms off, then turns on the one filed under totalTurn. If Bind found none for
// that number, it returns with all of them hidden and no turn trigger sent.
void MissionBilanExpandedView::SetVisualNumberOfTurns(int turnID, int totalTurn) {
    for (auto& [count, picto] : turnGOBynumberMaxTurn) {
        if (eng::SceneObject* object = picto.Get()) object->SetActive(false);
    }
    auto found = turnGOBynumberMaxTurn.find(totalTurn);
    if (found == turnGOBynumberMaxTurn.end() || found->second.Get() == nullptr) {
        utils::JLog::Error(*this, "SetVisualNumberOfTurns - Number of turn max " + std::to_string(totalTurn) +
                                      " doesn't exist in turnGOBynumberMaxTurn");
        return;
    }
    found->second->SetActive(true);
    if (eng::SceneObject* pictos = pictoTurnGO.Get()) {
        if (auto* animator = pictos->GetComponent<eng::Animator>()) {
            animator->SetTrigger(utils::UIConsts::TRIGGER_ANIMATOR_TURN + std::to_string(turnID));
        }
    }
}

void MissionBilanExpandedView::BuildPageIndicators() {
    eng::SceneObject* indicators = pageIndicatorsContainerGO.Get();
    if (indicators == nullptr) return;
    DestroyChildrenAtFrameEnd(indicators);
    for (const ExpandedViewPage& page : pageArray) {
        eng::SceneObject* indicator = eng::Instantiate(utils::UIConsts::PAGE_INDICATOR_TEMPLATE, indicators);
        if (indicator == nullptr) {
            utils::JLog::Error(*this,
                               "the page indicator " + utils::UIConsts::PAGE_INDICATOR_TEMPLATE + " could not be made");
            return;
        }
        indicator->SetName(std::to_string(page.pageId));
        // Every indicator starts off, so the tap below lights the current page's alone.
        if (auto* toggle = indicator->GetComponent<eng::Toggle>()) toggle->SetIsOnWithoutNotify(false);
        if (page.pageId == currentPage.pageId) {
            // Goes through the click handler instead of setting the toggle, so the indicator
            // reacts just as it does to a player's tap.
            eng::PointerEventData tap;
            eng::ExecuteEvents::Execute(indicator, tap, &eng::IPointerClickHandler::OnPointerClick);
        }
    }
}

void MissionBilanExpandedView::SetPagingInteractable(bool interactable) {
    if (eng::Button* button = nextButton.Get()) button->SetInteractable(interactable);
    if (eng::Button* button = previousButton.Get()) button->SetInteractable(interactable);
}

void MissionBilanExpandedView::SetVisibilityExpandedBilanPopup(bool visible) {
    if (eng::Animator* animator = expandedBilanAnimator.Get()) {
        animator->SetTrigger(visible ? utils::UIConsts::TRIGGER_ANIMATOR_SHOW : utils::UIConsts::TRIGGER_ANIMATOR_HIDE);
    }
}

void MissionBilanExpandedView::SetStateVictoryExpandedBilan(bool victory) {
    if (eng::Animator* animator = expandedBilanAnimator.Get()) {
        animator->SetTrigger(victory ? utils::UIConsts::TRIGGER_ANIMATOR_WIN : utils::UIConsts::TRIGGER_ANIMATOR_LOST);
    }
}

// PlayFX may be unassigned, and calling an empty std::function throws, hence the test. The event
// is raised with or without the sound.
void MissionBilanExpandedView::ClickOnPrint() {
    if (PlayFX) PlayFX(managers::Sounds::clic, false);
    OnClickOnPrint.Invoke();
}

// The popup does not hide itself here; that is left to the listener. A touch on the overlay raises
// the same event, so a listener cannot tell the two apart.
void MissionBilanExpandedView::ClickOnClose() { OnClickOnClose.Invoke(); }

void MissionBilanExpandedView::OnClickOnOverlay() { OnClickOnClose.Invoke(); }

}  // namespace jyr::views
