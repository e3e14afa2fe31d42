#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"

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

// The top-bar elements shared by several screens: the map toggle and the
// news button with its count badge. Missing widgets make their operations do nothing.
class CommunElementsView : public eng::Component {
public:
    eng::Event<bool> OnSwitch;
    eng::Event<> OnClickOnNews;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    void SetVisibilityMapToggle(bool visibility);
    void SetInteractibilityMapToggle(bool interactable);
    void OnChangeValueOnMapToggle(bool value) { OnSwitch.Invoke(value); }
    void SetInteractableNews(bool interactable);
    void SetVisibilityNews(bool visibility);
    void SetNotificationsOnNews(int count);
    void ClickOnNews() { OnClickOnNews.Invoke(); }

    eng::Ref<eng::Toggle> mapToggle;
    eng::Ref<eng::Button> newsButton;
    eng::Ref<eng::Animator> newsNotificationAnimator;
    eng::Ref<eng::Text> newsNotificationText;
};

}  // namespace jyr::views
