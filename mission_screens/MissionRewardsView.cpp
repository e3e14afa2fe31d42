/*
 * Builds the reward cards, fills in both their faces and passes the player's taps on as events.
 * Bind comes first, since it finds the scene parts and creates the two card factories that
 * InitLocalisation then hands its texts to. For each showing, Init empties the container and the
 * carousel, and the Add methods then put in one card per call. Each of them creates the card from
 * the template, picks the visible back, starts a coroutine for the cover and fills in the details.
 * The card objects belong to the scene: this class keeps no list of them.
 */
#include "mission_screens/MissionRewardsView.h"

#include "core/input/InteractionTouch.h"
#include "core/log/JLog.h"
#include "core/ui/CarouselDisplay.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/views/LocalisedText.h"
#include "data/model/Card.h"
#include "data/model/Effect.h"
#include "engine/anim/Animator.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mission_views/BonusCardFactory.h"
#include "mission_views/ItemCardFactory.h"

namespace jyr::views {

using utils::JLog;
using utils::SceneObjectUtils;

namespace {

// A part of a reward card, found by name at any depth.
eng::SceneObject* Part(eng::SceneObject* parent, const std::string& name, bool required) {
    // A null parent gives null, so lookups can be chained without a check between them.
    return parent ? SceneObjectUtils::GetSceneObjectInChildrenRecursivly(parent, name, required) : nullptr;
}

// Gives null both when the part is missing and when it lacks the component, so callers need a
// single check.
template <class T>
T* PartComponent(eng::SceneObject* parent, const std::string& name, bool required) {
    eng::SceneObject* part = Part(parent, name, required);
    return part ? part->GetComponent<T>() : nullptr;
}

// Takes a path without extension and tries it as PNG and SVG. With no current runtime the answer
// is false, which makes the caller keep the template's picture.
bool PictureLoads(const std::string& path) {
    eng::Runtime* runtime = eng::Runtime::Current();
    return runtime != nullptr && runtime->GetResources().Locate(path, {".png", ".svg"}).Ok();
}

}  // namespace

// Constructor and destructor are defined here, not in the header, because the header only
// forward-declares the factories and unique_ptr needs the complete type to delete them.
MissionRewardsView::MissionRewardsView() = default;
MissionRewardsView::~MissionRewardsView() = default;

// --- Binding --------------------------------------------------------------------------

void MissionRewardsView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    eng::SceneObject* root = hierarchy.GetRootSceneObject();
    // A second Bind replaces both factories, so InitLocalisation has to run again to give the new
    // ones their texts.
    itemCardFactory = std::make_unique<ItemCardFactory>(root);
    bonusCardFactory = std::make_unique<BonusCardFactory>(root);

    rewardsAnimator = hierarchy.GetComponent<eng::Animator>(SCREEN, true);
    overlayGO = hierarchy.GetSceneObject(OVERLAY, true);
    containerGO = hierarchy.GetSceneObject(CONTAINER, true);
    // The overlay is wired only when the container exists, since its tap acts on the container's
    // carousel.
    if (eng::SceneObject* container = containerGO.Get()) {
        containerCarouselDisplay = container->GetComponent<CarouselDisplay>();
        if (eng::SceneObject* overlay = overlayGO.Get()) {
            auto* touch = overlay->GetComponent<utils::InteractionTouch>();
            // Reuses the touch component if the overlay has one, so binding again does not add a
            // second.
            if (touch == nullptr) touch = &overlay->AddComponent<utils::InteractionTouch>();
            // Removed before being added, so that a repeated Bind leaves one handler and one tap
            // does not turn the cards twice. The buttons below follow the same pattern.
            touch->OnTouch.Remove(this, &MissionRewardsView::TurnAllCards);
            touch->OnTouch.Add(this, &MissionRewardsView::TurnAllCards);
        }
    }

    previousButton = hierarchy.GetComponent<eng::Button>(PREVIOUS_BUTTON, true);
    nextButton = hierarchy.GetComponent<eng::Button>(NEXT_BUTTON, true);
    validateButton = hierarchy.GetComponent<eng::Button>(VALIDATE_BUTTON, true);
    if (eng::Button* previous = previousButton.Get()) {
        previous->onClick.Remove(this, &MissionRewardsView::ClickOnPreviousButton);
        previous->onClick.Add(this, &MissionRewardsView::ClickOnPreviousButton);
        // Both arrows start hidden, and nothing in this class shows them again.
        previous->Object().SetActive(false);
    }
    if (eng::Button* next = nextButton.Get()) {
        next->onClick.Remove(this, &MissionRewardsView::ClickOnNextButton);
        next->onClick.Add(this, &MissionRewardsView::ClickOnNextButton);
        next->Object().SetActive(false);
    }
    if (eng::Button* validate = validateButton.Get()) {
        validate->onClick.Remove(this, &MissionRewardsView::ClickOnValidateButton);
        validate->onClick.Add(this, &MissionRewardsView::ClickOnValidateButton);
    }
}

// The overlay's tap: the carousel presses every card's turn-over button.
void MissionRewardsView::TurnAllCards() {
    if (CarouselDisplay* carousel = containerCarouselDisplay.Get()) carousel->TurnAllCards();
}

void MissionRewardsView::InitLocalisation(LocalisationView* view, const LocString& frontHeaderCaracteristics,
                                          const LocString& backMoreInformation, const LocString& bonus,
                                          const LocString& extraEnergy) {
    // The extra energy text is kept here because AddBusinessHourCard writes it itself, without a
    // factory; the other texts go straight to the factories.
    localisationView = view;
    loc_extraEnergy = extraEnergy;
    if (itemCardFactory) itemCardFactory->InitLocalisation(view, frontHeaderCaracteristics, backMoreInformation);
    if (bonusCardFactory) bonusCardFactory->InitLocalisation(view, bonus, backMoreInformation);
}

// --- Showing ---------------------------------------------------------------------------

void MissionRewardsView::Init() {
    if (eng::SceneObject* container = containerGO.Get()) {
        for (eng::SceneObject* child : container->GetChildren()) {
            // Hidden at once: the objects go at the end of the frame.
            child->SetActive(false);
            eng::Destroy(*child);
        }
    }
    // The carousel keeps its own record of the cards given to it by AddElement, so it must be
    // cleared as well or it would still refer to cards about to be destroyed.
    if (CarouselDisplay* carousel = containerCarouselDisplay.Get()) carousel->Clear(true);
}

void MissionRewardsView::SetVisibilityRewards(bool visible) {
    // Only sends a trigger. After SetVisibilityRewardsInstantly(false) the animator's object is
    // inactive, and this method does not switch it back on.
    if (eng::Animator* animator = rewardsAnimator.Get()) animator->SetTrigger(visible ? "Show" : "Hide");
}

void MissionRewardsView::SetVisibilityRewardsInstantly(bool visible) {
    eng::Animator* animator = rewardsAnimator.Get();
    if (animator == nullptr) return;
    if (visible) {
        // The object is switched on before its trigger and, in the other branch, off after it, so
        // that the call itself never sends a trigger to an object it has just deactivated.
        animator->Object().SetActive(true);
        animator->SetTrigger("ON");
    } else {
        animator->SetTrigger("OFF");
        animator->Object().SetActive(false);
    }
}

void MissionRewardsView::SetInteractibilityCloseButton(bool interactable) {
    if (eng::Button* validate = validateButton.Get()) validate->SetInteractable(interactable);
}

// --- Cards -----------------------------------------------------------------------------

eng::SceneObject* MissionRewardsView::CreateRewardGO(const std::string& id) {
    // Made under the container, which is also the carousel's elements
    // container: the card goes with the container's children on Init.
    eng::SceneObject* rewardGO = eng::Instantiate(REWARD_CARD_TEMPLATE, containerGO.Get());
    // The Add methods stop on this null, so a failed card leaves no entry in the carousel.
    if (rewardGO == nullptr) {
        JLog::Error(*this, "Failed to instantiate the reward prefab");
        return nullptr;
    }
    // The name is the reward's id, so two rewards with the same id give two cards of the same
    // name, and their taps report the same id.
    rewardGO->SetName(id);
    if (CarouselDisplay* carousel = containerCarouselDisplay.Get()) carousel->AddElement(rewardGO);
    if (auto* turn = PartComponent<eng::Button>(rewardGO, "ReturnCard_Button", false)) {
        // Held as a Ref because the tap comes much later. When the template has no "Front" part
        // the Ref is empty: the tap then skips the animation but is still reported.
        eng::Ref<eng::Animator> front(PartComponent<eng::Animator>(rewardGO, "Front", false));
        // The lambda copies id, as the parameter is a reference that may not outlive this call.
        turn->onClick.Add(eng::HandlerKey::Explicit(this), *rewardGO, [this, id, front] {
            // The cover folds away by the template's own animation.
            if (eng::Animator* cover = front.Get()) cover->SetTrigger(TURN_TRIGGER);
            // Raised at the tap itself, without waiting for the cover's animation to finish.
            if (!OnClickOnReward.IsEmpty()) OnClickOnReward.Invoke(id);
        });
    }
    return rewardGO;
}

void MissionRewardsView::ActiveGoodVisual(eng::SceneObject* rewardGO, BackType backType) {
    // Each part is set both on and off explicitly, so the result does not depend on how the
    // template was saved. For an item card, "Card" and "Image_Color" are on while
    // "Bonus_Image_Color" and "BusinessHour" are off; for business hours the whole "Card" part is
    // off.
    if (eng::SceneObject* card = Part(rewardGO, "Card", false)) {
        card->SetActive(backType != BackType::BusinessHour);
        if (eng::SceneObject* item = Part(card, "Image_Color", false)) item->SetActive(backType == BackType::ItemCard);
        if (eng::SceneObject* bonus = Part(card, "Bonus_Image_Color", false)) {
            bonus->SetActive(backType == BackType::BonusCard);
        }
    }
    if (eng::SceneObject* hours = Part(rewardGO, "BusinessHour", false)) {
        hours->SetActive(backType == BackType::BusinessHour);
    }
}

const char* MissionRewardsView::FrontTrigger(RewardType rewardType) {
    switch (rewardType) {
        case RewardType::Gift: return "Luck";
        case RewardType::BusinessHour: return "BH";
        case RewardType::BonusCard: return "Bonus";
        case RewardType::Building: return "Building";
    }
    // Reached only by a value outside the enum, since the switch covers each named kind.
    return "Luck";
}

void MissionRewardsView::SetRewardFront(eng::SceneObject* rewardGO, RewardType rewardType) {
    if (rewardGO == nullptr) return;
    // Returns at once: the cover gets its trigger later, after the caller has filled in the back.
    // A Ref is passed because Init may destroy the card in the meantime.
    StartCoroutine(SetRewardFront_AfterWaiting(eng::Ref<eng::SceneObject>(rewardGO), rewardType));
}

// The cover's animator takes its trigger once the card's first frame is over.
eng::Routine MissionRewardsView::SetRewardFront_AfterWaiting(eng::Ref<eng::SceneObject> rewardGO,
                                                             RewardType rewardType) {
    co_await eng::WaitForEndOfFrame();
    // Read again after the wait; a card destroyed meanwhile gives null and the routine ends
    // quietly.
    eng::SceneObject* card = rewardGO.Get();
    if (card == nullptr) co_return;
    if (auto* front = PartComponent<eng::Animator>(card, "Front", false)) front->SetTrigger(FrontTrigger(rewardType));
}

void MissionRewardsView::ShowText(eng::SceneObject* parent, const std::string& name, const LocString& text) {
    if (auto* shown = PartComponent<eng::Text>(parent, name, true)) SetLocalisedText(localisationView, shown, text);
}

void MissionRewardsView::SetRewardBack(eng::SceneObject* rewardGO, const model::Card& card, const LocString& title,
                                       bool isItemCard) {
    // The cast gives the conditional a common type, as pointers to two different factories do not
    // convert to each other. The pointer is null before Bind, and the colours then fall back to
    // default values.
    CardFactory* factory = isItemCard ? static_cast<CardFactory*>(itemCardFactory.get()) : bonusCardFactory.get();
    const eng::Color textColor = factory ? factory->GetColor(card.colorId, true, true) : eng::Color{};
    const eng::Color bandColor = factory ? factory->GetColor(card.colorId, false, true) : eng::Color{};

    eng::SceneObject* colorGO = Part(rewardGO, isItemCard ? "Image_Color" : "Bonus_Image_Color", true);
    if (colorGO != nullptr) {
        // Only item cards take the band colour, and the title colour below; a bonus card keeps the
        // template's colours.
        if (auto* band = colorGO->GetComponent<eng::Image>(); band != nullptr && isItemCard) band->color = bandColor;
        // The card's id doubles as the file name: an item card with id A looks for
        // "Gui_Assets/Card_Images/A", a bonus card for the same name in the other folder.
        const std::string picture = (isItemCard ? "Gui_Assets/Card_Images/" : "Gui_Assets/BonusCard_Images/") + card.id;
        if (auto* image = PartComponent<eng::Image>(colorGO, "Image", true);
            image != nullptr && PictureLoads(picture)) {
            image->sprite = picture;
        }
    }
    if (auto* text = PartComponent<eng::Text>(rewardGO, "Title_Text", true)) {
        SetLocalisedText(localisationView, text, title);
        if (isItemCard) text->color = textColor;
    }
}

void MissionRewardsView::AddItemCard(const model::ItemCard& itemCard, const LocString& title) {
    eng::SceneObject* rewardGO = CreateRewardGO(itemCard.id);
    if (rewardGO == nullptr) return;
    ActiveGoodVisual(rewardGO, BackType::ItemCard);
    // An item card's cover is fixed to Building, whereas the other two Add methods let the caller
    // choose it.
    SetRewardFront(rewardGO, RewardType::Building);
    SetRewardBack(rewardGO, itemCard, title, true);
}

void MissionRewardsView::AddBonusCard(const model::BonusCard& bonusCard, const LocString& title,
                                      const OperatorEffects& operatorEffects, RewardType rewardType) {
    eng::SceneObject* rewardGO = CreateRewardGO(bonusCard.id);
    if (rewardGO == nullptr) return;
    ActiveGoodVisual(rewardGO, BackType::BonusCard);
    // Cover and back are independent: with Gift the card shows the "Luck" cover and still has a
    // bonus card behind it.
    SetRewardFront(rewardGO, rewardType);
    SetRewardBack(rewardGO, bonusCard, title, false);

    if (eng::SceneObject* diamond = Part(rewardGO, "Diamond_Indicator", false)) {
        diamond->SetActive(true);
        if (auto* cost = PartComponent<eng::Text>(diamond, "Value", true)) cost->text = std::to_string(bonusCard.cost);
    }
    eng::SceneObject* target = Part(rewardGO, "Target_Indicator", true);
    // The cover, back and cost are already set at this point, so giving up here loses only the
    // target details.
    if (target == nullptr) return;
    target->SetActive(true);
    auto* value = PartComponent<eng::Text>(target, "Value", true);
    eng::SceneObject* pictos = Part(target, "Pictos", true);
    if (pictos == nullptr) return;

    // Only the first effect is shown, however many the card lists. The list itself may be null,
    // hence the check before empty().
    const std::string effectId =
        bonusCard.effectsIds && !bonusCard.effectsIds->empty() ? bonusCard.effectsIds->front() : "";
    // The indicator is already switched on, so without a matching effect it keeps the template's
    // value and pictos.
    if (effectId.empty() || !operatorEffects) return;
    const model::OperatorEffect* effect = nullptr;
    // Null entries are skipped, and the first effect with the right id wins if there are
    // duplicates.
    for (const std::shared_ptr<model::OperatorEffect>& candidate : *operatorEffects) {
        if (candidate && candidate->id == effectId) {
            effect = candidate.get();
            break;
        }
    }
    if (effect == nullptr) return;
    BonusCardFactory::SetPicto(pictos, *effect);
    if (value != nullptr) {
        // Add puts a plus sign before the factor; any other operator type puts an x.
        value->text = (effect->operatorType == model::Operator_Type::Add ? "+" : "x") + std::to_string(effect->factor);
    }
}

// Skips SetRewardBack, since there is no card model, picture or title to show: the back is just an
// amount and a label.
void MissionRewardsView::AddBusinessHourCard(const std::string& id, int value, RewardType rewardType) {
    eng::SceneObject* rewardGO = CreateRewardGO(id);
    if (rewardGO == nullptr) return;
    ActiveGoodVisual(rewardGO, BackType::BusinessHour);
    SetRewardFront(rewardGO, rewardType);
    eng::SceneObject* hours = Part(rewardGO, "BusinessHour", false);
    if (hours == nullptr) return;
    hours->SetActive(true);
    // The plus sign is fixed text: 5 shows as "+5", but a negative value would show both signs.
    if (auto* shown = PartComponent<eng::Text>(hours, "Value", true)) shown->text = "+" + std::to_string(value);
    ShowText(hours, "ExtraEnergy", loc_extraEnergy);
}

// --- Buttons ---------------------------------------------------------------------------

void MissionRewardsView::ClickOnReward(const std::string& id) {
    // Raises the same event as a tap on the card but leaves the cover alone, because the turning
    // animation is started in the card's own button handler.
    if (!OnClickOnReward.IsEmpty()) OnClickOnReward.Invoke(id);
}

void MissionRewardsView::ClickOnValidateButton() {
    // Does not hide the screen; a listener has to call one of the visibility methods for that.
    if (!OnClickOnValidateButton.IsEmpty()) OnClickOnValidateButton.Invoke();
}

void MissionRewardsView::ClickOnPreviousButton() {
    if (!OnClickOnPreviousButton.IsEmpty()) OnClickOnPreviousButton.Invoke();
}

void MissionRewardsView::ClickOnNextButton() {
    if (!OnClickOnNextButton.IsEmpty()) OnClickOnNextButton.Invoke();
}

}  // namespace jyr::views
