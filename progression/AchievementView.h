#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "data/managers/SavedDataType.h"
#include "data/model/Achievement.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace eng {
class Animator;
class Button;
class Text;
class Toggle;
}  // namespace eng

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {
class LocalisationView;

// The achievements popup (a paged list of rows with their progress and claim
// buttons), the banner of a completed achievement, the certificate popup and
// the top bar's achievements button. It holds no rules: it reads and acts
// through the hooks the achievement manager sets.
class AchievementView : public eng::Component {
public:
    using AchievementPtr = std::shared_ptr<model::Achievement>;
    using ClaimOutcome = std::function<void(bool claimed)>;

    static constexpr int elementsPerPage = 6;
    static constexpr double CERTIFICATE_POPUP_SECONDS = 7.0;

    // Hooks set by the manager.
    std::function<LocString(const std::string& id)> GetDescLoc;
    std::function<int(model::AchievementType type)> GetAllValue;
    std::function<int(const std::string& id, managers::SavedDataType type)> GetElementSavedState;
    std::function<void(const AchievementPtr& achievement, ClaimOutcome outcome)> ClaimReward;
    std::function<void()> OnOpenAchievementPopup;
    std::function<void()> OnClickOnClose;
    std::function<void()> OnPageTurned;
    std::function<void(managers::Sounds id, bool loop)> PlayFX;

    // The data's own list, sorted by id (set by the manager).
    model::List<AchievementPtr> achievements;
    int currentPage = 0;
    bool pageTurnAllowed = true;
    std::vector<eng::Ref<eng::Toggle>> pageIndicators;

    LocalisationView* localisationView = nullptr;
    LocString loc_claim;
    LocString loc_claimed;

    eng::Ref<eng::Animator> popupAnimator;
    eng::Ref<eng::SceneObject> overlay;
    eng::Ref<eng::SceneObject> rowsContainer;
    eng::Ref<eng::SceneObject> pageIndicatorsContainer;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::Button> previousButton;
    eng::Ref<eng::Button> nextButton;
    eng::Ref<eng::Button> achievementButton;
    eng::Ref<eng::Animator> eventPopupAnimator;
    eng::Ref<eng::Animator> eventBadgeAnimator;
    eng::Ref<eng::Text> eventTitleText;
    eng::Ref<eng::Text> eventCongratsText;
    eng::Ref<eng::Animator> certificatePopupAnimator;
    eng::Ref<eng::Text> certificateTitleText;
    eng::Ref<eng::Text> certificateMainText;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    void InitLocalisation(LocalisationView* view, const LocString& title, const LocString& claim,
                          const LocString& claimed, const LocString& congratulations, const LocString& certificateTitle,
                          const LocString& certificateMain);

    void Show();
    void SetVisibilityPopup(bool visible);
    void SetAchievementButtonVisible(bool visible);
    eng::SceneObject* AchievementButtonObject() const;

    void initPageIndicators();
    void generatePageContent();
    int PageCount() const;

    void ShowEventPopup(const model::Achievement& achievement);
    void EventPopupOff();
    void ShowCertiPopup(bool visible);
    eng::Routine WaitForPageLoaded();

    void OnNextButtonClicked();
    void OnPreviousButtonClicked();
    void OnPageIndicatorChanged(int pageIndex, bool isOn);
    void OnCollectionPageTurnOver();
    void OnCloseButtonClicked();
    void OnAchievementButtonClicked();
    // A tap on a row's claim button.
    void ClaimAction(const AchievementPtr& achievement, eng::Ref<eng::Button> button);

    // "Type_" and the word of the achievement's kind.
    static std::string GetTrigger(const model::Achievement& achievement);
    // The preference that says the account is a validated travel agent.
    static bool IsTravelAgentValidated();

private:
    void BuildRow(const AchievementPtr& achievement);
    void TurnTo(int page);
    void SetPageButtons(bool previous, bool next);
    eng::Routine HideCertificatePopupLater();
};

}  // namespace jyr::views
