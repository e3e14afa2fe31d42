#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {
struct LocString;
class LocalisationView;

// The failure popup of game-service calls ("Canvas/BackendFailure" of the
// menu scene): a header, a message and the buttons Retry and Log out.
class BackendFailureView : public eng::Component {
public:
    static inline const char* CONTAINER = "Canvas/BackendFailure";
    static inline const char* HEADER_TEXT = "Canvas/BackendFailure/Popup/Header/Title_Text";
    static inline const char* CONTENT_TEXT = "Canvas/BackendFailure/Popup/Content/Text";
    static inline const char* RETRY_BUTTON = "Canvas/BackendFailure/Popup/Buttons/Retry";
    static inline const char* RETRY_TEXT = "Canvas/BackendFailure/Popup/Buttons/Retry/Text";
    static inline const char* LOGOUT_BUTTON = "Canvas/BackendFailure/Popup/Buttons/LogOut";
    static inline const char* LOGOUT_TEXT = "Canvas/BackendFailure/Popup/Buttons/LogOut/Text";

    eng::Event<> OnClickOnRetry;
    eng::Event<> OnClickOnLogOut;

    // Looks the widgets up; each button loses the press handlers it had and
    // gets its own one.
    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    void InitLocalisation(LocalisationView* localisationView, const LocString& header, const LocString& content,
                          const LocString& retry, const LocString& logOut);
    void SetVisibility(bool visible);
    void ClickOnRetry() { OnClickOnRetry.Invoke(); }
    void ClickOnLogOut() { OnClickOnLogOut.Invoke(); }

    eng::Ref<eng::SceneObject> containerGO;
    eng::Ref<eng::Text> headerText;
    eng::Ref<eng::Text> contentText;
    eng::Ref<eng::Button> retryButton;
    eng::Ref<eng::Text> retryText;
    eng::Ref<eng::Button> logOutButton;
    eng::Ref<eng::Text> logOutRetry;
};

}  // namespace jyr::views
