/*
 * Tells the engine's component registry which of the program's classes a scene or template may
 * carry, and which of their members can be given values by name. Simple types are registered right
 * here with a name and a chain of fields, while others are registered by calling their own
 * Register method or a group function. Nothing is created at this point: the calls only fill the
 * registry, so they have to run before the first scene that uses one of these components is
 * loaded.
 */
#include "core/managers/ComponentTypes.h"

#include "backend/DownloadDataView.h"
#include "backend/logging/PrinterBehavior.h"
#include "core/input/InteractionTouch.h"
#include "core/input/MouseCursorReplacer.h"
#include "core/input/SliderController.h"
#include "core/input/TwoStepsControls.h"
#include "core/input/UIInputfieldSelection.h"
#include "core/logging/LogOutputHandler.h"
#include "core/logging/PersistBehavior.h"
#include "core/managers/LoadInitScreen.h"
#include "core/managers/Main.h"
#include "core/sound/AudioHelpers.h"
#include "core/ui/AnimationHelpers.h"
#include "core/ui/AnimatorStateMachine.h"
#include "core/ui/CarouselDisplay.h"
#include "core/ui/DontOverlap.h"
#include "core/ui/GridLayoutHelpers.h"
#include "core/ui/UIOverrides.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "data/views/LocalisationView.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "mission_screens/CardAnimations.h"
#include "mission_screens/CardComboAnimations.h"
#include "mission_screens/Particle2DEmitter.h"
#include "mission_screens/ParticlePathAnimation.h"
#include "menus/PermissionManager.h"
#include "menus/TakeScreenCapture.h"
#include "mission_views/InteractionCardViewMouse.h"
#include "mission_views/InteractionCardViewTouch.h"
#include "mission_views/InteractionHover.h"
#include "mission_views/InteractionSingleClick.h"
#include "mission_views/MissionPickersOnMapPaging.h"
#include "mission_views/InteractionSlotView.h"
#include "mission_views/ToggleEventBypass.h"
#include "progression/TutorialDummyEventTrigger.h"
#include "world/DontScaleWithMapZoom.h"
#include "world/WorldComponents.h"

namespace jyr::managers {

// A component class that is meant to be placed in a scene needs an entry here, directly or through
// a Register method called from here; including its header is not enough.
void RegisterMarevoComponents() {
    using eng::ComponentRegistry;
    // The string, not the C++ type, is the name that scene files use. Renaming the class leaves
    // existing scenes working as long as the string stays; changing the string cuts them off from
    // the class.
    ComponentRegistry::Register<LoadInitScreen>("LoadInitScreen");
    // Each Field ties a name to a member of the type at the head of the chain, and the semicolon
    // ends that type's entry. The compiler checks the member pointer but not the text, so a
    // misspelled string still builds. DEBUG must not be defined as a macro by the build, or this
    // entry no longer compiles.
    ComponentRegistry::Register<Main>("Main")
        .Field("DEBLOCK_ALL_MISSIONS", &Main::DEBLOCK_ALL_MISSIONS)
        .Field("TUTOS_ACTIVE", &Main::TUTOS_ACTIVE)
        .Field("TUTO_MAP_PART_1_IS_DONE", &Main::TUTO_MAP_PART_1_IS_DONE)
        .Field("TUTO_MAP_PART_2_IS_DONE", &Main::TUTO_MAP_PART_2_IS_DONE)
        .Field("TUTO_MAP_PART_3_IS_DONE", &Main::TUTO_MAP_PART_3_IS_DONE)
        .Field("DEBUG", &Main::DEBUG)
        .Field("camera3DPoVInit", &Main::camera3DPoVInit);
    // Registered by name only: without Field calls, this entry offers no member for a scene to
    // set. A new setting in such a class needs a Field call here as well.
    ComponentRegistry::Register<utils::PlayerPreferencesManager>("PlayerPreferencesManager");
    ComponentRegistry::Register<utils::InteractionTouch>("InteractionTouch");
    ComponentRegistry::Register<views::InteractionSingleClick>("InteractionSingleClick");
    // The card and slot input components that card templates and scenes may carry.
    ComponentRegistry::Register<views::InteractionCardViewTouch>("InteractionCardViewTouch")
        .Field("canDrag", &views::InteractionCardViewTouch::canDrag)
        .Field("canHover", &views::InteractionCardViewTouch::canHover)
        .Field("canZoom", &views::InteractionCardViewTouch::canZoom);
    // The mouse and touch variants offer the same three switches under the same names, but each is
    // bound to its own class. A switch added to one has to be added to the other if cards are to
    // be configured alike for both kinds of input.
    ComponentRegistry::Register<views::InteractionCardViewMouse>("InteractionCardViewMouse")
        .Field("canDrag", &views::InteractionCardViewMouse::canDrag)
        .Field("canHover", &views::InteractionCardViewMouse::canHover)
        .Field("canZoom", &views::InteractionCardViewMouse::canZoom);
    ComponentRegistry::Register<views::InteractionHover>("InteractionHover");
    // Types with a static Register choose their names and fields in that method, so a change to
    // their saved fields belongs there and not in this list.
    views::PlayedCardsPaging::Register();
    ComponentRegistry::Register<views::InteractionSlotView>("InteractionSlotView");
    ComponentRegistry::Register<views::ToggleEventBypass>("ToggleEventBypass");
    // These are called through the class as well; their field names are therefore not visible in
    // this function.
    views::ParticlePathAnimation::Register();
    views::CardAnimations::Register();
    views::CardComboAnimations::Register();
    views::Particle2DEmitter::Register();
    // The name carries no namespace, although the class lives in views. Two classes with the same
    // short name in different namespaces would compete for one entry, so a new component needs a
    // short name that is still free.
    ComponentRegistry::Register<views::DontScaleWithMapZoom>("DontScaleWithMapZoom");
    // The 3D world's components that the diorama scenes carry.
    world::RegisterWorldComponents();
    // The tutorial's invisible button template carries it.
    TutorialDummyEventTrigger::Register();
    // filled in by the card animations: the combo animation the game boards carry.
    ComponentRegistry::Register<views::CardComboAnimations>("CardComboAnimations")
        .Field("ComboContainer1", &views::CardComboAnimations::ComboContainer1)
        .Field("ComboContainer2", &views::CardComboAnimations::ComboContainer2)
        .Field("ComboAnimator", &views::CardComboAnimations::ComboAnimator)
        .Field("TweenDuration", &views::CardComboAnimations::TweenDuration)
        .Field("DelayBeforeGoingBack", &views::CardComboAnimations::DelayBeforeGoingBack);

    // The shell's helpers that scenes place.
    ComponentRegistry::Register<utils::LogOutputHandler>("LogOutputHandler");
    DownloadDataView::Register();
    Assets::Scripts::Backend::PrinterBehavior::Register();
    // The class comes from Libs::Engine, outside the jyr namespaces, but scenes still refer to it
    // by its short name alone.
    ComponentRegistry::Register<Libs::Engine::PersistBehavior>("PersistBehavior");
    // isOn is described by eng::Toggle itself through IsOnField, while the three two-step flags
    // are members of this class. Keeping the toggle's own description means that the on/off value
    // is handled the way the engine defines it for its toggles.
    ComponentRegistry::Register<utils::TwoStepsToggle>("TwoStepsToggle")
        .Field("isOn", eng::Toggle::IsOnField())
        .Field("isTwoSteps", &utils::TwoStepsToggle::isTwoSteps)
        .Field("isTwoStepsForPhone", &utils::TwoStepsToggle::isTwoStepsForPhone)
        .Field("isTwoStepsForTablet", &utils::TwoStepsToggle::isTwoStepsForTablet);
    // Takes the same three flags as TwoStepsToggle, under the same names, but has no isOn. The
    // pointers have to name TwoStepsButton's own members, so the block cannot be shared as it
    // stands.
    ComponentRegistry::Register<utils::TwoStepsButton>("TwoStepsButton")
        .Field("isTwoSteps", &utils::TwoStepsButton::isTwoSteps)
        .Field("isTwoStepsForPhone", &utils::TwoStepsButton::isTwoStepsForPhone)
        .Field("isTwoStepsForTablet", &utils::TwoStepsButton::isTwoStepsForTablet);
    ComponentRegistry::Register<utils::MouseCursorReplacer>("MouseCursorReplacer")
        .Field("cursorTexture", &utils::MouseCursorReplacer::cursorTexture)
        .Field("hotSpot", &utils::MouseCursorReplacer::hotSpot);
    ComponentRegistry::Register<utils::UIInputfieldSelection>("UIInputfieldSelection");
    // The capture and permission tools that scenes may place.
    TakeScreenCapture::Register();
    PermissionManager::Register();
    // The slider, its two buttons and the step are separate fields, so a scene that places the
    // controller has to fill in each one it relies on.
    ComponentRegistry::Register<utils::SliderController>("SliderController")
        .Field("slider", &utils::SliderController::slider)
        .Field("buttonPlus", &utils::SliderController::buttonPlus)
        .Field("buttonMinus", &utils::SliderController::buttonMinus)
        .Field("delta", &utils::SliderController::delta);
    // Height and width are configured independently, each with its own switch and its own minimum;
    // setting one pair leaves the other untouched.
    ComponentRegistry::Register<utils::GridLayoutHelpers>("GridLayoutHelpers")
        .Field("HeightDependsOnChildren", &utils::GridLayoutHelpers::HeightDependsOnChildren)
        .Field("MinHeight", &utils::GridLayoutHelpers::MinHeight)
        .Field("WidthDependsOnChildren", &utils::GridLayoutHelpers::WidthDependsOnChildren)
        .Field("MinWidth", &utils::GridLayoutHelpers::MinWidth)
        .Field("AutoScroll", &utils::GridLayoutHelpers::AutoScroll)
        .Field("AutoScrollStep", &utils::GridLayoutHelpers::AutoScrollStep)
        .Field("SkipInactiveChildren", &utils::GridLayoutHelpers::SkipInactiveChildren);
    // Only the two members listed here can be set by name; other state of the class stays out of
    // reach of scene files until it gets a Field of its own.
    ComponentRegistry::Register<Assets::Scripts::IntegrationHelpers::DontOverlap>("DontOverlap")
        .Field("InversePriority", &Assets::Scripts::IntegrationHelpers::DontOverlap::InversePriority)
        .Field("zoomLevelAppearance", &Assets::Scripts::IntegrationHelpers::DontOverlap::zoomLevelAppearance);
    Assets::Scripts::IntegrationHelpers::AnimationHelpers::Register();
    // The looping carousel the rewards screen lays its cards out on.
    Assets::Scripts::IntegrationHelpers::CarouselDisplay::Register();
    AudioHelpers::Register();
    utils::AnimatorStateMachine::Register();
    // The localisation view and the helpers it adds to texts, so copies of a localised text keep their saved font.
    views::RegisterLocalisationComponents();
}

}  // namespace jyr::managers
