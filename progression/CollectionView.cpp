/*
 * Binds the collection popup to its scene objects and turns taps, toggles and dropdown changes
 * into hook calls and page updates. Bind must come first: it fills the widget references, template
 * paths and filter table, shows the Items mode and creates the card factories that
 * InitLocalisation then sets up. A mode change goes through switchCollectionType, which calls
 * OnModeToggle, updates the page and then rebuilds the dropdowns. A filter change goes through
 * OnFilterValueChanged, which lets DropDownValueChanged run before the page is updated. These
 * paths share currentMode, listFilters, currentFilter and currentContentContainer, so the order of
 * the steps in them matters.
 */
#include "progression/CollectionView.h"

#include <exception>

#include "core/input/InteractionTouch.h"
#include "core/log/JLog.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/UIConsts.h"
#include "core/views/LocalisedText.h"
#include "engine/anim/Animator.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "mission_views/BonusCardFactory.h"
#include "mission_views/ItemCardFactory.h"

namespace jyr::views {

namespace {
// The paths below are built from one another when the program starts. Within a file such constants
// are initialised from top to bottom, so a path must stay below the prefixes it uses.
const std::string ROOT = "Canvas/UI/Collection";
const std::string POPUP = ROOT + "/Popup";
const std::string TITLE = POPUP + "/Header/Title_Text";
const std::string OVERLAY = ROOT + "/Overlay";
const std::string CLOSE_BUTTON = POPUP + "/Close_Button";
const std::string NEXT_BUTTON = POPUP + "/Next_Button";
const std::string PREVIOUS_BUTTON = POPUP + "/Previous_Button";
const std::string COLLECTION_BUTTON = "Canvas/UI/UpperRigth_Buttons/Collection_Button";
const std::string FILTERS = POPUP + "/Filters";
// Kept apart from the full path because switchCollectionType compares child names with it to spare
// the reset button when it clears the filters.
const std::string RESET_FILTERS_NAME = "ResetFilters_Button";
const std::string RESET_FILTERS = FILTERS + "/" + RESET_FILTERS_NAME;
const std::string NO_RESULT = POPUP + "/No_Result";
const std::string CARDS_CONTAINER = POPUP + "/Cards_Container";
const std::string BONUS_CONTAINER = POPUP + "/BonusCards_Container";
const std::string QTE_CONTAINER = POPUP + "/QTE_Container";
const std::string COMBOS_CONTAINER = POPUP + "/Combos_Container";
const std::string VIDEOS_CONTAINER = POPUP + "/Videos_Container";
// Appended to a container's path. The content object is thus a direct child of its container, and
// ParentOf relies on that to get from the content to the object that is shown or hidden.
const std::string CONTENT = "/Content";
const std::string QTE_VIEWER = ROOT + "/QTE_Viewer";
const std::string QTE_QUESTION = QTE_VIEWER + "/Question/Text";
const std::string QTE_CHOICES = QTE_VIEWER + "/Choices_Container";
const std::string QTE_OVERLAY = QTE_VIEWER + "/Overlay";
const std::string QTE_CLOSE_BUTTON = QTE_VIEWER + "/Close_Button";
const std::string PAGE_INDICATORS = POPUP + "/Page_indicators";
const std::string TOGGLES = POPUP + "/Toggles";

void Trigger(eng::Animator* animator, const std::string& trigger) {
    if (animator != nullptr) animator->SetTrigger(trigger);
}

// Removing the handler before adding it keeps one call per click even if Bind runs again on the
// same button. A missing button is skipped.
template <class Handler>
void Wire(CollectionView* view, eng::Button* button, Handler handler) {
    if (button == nullptr) return;
    button->onClick.Remove(view, handler);
    button->onClick.Add(view, handler);
}

// The template's path when a template is there, else none.
std::string LoadTemplate(const std::string& path) {
    const auto loaded = eng::Runtime::Get().GetResources().Load<eng::TemplateAsset>(path);
    return loaded ? path : std::string();
}

eng::SceneObject* ParentOf(const eng::Ref<eng::SceneObject>& object) {
    return object ? object->Parent() : nullptr;
}

// Depth-first search that looks through a child's whole subtree before its next sibling and
// returns the first match. The parent itself is not compared, and the result is null when no name
// matches.
eng::SceneObject* FindDescendant(eng::SceneObject& parent, const std::string& name) {
    for (eng::SceneObject* child : parent.GetChildren()) {
        if (child->Name() == name) return child;
        if (eng::SceneObject* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

// The toggle's own label and the one its checkmark shows while it is on.
void ShowToggleLabels(LocalisationView* view, eng::Toggle* toggle, const LocString& text) {
    if (toggle == nullptr) return;
    eng::SceneObject& object = toggle->Object();
    SetLocalisedText(view, object.FindChild<eng::Text>("Label"), text);
    if (eng::SceneObject* checkmark = FindDescendant(object, "Checkmark")) {
        SetLocalisedText(view, checkmark->FindChild<eng::Text>("Label"), text);
    }
}
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the two
// card factories, and a unique_ptr needs the complete type to delete its object.
CollectionView::CollectionView() = default;
CollectionView::~CollectionView() = default;

// The order matters: template paths, the filter table, the filters container and
// currentContentContainer must be set before the Items call to switchCollectionType further down,
// which reads them all through GenerateFilters or directly.
void CollectionView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    collectionContainerAnimator = hierarchy.GetComponent<eng::Animator>(ROOT, true);
    collectionTitle = hierarchy.GetComponent<eng::Text>(TITLE, true);
    collectionOverlay = hierarchy.GetSceneObject(OVERLAY, true);
    if (eng::SceneObject* overlay = collectionOverlay.Get()) {
        auto* touch = overlay->GetComponent<utils::InteractionTouch>();
        if (touch == nullptr) touch = &overlay->AddComponent<utils::InteractionTouch>();
        touch->OnTouch.Add(this, &CollectionView::HideCollection);
    }
    closeButton = hierarchy.GetComponent<eng::Button>(CLOSE_BUTTON, true);
    Wire(this, closeButton.Get(), &CollectionView::OnCloseButtonClicked);
    nextButton = hierarchy.GetComponent<eng::Button>(NEXT_BUTTON, true);
    Wire(this, nextButton.Get(), &CollectionView::OnNextButtonClicked);
    previousButton = hierarchy.GetComponent<eng::Button>(PREVIOUS_BUTTON, true);
    Wire(this, previousButton.Get(), &CollectionView::OnPreviousButtonClicked);
    collectionButton = hierarchy.GetComponent<eng::Button>(COLLECTION_BUTTON, true);
    if (eng::Button* button = collectionButton.Get()) {
        // The hook is tested at click time, not here, so the manager may set OpenCollectionPopup
        // after Bind.
        button->onClick.Add(eng::HandlerKey::Explicit(this), *this, [this] {
            if (OpenCollectionPopup) OpenCollectionPopup();
        });
        if (eng::SceneObject* badge = FindDescendant(button->Object(), "Pastille")) badge->SetActive(false);
    }

    idToGo.clear();
    using utils::UIConsts;
    collectionButtonItem = LoadTemplate(UIConsts::COLLECTION_TOGGLE_CARD_TEMPLATE);
    collectionButtonBonus = LoadTemplate(UIConsts::COLLECTION_TOGGLE_BONUS_TEMPLATE);
    collectionButtonCombo = LoadTemplate(UIConsts::COLLECTION_TOGGLE_COMBOS_TEMPLATE);
    collectionButtonQte = LoadTemplate(UIConsts::COLLECTION_TOGGLE_QTE_TEMPLATE);
    collectionButtonVideo = LoadTemplate(UIConsts::COLLECTION_TOGGLE_VIDEOS_TEMPLATE);
    qteChoiceTemplate = LoadTemplate(UIConsts::COLLECTION_QTE_CHOICE_TEMPLATE);
    filterTemplate = LoadTemplate(UIConsts::COLLECTION_FILTER_TEMPLATE);

    filtersContainer = hierarchy.GetSceneObject(FILTERS, true);
    resetFiltersButton = hierarchy.GetComponent<eng::Button>(RESET_FILTERS, true);
    if (eng::Button* reset = resetFiltersButton.Get()) {
        Wire(this, reset, &CollectionView::ResetFilters);
        reset->Object().SetActive(false);
    }
    InitFilters();
    noResult = hierarchy.GetSceneObject(NO_RESULT, true);
    itemCardsContainer = hierarchy.GetSceneObject(CARDS_CONTAINER, true);
    itemCardsContentContainer = hierarchy.GetSceneObject(CARDS_CONTAINER + CONTENT, true);
    // Gives the first switchCollectionType a container whose parent it can hide and show again.
    currentContentContainer = itemCardsContentContainer;
    bonusCardsContainer = hierarchy.GetSceneObject(BONUS_CONTAINER, true);
    bonusCardsContentContainer = hierarchy.GetSceneObject(BONUS_CONTAINER + CONTENT, true);
    qtesContainer = hierarchy.GetSceneObject(QTE_CONTAINER, true);
    qtesContentContainer = hierarchy.GetSceneObject(QTE_CONTAINER + CONTENT, true);
    combosContainer = hierarchy.GetSceneObject(COMBOS_CONTAINER, true);
    combosContentContainer = hierarchy.GetSceneObject(COMBOS_CONTAINER + CONTENT, true);
    videosContainer = hierarchy.GetSceneObject(VIDEOS_CONTAINER, true);
    videosContentContainer = hierarchy.GetSceneObject(VIDEOS_CONTAINER + CONTENT, true);
    qteViewer = hierarchy.GetComponent<eng::Animator>(QTE_VIEWER, true);
    qteQuestion = hierarchy.GetComponent<eng::Text>(QTE_QUESTION, true);
    qteAnswerContainer = hierarchy.GetSceneObject(QTE_CHOICES, true);
    qteOverlay = hierarchy.GetSceneObject(QTE_OVERLAY, true);
    if (eng::SceneObject* overlay = qteOverlay.Get()) {
        auto* touch = overlay->GetComponent<utils::InteractionTouch>();
        if (touch == nullptr) touch = &overlay->AddComponent<utils::InteractionTouch>();
        // The quiz viewer's overlay does one thing only: close the viewer.
        touch->OnTouch = eng::Event<>();
        touch->OnTouch.Add(this, &CollectionView::CloseQteView);
    }
    qteCloseButton = hierarchy.GetComponent<eng::Button>(QTE_CLOSE_BUTTON, true);
    Wire(this, qteCloseButton.Get(), &CollectionView::CloseQteView);
    pageIndicatorsContainer = hierarchy.GetSceneObject(PAGE_INDICATORS, true);

    cardsToggle = hierarchy.GetComponent<eng::Toggle>(TOGGLES + "/Cards_Toggle", true);
    if (eng::Toggle* toggle = cardsToggle.Get()) {
        toggle->SetIsOn(true);
        // Called directly because the handler added by BindToggle ignores a mode that is already
        // current, and currentMode starts as Items. Without this call the first page and its
        // dropdowns would not be prepared.
        switchCollectionType(true, CollectionMode::Items);
    }
    BindToggle(hierarchy, TOGGLES + "/Cards_Toggle", cardsToggle, CollectionMode::Items);
    BindToggle(hierarchy, TOGGLES + "/Bonus_Toggle", bonusCardsToggle, CollectionMode::Bonus);
    BindToggle(hierarchy, TOGGLES + "/QTE_Toggle", qteToggle, CollectionMode::QTE);
    BindToggle(hierarchy, TOGGLES + "/Videos_Toggle", videosToggle, CollectionMode::Videos);
    BindToggle(hierarchy, TOGGLES + "/Combo_Toggle", combosToggle, CollectionMode::Combos);

    // Without a root object both factories stay null, which is why InitLocalisation tests them.
    if (eng::SceneObject* root = hierarchy.GetRootSceneObject()) {
        itemCardFactory = std::make_unique<ItemCardFactory>(root);
        bonusCardFactory = std::make_unique<BonusCardFactory>(root);
    }
}

void CollectionView::BindToggle(utils::SceneObjectHierarchy& hierarchy, const std::string& path,
                                eng::Ref<eng::Toggle>& field, CollectionMode mode) {
    // Looks the toggle up only if the field is still empty; cardsToggle was already found by Bind.
    if (!field) field = hierarchy.GetComponent<eng::Toggle>(path, true);
    eng::Toggle* toggle = field.Get();
    if (toggle == nullptr) return;
    toggle->onValueChanged.Add(eng::HandlerKey::Explicit(this, static_cast<int>(mode)), *this, [this, mode](bool isOn) {
        // Going from Items to QTE, the QTE toggle passes because the current mode differs. If the
        // Items toggle reports its switch-off after that, it passes too, but with isOn false, so
        // switchCollectionType stops after the click sound.
        if (currentMode != mode) switchCollectionType(isOn, mode);
    });
}

// GenerateFilters makes one dropdown per name, so the counts and order must match the runs in
// Filter: Items has four (values 0 to 3), QTE one (4), Videos two (5 and 6) and Combos one (7).
// Bonus, mode 4, lies past the end of the array.
void CollectionView::InitFilters() {
    typeToFilters[static_cast<int>(CollectionMode::Items)] = {"Area", "Profile", "Length of Stay", "Category"};
    typeToFilters[static_cast<int>(CollectionMode::Combos)] = {"All Combos"};
    typeToFilters[static_cast<int>(CollectionMode::QTE)] = {"Category"};
    typeToFilters[static_cast<int>(CollectionMode::Videos)] = {"Area", "Mission"};
}

void CollectionView::InitLocalisation(LocalisationView* view, const LocString& title, const LocString& toggleCards,
                                      const LocString& toggleCombos, const LocString& toggleBonus,
                                      const LocString& toggleQte, const LocString& toggleVideos,
                                      const LocString& frontHeaderCaracteristics,
                                      const LocString& backMoreInformation, const LocString& bonus,
                                      const LocString& resetFilters, const LocString& noResultTitle,
                                      const LocString& noResultText) {
    // Kept for ShowQTEView, which sets the quiz texts long after this call.
    localisationView = view;
    SetLocalisedText(localisationView, collectionTitle.Get(), title);
    ShowToggleLabels(localisationView, cardsToggle.Get(), toggleCards);
    ShowToggleLabels(localisationView, bonusCardsToggle.Get(), toggleBonus);
    ShowToggleLabels(localisationView, qteToggle.Get(), toggleQte);
    ShowToggleLabels(localisationView, videosToggle.Get(), toggleVideos);
    ShowToggleLabels(localisationView, combosToggle.Get(), toggleCombos);
    if (eng::Button* reset = resetFiltersButton.Get()) {
        SetLocalisedText(localisationView, reset->Object().FindChild<eng::Text>("Text"), resetFilters);
    }
    if (eng::SceneObject* panel = noResult.Get()) {
        SetLocalisedText(localisationView, panel->FindChild<eng::Text>("Title"), noResultTitle);
        SetLocalisedText(localisationView, panel->FindChild<eng::Text>("Text"), noResultText);
    }
    if (itemCardFactory) itemCardFactory->InitLocalisation(view, frontHeaderCaracteristics, backMoreInformation);
    if (bonusCardFactory) bonusCardFactory->InitLocalisation(view, bonus, backMoreInformation);
}

// Only fires an animator trigger; no object is activated or deactivated here, and without an
// animator nothing happens.
void CollectionView::SetVisibilityPopup(bool visible) {
    Trigger(collectionContainerAnimator.Get(),
            visible ? utils::UIConsts::TRIGGER_ANIMATOR_SHOW : utils::UIConsts::TRIGGER_ANIMATOR_HIDE);
}

void CollectionView::Show() {
    SetVisibilityPopup(true);
    generatePageContent();
}

void CollectionView::OnCloseButtonClicked() {
    SetVisibilityPopup(false);
    ClickSound();
    if (OnClickOnClose) OnClickOnClose();
}

// Touching the overlay takes the same path as the close button, including the sound and the
// OnClickOnClose hook.
void CollectionView::HideCollection() { OnCloseButtonClicked(); }

void CollectionView::ClickSound() {
    if (PlayFX) PlayFX(managers::Sounds::clic, false);
}

// The old container is hidden before the hook and updatePage run, and the current one is read
// again afterwards, so a change of currentContentContainer in between is respected. Until
// GenerateFilters clears it, listFilters still holds the previous mode's dropdowns.
void CollectionView::switchCollectionType(bool isOn, CollectionMode mode) {
    ClickSound();
    if (!isOn) return;
    if (eng::SceneObject* previous = ParentOf(currentContentContainer)) previous->SetActive(false);
    // Runs before currentMode is set, so during the hook the view still reports the old mode; the
    // new one is passed as the argument.
    if (OnModeToggle) OnModeToggle(mode);
    currentMode = mode;
    updatePage();
    if (eng::SceneObject* filters = filtersContainer.Get()) {
        for (eng::SceneObject* child : filters->GetChildren()) {
            // The reset button is bound once in Bind and has to survive; the other children are
            // the old mode's dropdowns.
            if (child->Name() != RESET_FILTERS_NAME) eng::Destroy(*child);
        }
    }
    // Dropdowns are made only when there is a container to show.
    if (eng::SceneObject* shown = ParentOf(currentContentContainer)) {
        shown->SetActive(true);
        GenerateFilters(mode);
    }
}

void CollectionView::GenerateFilters(CollectionMode mode) {
    // Cleared before the range check, so Bonus (4, with an array of size 4) returns with an empty
    // list instead of the last mode's dropdowns. FillFilters is not called in that case.
    listFilters.clear();
    if (eng::Button* reset = resetFiltersButton.Get()) reset->Object().SetActive(false);
    const int modeIndex = static_cast<int>(mode);
    if (modeIndex < 0 || modeIndex >= static_cast<int>(typeToFilters.size())) return;
    try {
        for (std::size_t i = 0; i < typeToFilters[static_cast<std::size_t>(modeIndex)].size(); ++i) {
            eng::SceneObject* made = filterTemplate.empty() || !filtersContainer
                                         ? nullptr
                                         : eng::Instantiate(filterTemplate, filtersContainer.Get());
            eng::Dropdown* dropdown = made != nullptr ? made->GetComponent<eng::Dropdown>() : nullptr;
            if (dropdown == nullptr) {
                utils::JLog::Error(*this, "GenerateFilters - the filter template gives no dropdown");
                // Stops at the first failure, yet FillFilters still runs with what was made. With
                // no template, Items hands it 0 dropdowns instead of 4, so the hook must check the
                // size before it indexes.
                break;
            }
            eng::RectTransform::Of(*made).localScale = glm::vec3(1.0f);
            listFilters.emplace_back(dropdown);
            // The handler holds a Ref rather than the raw pointer, so OnFilterValueChanged can
            // test whether the dropdown is still there.
            eng::Ref<eng::Dropdown> changed = dropdown;
            dropdown->onValueChanged.Add(eng::HandlerKey::Explicit(this), *made, [this, changed](int /*value*/) {
                // Must be set before the call, which reads currentFilter to find the animator to
                // update.
                currentFilter = changed;
                OnFilterValueChanged();
            });
        }
        // The change handlers are already attached, so a change event raised while the hook fills
        // the dropdowns reaches OnFilterValueChanged.
        if (FillFilters) FillFilters(mode, listFilters);
    } catch (const std::exception& error) {
        // The mode keeps the dropdowns made so far.
        utils::JLog::Error(*this, std::string("GenerateFilters - ") + error.what());
    }
}

void CollectionView::OnFilterValueChanged() {
    ClickSound();
    // Comes before updatePage so that the manager can refilter its lists before the page is drawn
    // from them.
    if (DropDownValueChanged) DropDownValueChanged(currentMode);
    bool anyFilter = false;
    for (const eng::Ref<eng::Dropdown>& dropdown : listFilters) {
        // Value 0 stands for no filter. In Items, values 0, 2, 0, 0 show the reset button, and all
        // zeros hide it.
        if (dropdown && dropdown->GetValue() != 0) anyFilter = true;
    }
    if (eng::Button* reset = resetFiltersButton.Get()) reset->Object().SetActive(anyFilter);
    if (eng::Dropdown* changed = currentFilter.Get()) {
        if (auto* animator = changed->Object().GetComponent<eng::Animator>()) {
            // Only the dropdown changed last is updated; the others keep the state from their own
            // last change.
            animator->SetBool("IsFiltered", changed->GetValue() != 0);
        }
    }
    updatePage();
}

void CollectionView::ResetFilters() {
    ClickSound();
    // Copied: a value change redraws the page but keeps the dropdowns.
    const Dropdowns dropdowns = listFilters;
    for (const eng::Ref<eng::Dropdown>& dropdown : dropdowns) {
        if (eng::Dropdown* shown = dropdown.Get()) {
            // With values 2, 0, 3, 0, the change event of the first dropdown still finds the 3 and
            // keeps the reset button; the event of the third finds only zeros and hides it.
            shown->SetValue(0);
            // Set directly, so the animator is right even when the value was already 0 and raised
            // no change.
            if (auto* animator = shown->Object().GetComponent<eng::Animator>()) animator->SetBool("IsFiltered", false);
        }
    }
    if (eng::Button* reset = resetFiltersButton.Get()) reset->Object().SetActive(false);
}

// The answer rows stay in place while the viewer hides; the next ShowQTEView destroys them.
void CollectionView::CloseQteView() { Trigger(qteViewer.Get(), utils::UIConsts::TRIGGER_ANIMATOR_HIDE); }

void CollectionView::ShowQTEView(const std::shared_ptr<model::Qte>& qte) {
    // Leaves before anything is touched, so without the hook or a quiz the viewer keeps its state
    // and its old rows.
    if (!GetQteLoc || !qte) return;
    if (eng::SceneObject* answers = qteAnswerContainer.Get()) {
        for (eng::SceneObject* row : answers->GetChildren()) eng::Destroy(*row);
    }
    Trigger(qteViewer.Get(), utils::UIConsts::TRIGGER_ANIMATOR_SHOW);
    const managers::QTELocalization texts = GetQteLoc(qte);
    SetLocalisedText(localisationView, qteQuestion.Get(), texts.QTEQuestion);
    // The list of good answers is a pointer that may be null, so null and empty are treated alike.
    const bool hasGoodAnswer = qte->listGoodAnswersIds && !qte->listGoodAnswersIds->empty();
    // A quiz without a good answer shows its answers with neither mark.
    if (!hasGoodAnswer) utils::JLog::Error(*this, "ShowQTEView - the quiz " + qte->id + " has no good answer");
    for (std::size_t i = 0; i < texts.QTEAnswers.size(); ++i) {
        eng::SceneObject* row = qteChoiceTemplate.empty() || !qteAnswerContainer
                                    ? nullptr
                                    : eng::Instantiate(qteChoiceTemplate, qteAnswerContainer.Get());
        // Without a template or container the viewer still opens with its question, but has no
        // answer rows.
        if (row == nullptr) break;
        SetLocalisedText(localisationView, row->GetComponentInChildren<eng::Text>(true), texts.QTEAnswers[i]);
        if (hasGoodAnswer) {
            // Answers and their ids are matched by position, and only the first good id counts.
            // With ids a, b, c and b as the first good one, the rows show Bad, Good, Bad. An
            // answer beyond the end of the id list is marked Bad.
            const bool good = i < texts.QTEAnswersId.size() && texts.QTEAnswersId[i] == qte->listGoodAnswersIds->front();
            if (eng::SceneObject* mark = row->FindChild(good ? "Good" : "Bad")) mark->SetActive(true);
        }
        if (eng::SceneObject* icon = row->FindChild("Icon")) icon->SetActive(false);
    }
}

void CollectionView::OnCardClicked(eng::SceneObject* card) {
    ClickSound();
    // The click sounds in every mode, but only Items and Bonus pass the card on to OnClickOnCard.
    if (currentMode != CollectionMode::Items && currentMode != CollectionMode::Bonus) return;
    if (OnClickOnCard) OnClickOnCard(card);
}

}  // namespace jyr::views
