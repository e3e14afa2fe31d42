/*
 * Reacts to the application's focus changes by pausing or resuming the game, its overlay and the
 * video player of the host page. Bind finds the overlay, InitLocalisation then writes its title,
 * and SetEnabledPause arms the whole. Game time is stopped through the engine's shared time scale,
 * so the effect reaches beyond this view.
 */
#include "core/views/PauseView.h"

#include "data/views/LocalisationView.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/views/LocalisedText.h"
#include "core/utils/UIConsts.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/HostPage.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"

namespace jyr::views {

void PauseView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    overlayGO = hierarchy.GetSceneObject(utils::UIConsts::PAUSE_OVERLAY, true);
    titleText = hierarchy.GetComponent<eng::Text>(utils::UIConsts::PAUSE_OVERLAY_TITLE, true);
    // Bind also disarms pausing, so SetEnabledPause(true) has to come after it.
    isPaused = false;
    enabledPause = false;
}

void PauseView::InitLocalisation(LocalisationView* localisationView, const LocString& loc_gamePaused) {
    SetLocalisedText(localisationView, titleText.Get(), loc_gamePaused);
}

void PauseView::OnApplicationFocus(bool hasFocus) {
    if (!enabledPause) return;
    // Listeners get true for a pause, the inverse of hasFocus. They run before isPaused and the
    // time scale change, so they still read the old values of both.
    OnPause.Invoke(!hasFocus);
    eng::Time& time = eng::Runtime::Get().time;
    if (hasFocus) {
        if (overlayGO) overlayGO->SetActive(false);
        isPaused = false;
        time.timeScale = 1.0f;
        if (eng::HostPage::IsAvailable()) eng::HostPage::Call("videoplayer.play");
    } else {
        if (overlayGO) overlayGO->SetActive(true);
        isPaused = true;
        if (eng::HostPage::IsAvailable()) eng::HostPage::Call("videoplayer.pause");
        time.timeScale = 0.0f;
    }
}

}  // namespace jyr::views
