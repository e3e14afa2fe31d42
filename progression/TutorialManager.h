#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/managers/BaseManager.h"
#include "data/model/List.h"
#include "data/model/Tutorial.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"

namespace eng {
class SceneObject;
class TemplateAsset;
class Text;
}  // namespace eng

namespace jyr::views {
class LocalisationView;
}

// The 43 moments of the game a tutorial step can wait for, in their order of
// declaration. A step names its hook by this text (its `eventId`).
#define MAREVO_TUTORIAL_HOOKS(X)        \
    X(OnWelcomePopupShown)              \
    X(OnWelcomePopupClosed)             \
    X(OnMissionListShown)               \
    X(OnMissionPopupShown)              \
    X(OnMissionOneOver)                 \
    X(OnZoomedIn)                       \
    X(OnMapPan)                         \
    X(OnDioramaOpen)                    \
    X(OnDioramaMove)                    \
    X(OnDioramaZoom)                    \
    X(OnBuildingAppeared)               \
    X(OnPointOfViewChanged)             \
    X(OnNavBetweenDioramas)             \
    X(OnDioramaExit)                    \
    X(OnMissionThreeOver)               \
    X(OnMissionStart)                   \
    X(OnCardDetailedViewShown)          \
    X(OnCardZoomViewTurnedOver)         \
    X(OnCardDetailedViewClosed)         \
    X(OnItemCardDropped)                \
    X(OnCharacsShown)                   \
    X(OnCharacsClosed)                  \
    X(OnTurnValidated)                  \
    X(OnTurnFeedbackAnimationOver)      \
    X(OnQTEShown)                       \
    X(OnQTEClosed)                      \
    X(OnDetailedCardPlayedShown)        \
    X(OnRewardPhaseBegin)               \
    X(OnAllRewardsShown)                \
    X(OnSelectionPhaseOver)             \
    X(OnDebriefingShown)                \
    X(OnTurnOneDetailsShown)            \
    X(OnMapShown)                       \
    X(OnMapHidden)                      \
    X(OnClickOnTurnDetails)             \
    X(OnTurnDetailsClosed)              \
    X(OnAccommodationPopupShown)        \
    X(OnAccommodationSelected)          \
    X(OnBonusCardSelectionPhaseBegin)   \
    X(OnGamePhaseBegin)                 \
    X(OnBonusCardDropped)               \
    X(OnSecondBonusCardDropped)         \
    X(OnEffectApplied)

namespace jyr::managers {

// A done flag of the tutorial: reads as a bool; assigning it stores the value
// and then raises its change event when that has handlers, on every set, also
// when the value does not change.
class TutorialDoneFlag {
public:
    using OnTutorialStateChanged = eng::Event<bool>;

    explicit TutorialDoneFlag(OnTutorialStateChanged& changed) : changed(changed) {}
    TutorialDoneFlag(const TutorialDoneFlag&) = delete;
    TutorialDoneFlag& operator=(const TutorialDoneFlag&) = delete;

    TutorialDoneFlag& operator=(bool value) {
        stored = value;
        if (!changed.IsEmpty()) changed.Invoke(value);
        return *this;
    }
    operator bool() const { return stored; }
    // The value read from the profile, which needs no write back.
    void SetWithoutNotify(bool value) { stored = value; }

private:
    OnTutorialStateChanged& changed;
    bool stored = false;
};

// The tutorial: installs a tutorial's steps on the hooks they name, shows the
// next step when a bound hook fires and holds the caller's continuation until
// the player goes on; keeps the five done flags of the profile and shows the
// one-off explanation of combos. Everything runs on the main thread; the
// operations are virtual so that the callers' tests can stand in for them.
class TutorialManager : public BaseManager {
public:
    // A hook: empty until a tutorial step binds NextTutorialStep to it; the
    // caller fires it with its continuation and an empty argument list, and
    // the continuation (or the caller, for three of them) removes
    // NextTutorialStep from it.
    using OnNextTutorialStep = eng::Event<std::function<void()>, std::vector<std::any>>;
    using OnTutorialStateChanged = TutorialDoneFlag::OnTutorialStateChanged;
    using Steps = model::List<std::shared_ptr<model::TutorialStep>>;

    // --- The hooks -----------------------------------------------------------------
#define MAREVO_TUTORIAL_HOOK_FIELD(name) OnNextTutorialStep name;
    MAREVO_TUTORIAL_HOOKS(MAREVO_TUTORIAL_HOOK_FIELD)
#undef MAREVO_TUTORIAL_HOOK_FIELD

    // The hook a step's eventId names; null for a name that is none of them.
    OnNextTutorialStep* FindHook(std::string_view eventId);
    // Every hook name with its member, in the order of declaration.
    struct HookEntry {
        std::string_view name;
        OnNextTutorialStep TutorialManager::*hook;
    };
    static const std::vector<HookEntry>& HookTable();

    // --- The done flags and their change events ------------------------------------
    OnTutorialStateChanged OnTutorialMap1HasChanged;
    OnTutorialStateChanged OnTutorialMap2HasChanged;
    OnTutorialStateChanged OnTutorialMap3HasChanged;
    OnTutorialStateChanged OnTutorialCollectionHasChanged;
    OnTutorialStateChanged OnTutorialAchievementHasChanged;
    TutorialDoneFlag tutorialMap1IsDone{OnTutorialMap1HasChanged};
    TutorialDoneFlag tutorialMap2IsDone{OnTutorialMap2HasChanged};
    TutorialDoneFlag tutorialMap3IsDone{OnTutorialMap3HasChanged};
    TutorialDoneFlag tutorialCollectionIsDone{OnTutorialCollectionHasChanged};
    TutorialDoneFlag tutorialAchievementIsDone{OnTutorialAchievementHasChanged};

    // True when the three map tutorials are done.
    virtual bool IsTutorialMapDone() const;

    // --- Operations ------------------------------------------------------------------

    // At every game launch: looks the scene objects up (once), binds the flags'
    // change events to the profile store (never twice), reads the flags from
    // the profile and takes the localisation view.
    virtual void InitData();
    void Localize();

    // Installs a tutorial: its steps in id order, each binding the hook its
    // eventId names (replacing what the hook held).
    virtual void InitSteps(const Steps& steps, const std::string& missionId);
    // Shows the next step and takes charge of the caller's continuation.
    virtual void NextTutorialStep(std::function<void()> NextFunc, std::vector<std::any> args);
    // Closes the step panel on screen.
    void OnNextClicked();
    // Closes the step panel on screen, if a panel has ever been shown.
    virtual void CloseTutoPopups();
    // Applies each effect outside card play, in list order.
    void ApplyEffect(const std::vector<std::string>& effectsIds);
    // The combo explanation; its Next button runs the continuation.
    virtual void ShowTutoComboPopup(std::function<void()> NextFunc, std::vector<std::any> args);

    // A handler on the named method of the target (NextTutorialStep or
    // ShowTutoComboPopup); empty, with an error, for any other name.
    static OnNextTutorialStep GetByName(TutorialManager* target, const std::string& methodName);

    // --- State -------------------------------------------------------------------------

    std::vector<std::shared_ptr<model::TutorialStep>> tutorialStepFIFO;
    std::string currentMissionID;

    eng::Ref<eng::SceneObject> overlay;
    eng::Ref<eng::SceneObject> container;
    std::shared_ptr<const eng::TemplateAsset> invisibleTutoButtonTemplate;
    eng::Ref<eng::SceneObject> tutoStepContainer;
    eng::Ref<eng::Text> tutoText;
    eng::Ref<eng::SceneObject> tutoButton;
    eng::Ref<eng::SceneObject> tutoCombo;
    bool tutoViewInitDone = false;
    eng::Ref<views::LocalisationView> localisationView;

private:
    void LookUpSceneObjects();
    void BindFlagsToProfile();
    // The step's text from the map's or the running mission's texts.
    void ShowStepText(const model::TutorialStep& step);
    // Replaces the Next button's click handlers by `onClick` and shows it.
    void ShowNextButton(std::function<void()> onClick);
    void SetNextButtonVisible(bool visible);
    void SetOverlayVisible(bool visible);
    // Lays the invisible button over the element; false when the element or
    // the template is missing.
    bool LayInvisibleButton(const std::shared_ptr<model::TutorialStep>& step, std::function<void()> NextFunc,
                            std::vector<std::any> args);
    void ApplyStepEffects(const model::TutorialStep& step);
    // Takes the shown step off the queue unless a re-entered call did already.
    void RemoveShownStep(const std::shared_ptr<model::TutorialStep>& step);
};

}  // namespace jyr::managers
