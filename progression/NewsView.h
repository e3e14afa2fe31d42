#pragma once

#include <string>
#include <vector>

#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"

namespace eng {
class Animator;
class Button;
class CanvasGroup;
class SceneObject;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace eng

namespace jyr::utils {
class MouseCursorReplacer;
class SceneObjectHierarchy;
}  // namespace jyr::utils

namespace jyr::views {

class LocalisationView;

// The kind of a news item, which picks its picture. The service names it by
// the item's icon text.
enum class TypeNews { Cup = 0, Info = 1, Bulb = 2 };

// The name of the kind, which is also the name of its picture in the popup.
std::string TypeNewsName(TypeNews type);

// The news popup ("Canvas/UI/Popups/News_Popup"): one item at a time with its
// picture, title, text, date and page indicators. A tap on the text opens the
// item's link, shown in brackets after it.
class NewsView : public eng::Component {
public:
    static inline const std::string POPUP = "Canvas/UI/Popups/News_Popup";
    static inline const std::string PAGE = POPUP + "/Popup";
    static inline const std::string HEADER_TEXT = PAGE + "/Header/Text";
    static inline const std::string PICTURES = PAGE + "/Content/Pictos";
    static inline const std::string TITLE_TEXT = PAGE + "/Content/Title";
    static inline const std::string CONTENT_TEXT = PAGE + "/Content/Text";
    static inline const std::string DATE_TEXT = PAGE + "/Content/Date";
    static inline const std::string PAGE_INDICATORS = PAGE + "/Page_indicators";
    static inline const std::string PREVIOUS_BUTTON = POPUP + "/Previous_Button";
    static inline const std::string NEXT_BUTTON = POPUP + "/Next_Button";
    static inline const std::string CLOSE_BUTTON = PAGE + "/Close_Button";
    static inline const std::string OVERLAY = POPUP + "/Overlay";

    eng::Event<> OnClickOnClose;
    eng::Event<> OnClickOnPrevious;
    eng::Event<> OnClickOnNext;
    eng::Event<const std::string&> OnClickOnText;
    eng::Event<int> OnClickOnPage;

    eng::Ref<eng::Animator> popupAnimator;
    eng::Ref<eng::CanvasGroup> popupGroup;
    eng::Ref<eng::Animator> pageAnimator;
    eng::Ref<eng::Text> headerText;
    eng::Ref<eng::SceneObject> picturesContainer;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> contentText;
    eng::Ref<utils::MouseCursorReplacer> contentCursor;
    eng::Ref<eng::Text> dateText;
    eng::Ref<eng::SceneObject> pageIndicatorsContainer;
    eng::Ref<eng::ToggleGroup> pageIndicatorsGroup;
    std::vector<eng::Ref<eng::Toggle>> pageIndicators;
    eng::Ref<eng::Button> previousButton;
    eng::Ref<eng::Button> nextButton;
    eng::Ref<eng::Button> closeButton;
    LocalisationView* localisationView = nullptr;
    std::string currentHyperLink;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    void InitLocalisation(LocalisationView* view, const LocString& header);
    void SetPopup(TypeNews type, const LocString& title, const LocString& content, const std::string& date,
                  const std::string& link, int pageIndex, int pageCount);
    // Brings the popup up, or plays the page change when it is already up.
    void ShowPopup();
    void SetVisibilityPopup(bool visible);
    void HidePopup() { SetVisibilityPopup(false); }

    void ClickOnText();
    void ClickOnClose() { OnClickOnClose.Invoke(); }
    void ClickOnPrevious() { OnClickOnPrevious.Invoke(); }
    void ClickOnNext() { OnClickOnNext.Invoke(); }

    // "05/03/2021" for "2021-03-05 14:30:00"; "ERROR FORMAT" when unreadable.
    static std::string FormatDate(const std::string& date);

private:
    void SetPicture(TypeNews type);
};

}  // namespace jyr::views
