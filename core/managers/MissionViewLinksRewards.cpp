/*
 * Connects the rewards phase of a mission to the views the registry currently holds.
 * LinkRewardsViews points one long-lived adapter at those views and then publishes it in the
 * mission links, so calls travel from the phase through the adapter to the screen or popup, while
 * button events travel back the other way. The adapter stores references to views and no state of
 * its own, so it has to be linked again whenever the registry receives new views.
 */
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/MissionViewLinks.h"
#include "core/managers/ViewEventForwarding.h"
#include "core/views/PopupView.h"
#include "data/model/Card.h"
#include "data/views/LocalisationView.h"
#include "engine/object/Ref.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/RewardsScreens.h"
#include "mission_screens/MissionRewardsView.h"

namespace jyr::managers {

namespace {

// The rewards phase's calls forwarded to the registry's rewards screen and
// shared popup; the screen's events raised as the face's. A face whose view
// is gone does nothing.
class RewardsFace final : public RewardsScreen {
public:
    // The three references are replaced even when the screen is missing, so views from an earlier
    // call are not kept. In that case no event is forwarded until a later Link finds a screen.
    void Link(GlobalViewsManager& views) {
        view = views.missionRewardsView;
        popup = views.popupView;
        localisationView = views.localisationView;
        views::MissionRewardsView* screen = view.Get();
        if (screen == nullptr) return;
        Forward(screen->OnClickOnReward, OnClickOnReward, *screen);
        Forward(screen->OnClickOnPreviousButton, OnClickOnPreviousButton, *screen);
        Forward(screen->OnClickOnNextButton, OnClickOnNextButton, *screen);
        Forward(screen->OnClickOnValidateButton, OnClickOnValidateButton, *screen);
    }
    void InitLocalisation(const views::LocString& front, const views::LocString& back, const views::LocString& bonus,
                          const views::LocString& extraEnergy) override {
        if (view) view->InitLocalisation(localisationView.Get(), front, back, bonus, extraEnergy);
    }
    void Init() override {
        if (view) view->Init();
    }
    void AddItemCard(const std::shared_ptr<model::ItemCard>& itemCard, const views::LocString& title) override {
        // The card is checked together with the screen because the view is handed the object
        // itself: a null pointer adds nothing instead of being dereferenced.
        if (view && itemCard) view->AddItemCard(*itemCard, title);
    }
    void AddBonusCard(const std::shared_ptr<model::BonusCard>& bonusCard, const views::LocString& title,
                      const OperatorEffects& operatorEffects, RewardType rewardType) override {
        if (view && bonusCard) view->AddBonusCard(*bonusCard, title, operatorEffects, rewardType);
    }
    void AddBusinessHourCard(const std::string& id, int value, RewardType rewardType) override {
        if (view) view->AddBusinessHourCard(id, value, rewardType);
    }
    void SetVisibilityRewards(bool visible) override {
        if (view) view->SetVisibilityRewards(visible);
    }
    void SetVisibilityRewardsInstantly(bool visible) override {
        if (view) view->SetVisibilityRewardsInstantly(visible);
    }
    void SetInteractibilityCloseButton(bool interactable) override {
        if (view) view->SetInteractibilityCloseButton(interactable);
    }
    void HideConsigne() override {
        // Goes to the shared popup, so it still works when the rewards screen itself is gone.
        if (popup) popup->HideConsigne();
    }

private:
    eng::Ref<views::MissionRewardsView> view;
    eng::Ref<views::PopupView> popup;
    eng::Ref<views::LocalisationView> localisationView;
};

}  // namespace

void LinkRewardsViews(GlobalViewsManager& views) {
    // Must outlive the call, since the mission links keep its bare address; later calls relink
    // this same object.
    static RewardsFace rewards;
    rewards.Link(views);
    GetMissionLinks().rewardsScreen = &rewards;
}

}  // namespace jyr::managers
