#pragma once

#include <memory>
#include <string>

#include "data/model/List.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "mission/RewardType.h"

namespace eng {
class Animator;
class Button;
class SceneObject;
}  // namespace eng

namespace jyr::model {
class BonusCard;
class Card;
class ItemCard;
class OperatorEffect;
}  // namespace jyr::model

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace Assets::Scripts::IntegrationHelpers {
class CarouselDisplay;
}

namespace jyr::views {

class BonusCardFactory;
class ItemCardFactory;
class LocalisationView;

// The rewards screen: the rewards won, as cards face down on a looping
// carousel. Each card's back shows what was won (an item card, a bonus card
// or business hours) and its cover the kind of reward; the player turns a
// card over by tapping it, or every card by tapping the overlay, and the
// validate button closes the screen. It decides nothing: the rewards phase
// adds the cards, counts those still to turn and ends the phase.
class MissionRewardsView : public eng::Component {
public:
    using RewardType = managers::RewardType;
    using CarouselDisplay = Assets::Scripts::IntegrationHelpers::CarouselDisplay;
    using OperatorEffects = model::List<std::shared_ptr<model::OperatorEffect>>;

    // Selects the back of a card.
    enum class BackType { BusinessHour = 0, BonusCard = 1, ItemCard = 2 };

    static inline const std::string SCREEN = "Canvas/UI/Rewards";
    static inline const std::string OVERLAY = SCREEN + "/Overlay";
    static inline const std::string CONTAINER = SCREEN + "/Rewards_Container";
    static inline const std::string PREVIOUS_BUTTON = SCREEN + "/Previous_Button";
    static inline const std::string NEXT_BUTTON = SCREEN + "/Next_Button";
    static inline const std::string VALIDATE_BUTTON = SCREEN + "/ValidateButton";
    static inline const std::string REWARD_CARD_TEMPLATE = "Gui_Assets/Prefabs/RewardCard";
    // The trigger of a card's cover that turns the card over.
    static inline const std::string TURN_TRIGGER = "Turn";

    MissionRewardsView();
    ~MissionRewardsView() override;

    // Set by the rules, remove then add.
    eng::Event<const std::string&> OnClickOnReward;
    eng::Event<> OnClickOnPreviousButton;
    eng::Event<> OnClickOnNextButton;
    eng::Event<> OnClickOnValidateButton;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    void InitLocalisation(LocalisationView* localisationView, const LocString& frontHeaderCaracteristics,
                          const LocString& backMoreInformation, const LocString& bonus, const LocString& extraEnergy);

    // Destroys every card of an earlier showing.
    void Init();
    void AddItemCard(const model::ItemCard& itemCard, const LocString& title);
    void AddBonusCard(const model::BonusCard& bonusCard, const LocString& title, const OperatorEffects& operatorEffects,
                      RewardType rewardType);
    void AddBusinessHourCard(const std::string& id, int value, RewardType rewardType);

    void SetVisibilityRewards(bool visible);
    void SetVisibilityRewardsInstantly(bool visible);
    void SetInteractibilityCloseButton(bool interactable);
    void SetRewardFront(eng::SceneObject* rewardGO, RewardType rewardType);

    void ClickOnReward(const std::string& id);
    void ClickOnValidateButton();
    void ClickOnPreviousButton();
    void ClickOnNextButton();

    // The animator trigger of a card's cover for a kind of reward.
    static const char* FrontTrigger(RewardType rewardType);

    eng::Ref<eng::Animator> rewardsAnimator;
    eng::Ref<eng::SceneObject> overlayGO;
    eng::Ref<eng::SceneObject> containerGO;
    eng::Ref<CarouselDisplay> containerCarouselDisplay;
    eng::Ref<eng::Button> previousButton;
    eng::Ref<eng::Button> nextButton;
    eng::Ref<eng::Button> validateButton;
    std::unique_ptr<ItemCardFactory> itemCardFactory;
    std::unique_ptr<BonusCardFactory> bonusCardFactory;
    LocalisationView* localisationView = nullptr;
    LocString loc_extraEnergy;

private:
    eng::SceneObject* CreateRewardGO(const std::string& id);
    void ActiveGoodVisual(eng::SceneObject* rewardGO, BackType backType);
    void SetRewardBack(eng::SceneObject* rewardGO, const model::Card& card, const LocString& title, bool isItemCard);
    eng::Routine SetRewardFront_AfterWaiting(eng::Ref<eng::SceneObject> rewardGO, RewardType rewardType);
    void TurnAllCards();
    void ShowText(eng::SceneObject* parent, const std::string& name, const LocString& text);
};

}  // namespace jyr::views
