#pragma once

#include <memory>
#include <string>

#include "data/model/List.h"
#include "data/views/LocString.h"
#include "engine/runtime/Event.h"
#include "mission/RewardType.h"

namespace jyr::model {
class BonusCard;
class ItemCard;
class OperatorEffect;
}  // namespace jyr::model

namespace jyr::managers {

// The rewards screen as the rewards phase drives it, and the shared popup's
// instruction bar it hides at the end. Implemented over the real views in
// the view links; tests link a recording face.
class RewardsScreen {
public:
    using OperatorEffects = model::List<std::shared_ptr<model::OperatorEffect>>;

    virtual ~RewardsScreen() = default;

    virtual void InitLocalisation(const views::LocString& frontHeaderCaracteristics,
                                  const views::LocString& backMoreInformation, const views::LocString& bonus,
                                  const views::LocString& extraEnergy) = 0;
    // Empties the screen of every card of an earlier showing.
    virtual void Init() = 0;
    virtual void AddItemCard(const std::shared_ptr<model::ItemCard>& itemCard, const views::LocString& title) = 0;
    virtual void AddBonusCard(const std::shared_ptr<model::BonusCard>& bonusCard, const views::LocString& title,
                              const OperatorEffects& operatorEffects, RewardType rewardType) = 0;
    virtual void AddBusinessHourCard(const std::string& id, int value, RewardType rewardType) = 0;
    virtual void SetVisibilityRewards(bool visible) = 0;
    virtual void SetVisibilityRewardsInstantly(bool visible) = 0;
    // The validate button.
    virtual void SetInteractibilityCloseButton(bool interactable) = 0;
    // The shared popup's instruction bar.
    virtual void HideConsigne() = 0;

    // A card was turned over: its id.
    eng::Event<const std::string&> OnClickOnReward;
    eng::Event<> OnClickOnPreviousButton;
    eng::Event<> OnClickOnNextButton;
    eng::Event<> OnClickOnValidateButton;
};

}  // namespace jyr::managers
