/*
 * Looks up the map toggle, the news button and its badge by scene path, and turns their UI events
 * into OnSwitch and OnClickOnNews for whoever listens. Bind has to run first: until then the
 * references are empty and the setters have nothing to act on. The badge is driven through its
 * animator's object, with the number held in a separate text below it.
 */
#include "core/views/CommunElementsView.h"

#include <string>

#include "core/utils/SceneObjectHierarchy.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace jyr::views {

namespace {
const std::string MAP_TOGGLE = "Canvas/UI/Map_Toggle";
const std::string NEWS_BUTTON = "Canvas/UI/UpperRigth_Buttons/News_Button";
const std::string NEWS_BADGE = "Canvas/UI/UpperRigth_Buttons/News_Button/Pastille";
const std::string NEWS_BADGE_VALUE = "Canvas/UI/UpperRigth_Buttons/News_Button/Pastille/Value";
}  // namespace

void CommunElementsView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    mapToggle = hierarchy.GetComponent<eng::Toggle>(MAP_TOGGLE, true);
    newsButton = hierarchy.GetComponent<eng::Button>(NEWS_BUTTON, true);
    newsNotificationAnimator = hierarchy.GetComponent<eng::Animator>(NEWS_BADGE, true);
    newsNotificationText = hierarchy.GetComponent<eng::Text>(NEWS_BADGE_VALUE, true);
    if (mapToggle) {
        // Removing before adding keeps a single registration when Bind runs again on the same
        // widget; otherwise one change would raise OnSwitch twice. The news button below follows
        // the same order.
        mapToggle->onValueChanged.Remove(this, &CommunElementsView::OnChangeValueOnMapToggle);
        mapToggle->onValueChanged.Add(this, &CommunElementsView::OnChangeValueOnMapToggle);
    }
    if (newsButton) {
        newsButton->onClick.Remove(this, &CommunElementsView::ClickOnNews);
        newsButton->onClick.Add(this, &CommunElementsView::ClickOnNews);
    }
    // The toggle starts hidden after every Bind, so a screen that needs it must call
    // SetVisibilityMapToggle(true) afterwards.
    SetVisibilityMapToggle(false);
}

void CommunElementsView::SetVisibilityMapToggle(bool visibility) {
    if (mapToggle) mapToggle->Object().SetActive(visibility);
}
void CommunElementsView::SetInteractibilityMapToggle(bool interactable) {
    if (mapToggle) mapToggle->SetInteractable(interactable);
}
void CommunElementsView::SetInteractableNews(bool interactable) {
    if (newsButton) newsButton->SetInteractable(interactable);
}
void CommunElementsView::SetVisibilityNews(bool visibility) {
    if (newsButton) newsButton->Object().SetActive(visibility);
}

// A count of 3 shows the badge with "3"; 0 or a negative count hides it and leaves the old number
// in the text. The trigger fires on each positive call, even if the count is unchanged.
void CommunElementsView::SetNotificationsOnNews(int count) {
    if (!newsNotificationAnimator) return;
    eng::SceneObject& badge = newsNotificationAnimator->Object();
    if (count <= 0) {
        badge.SetActive(false);
        return;
    }
    badge.SetActive(true);
    if (newsNotificationText) newsNotificationText->text = std::to_string(count);
    newsNotificationAnimator->SetTrigger("ValueChanged");
}

}  // namespace jyr::views
