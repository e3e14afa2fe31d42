/*
 * Shows a tip and raises OnTimeEnded once its estimated reading time has passed. What happens
 * next, such as another tip, is left to the listener. Update adds a keyboard shortcut for checking
 * translations, which calls OnPassTips or OnCloseTips directly.
 */
#include "core/views/TipsView.h"

#include "data/views/LocalisationView.h"
#include "core/utils/HotkeysConsts.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/UIConsts.h"
#include "core/views/LocalisedText.h"
#include "core/views/ViewText.h"
#include "engine/input/Input.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Text.h"

namespace jyr::views {

void TipsView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    if (eng::SceneObject* tips = hierarchy.GetSceneObject(utils::UIConsts::TIPS, false)) tips->SetActive(true);
    titleText = hierarchy.GetComponent<eng::Text>(utils::UIConsts::TIPS_TITLE_TEXT, true);
    contentText = hierarchy.GetComponent<eng::Text>(utils::UIConsts::TIPS_CONTENT_TEXT, true);
}

void TipsView::InitLocalisation(LocalisationView* view) { localisationView = view; }

void TipsView::ShowTip(const LocString& loc_title, const LocString& loc_Tip) {
    SetLocalisedText(localisationView.Get(), titleText.Get(), loc_title);
    SetLocalisedText(localisationView.Get(), contentText.Get(), loc_Tip);
    // The time depends on the tip alone, not its title: at 0.05 s per character, a length of 80
    // waits 4 s. An earlier wait is not stopped, so two quick calls raise OnTimeEnded twice.
    StartCoroutine(WaitReadingTime(timeForReadingAChar * static_cast<float>(TextLength(loc_Tip.content))));
}

eng::Routine TipsView::WaitReadingTime(float seconds) {
    co_await eng::WaitForSeconds(seconds);
    OnTimeEnded.Invoke();
}

void TipsView::Update() {
    // Both switches must be on before any key is read.
    if (!enableDebugForTrad || !utils::HotkeysConsts::localisationCodesEnabled) return;
    const eng::InputState& input = eng::Input::State();
    if (!input.GetKey(eng::KeyCode::A) || !input.GetKey(eng::KeyCode::W)) return;
    // A and W must be held while the page key is released. Acting on the release gives one call
    // per press, and if both page keys come up in the same frame, only PageDown counts.
    if (input.GetKeyUp(eng::KeyCode::PageDown)) {
        if (OnPassTips) OnPassTips();
    } else if (input.GetKeyUp(eng::KeyCode::PageUp)) {
        if (OnCloseTips) OnCloseTips();
    }
}

}  // namespace jyr::views
