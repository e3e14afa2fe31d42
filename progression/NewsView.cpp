/*
 * Displays one news item in the popup and passes clicks on to its listeners as events. Bind finds
 * the controls and connects their clicks; InitLocalisation sets the header and stores the
 * localisation view that SetPopup uses for its texts. SetPopup replaces the whole content for each
 * item: picture, title, text with link, date and page indicators. It also stores the link, which
 * ClickOnText reads later.
 */
#include "progression/NewsView.h"

#include <cstdio>

#include "core/input/InteractionTouch.h"
#include "core/input/MouseCursorReplacer.h"
#include "core/log/JLog.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/views/LocalisedText.h"
#include "core/views/PageIndicatorBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "progression/ServiceDate.h"

namespace jyr::views {

using utils::JLog;

// These names are used twice: NewsManager matches them against the icon sent by the service, and
// SetPicture against the names of the picture objects. A changed name has to change in both
// places.
std::string TypeNewsName(TypeNews type) {
    switch (type) {
        case TypeNews::Cup:
            return "Cup";
        case TypeNews::Info:
            return "Info";
        case TypeNews::Bulb:
            return "Bulb";
    }
    return "Info";
}

// May run again: the references are replaced, and each handler is removed before it is added, so a
// click is reported once.
void NewsView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    popupAnimator = hierarchy.GetComponent<eng::Animator>(POPUP, true);
    popupGroup = hierarchy.GetComponent<eng::CanvasGroup>(POPUP, true);
    pageAnimator = hierarchy.GetComponent<eng::Animator>(PAGE, true);
    headerText = hierarchy.GetComponent<eng::Text>(HEADER_TEXT, true);
    picturesContainer = hierarchy.GetSceneObject(PICTURES, true);
    titleText = hierarchy.GetComponent<eng::Text>(TITLE_TEXT, true);
    contentText = hierarchy.GetComponent<eng::Text>(CONTENT_TEXT, true);
    dateText = hierarchy.GetComponent<eng::Text>(DATE_TEXT, true);
    pageIndicatorsContainer = hierarchy.GetSceneObject(PAGE_INDICATORS, true);
    pageIndicatorsGroup = hierarchy.GetComponent<eng::ToggleGroup>(PAGE_INDICATORS, true);
    previousButton = hierarchy.GetComponent<eng::Button>(PREVIOUS_BUTTON, true);
    nextButton = hierarchy.GetComponent<eng::Button>(NEXT_BUTTON, true);
    closeButton = hierarchy.GetComponent<eng::Button>(CLOSE_BUTTON, true);

    if (eng::Text* content = contentText.Get()) {
        eng::SceneObject& object = content->Object();
        auto* touch = object.GetComponent<utils::InteractionTouch>();
        // The content is a text and not a button, so it gets a touch component if it has none yet.
        if (touch == nullptr) touch = &object.AddComponent<utils::InteractionTouch>();
        touch->OnTouch.Remove(this, &NewsView::ClickOnText);
        touch->OnTouch.Add(this, &NewsView::ClickOnText);
        contentCursor = object.GetComponent<utils::MouseCursorReplacer>();
        if (utils::MouseCursorReplacer* cursor = contentCursor.Get()) {
            // Stays off until SetPopup shows an item with a link.
            cursor->SetEnabled(false);
        } else {
            JLog::Error(*this, "Component MouseCursorReplacer for content of newsPopup is missing");
        }
    }
    if (eng::Button* button = previousButton.Get()) {
        button->onClick.Remove(this, &NewsView::ClickOnPrevious);
        button->onClick.Add(this, &NewsView::ClickOnPrevious);
    }
    if (eng::Button* button = nextButton.Get()) {
        button->onClick.Remove(this, &NewsView::ClickOnNext);
        button->onClick.Add(this, &NewsView::ClickOnNext);
    }
    if (eng::Button* button = closeButton.Get()) {
        button->onClick.Remove(this, &NewsView::ClickOnClose);
        button->onClick.Add(this, &NewsView::ClickOnClose);
    }
    // A touch on the overlay takes the same path as the close button.
    if (eng::SceneObject* overlay = hierarchy.GetSceneObject(OVERLAY, true)) {
        auto* touch = overlay->GetComponent<utils::InteractionTouch>();
        if (touch == nullptr) touch = &overlay->AddComponent<utils::InteractionTouch>();
        touch->OnTouch.Remove(this, &NewsView::ClickOnClose);
        touch->OnTouch.Add(this, &NewsView::ClickOnClose);
    }
}

void NewsView::InitLocalisation(LocalisationView* view, const LocString& header) {
    localisationView = view;
    SetLocalisedText(localisationView, headerText.Get(), header);
}

// pageIndex counts from 0, and pageCount is the number of items in the list.
void NewsView::SetPopup(TypeNews type, const LocString& title, const LocString& content, const std::string& date,
                        const std::string& link, int pageIndex, int pageCount) {
    // Decides between opening the popup and turning the page from the popup's present opacity.
    ShowPopup();
    SetPicture(type);
    SetLocalisedText(localisationView, titleText.Get(), title);

    // The link is added to a copy, so the caller's item keeps its text without markup. It goes
    // into the content field itself, as the item texts are not looked up.
    LocString shown = content;
    if (!link.empty()) shown.content += " <i> <color=blue>(" + link + ")</color></i>";
    if (utils::MouseCursorReplacer* cursor = contentCursor.Get()) cursor->SetEnabled(!link.empty());
    // Set even when empty, so that a click on this item cannot open the link of the one before.
    currentHyperLink = link;
    SetLocalisedText(localisationView, contentText.Get(), shown);

    if (eng::Text* text = dateText.Get()) {
        // An item without a date hides the text object, and one with a date switches it on again
        // after such an item.
        text->Object().SetActive(!date.empty());
        if (!date.empty()) text->text = FormatDate(date);
    }

    // With a single item, previous and next would lead back to the same page.
    const bool paging = pageCount != 1;
    if (eng::Button* button = previousButton.Get()) button->SetInteractable(paging);
    if (eng::Button* button = nextButton.Get()) button->SetInteractable(paging);
    // Rebuilt for each item, because the callback holds the index of the page shown. A report for
    // that same page is ignored, so selecting its indicator does not request the page again; with
    // page 1 shown, only a report for another page reaches OnClickOnPage.
    pageIndicators = RebuildPageIndicators(*this, pageIndicatorsContainer.Get(), pageCount, pageIndicatorsGroup.Get(),
                                           [this, pageIndex](int page, bool) {
                                               if (page != pageIndex) OnClickOnPage.Invoke(page);
                                           });
    SelectPageIndicatorAtEndOfFrame(*this, pageIndicators, pageIndex);
}

// An alpha below 1, such as 0.4 during a fade, counts as not open and triggers the popup's own
// animation. At full opacity only the page animation plays, so paging does not reopen the popup. A
// missing group is treated as not open.
void NewsView::ShowPopup() {
    eng::CanvasGroup* group = popupGroup.Get();
    if (group == nullptr || group->alpha < 1.0f) {
        if (eng::Animator* animator = popupAnimator.Get()) animator->SetTrigger("Show");
    } else if (eng::Animator* animator = pageAnimator.Get()) {
        animator->SetTrigger("Show");
    }
}

void NewsView::SetVisibilityPopup(bool visible) {
    if (eng::Animator* animator = popupAnimator.Get()) animator->SetTrigger(visible ? "Show" : "Hide");
}

// A touch on an item without a link raises no event.
void NewsView::ClickOnText() {
    if (!currentHyperLink.empty()) OnClickOnText.Invoke(currentHyperLink);
}

// Day and month are padded to two digits and the year is not: day 7 of month 3 gives "07/03/" and
// then the year. A date that cannot be read is logged, and a fixed text is shown in its place.
std::string NewsView::FormatDate(const std::string& date) {
    const utils::ServiceDateReading reading = utils::ReadServiceDate(date);
    if (!reading.date) {
        JLog::Error("Error parsing date " + reading.error);
        return "ERROR FORMAT";
    }
    char shown[32];
    std::snprintf(shown, sizeof shown, "%02d/%02d/%d", reading.date->day, reading.date->month, reading.date->year);
    return shown;
}

// Switches each child on or off by name, so the picture of the previous item goes off in the same
// pass. If no child has the name, none is shown.
void NewsView::SetPicture(TypeNews type) {
    eng::SceneObject* container = picturesContainer.Get();
    if (container == nullptr) return;
    const std::string name = TypeNewsName(type);
    for (eng::SceneObject* child : container->GetChildren()) child->SetActive(child->Name() == name);
}

}  // namespace jyr::views
