/*
 * Finds the popup's widgets in the scene and passes button presses on as the view's own events.
 * Bind has to run first, since the other methods work on the references it stores. A press goes
 * from the button through ClickOnRetry or ClickOnLogOut to the matching event, so listeners need
 * not know the buttons.
 */
#include "backend/BackendFailureView.h"

#include "core/utils/SceneObjectHierarchy.h"
#include "core/views/LocalisedText.h"
#include "data/views/LocString.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace jyr::views {

void BackendFailureView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    containerGO = hierarchy.GetSceneObject(CONTAINER, true);
    headerText = hierarchy.GetComponent<eng::Text>(HEADER_TEXT, true);
    contentText = hierarchy.GetComponent<eng::Text>(CONTENT_TEXT, true);
    retryButton = hierarchy.GetComponent<eng::Button>(RETRY_BUTTON, true);
    retryText = hierarchy.GetComponent<eng::Text>(RETRY_TEXT, true);
    logOutButton = hierarchy.GetComponent<eng::Button>(LOGOUT_BUTTON, true);
    logOutRetry = hierarchy.GetComponent<eng::Text>(LOGOUT_TEXT, true);
    if (eng::Button* retry = retryButton.Get()) {
        // Clearing first means that a repeated Bind does not make one press count twice. It also
        // drops handlers added elsewhere, so listeners belong on OnClickOnRetry.
        retry->onClick.Clear();
        retry->onClick.Add(this, &BackendFailureView::ClickOnRetry);
    }
    if (eng::Button* logOut = logOutButton.Get()) {
        logOut->onClick.Clear();
        logOut->onClick.Add(this, &BackendFailureView::ClickOnLogOut);
    }
}

void BackendFailureView::InitLocalisation(LocalisationView* localisationView, const LocString& header,
                                          const LocString& content, const LocString& retry, const LocString& logOut) {
    SetLocalisedText(localisationView, headerText.Get(), header);
    SetLocalisedText(localisationView, contentText.Get(), content);
    SetLocalisedText(localisationView, retryText.Get(), retry);
    // Despite its name, logOutRetry is the label of the log out button.
    SetLocalisedText(localisationView, logOutRetry.Get(), logOut);
}

void BackendFailureView::SetVisibility(bool visible) {
    // The other widgets lie below the container, so switching it shows or hides the whole popup.
    if (eng::SceneObject* container = containerGO.Get()) container->SetActive(visible);
}

}  // namespace jyr::views
