#pragma once

#include <cstdint>
#include <map>

#include "core/ui/TypePicto.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"

namespace eng {
class Animator;
class Button;
class Image;
class Text;
}  // namespace eng

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {
class LocalisationView;


// The shared information popup (with a pictogram), the big popup (title,
// text, instruction line) and the instruction bar of the current phase, which
// can flash a warning. Timed closes run as routines of this view and are
// never cancelled: a popup shown again before an earlier timer ends is
// hidden when that timer ends, each timer end raises the hidden event again
// (callers may count them), and a warning's restore timer likewise writes
// the standing instruction back when it ends.
class PopupView : public eng::Component {
public:
    eng::Event<> OnPopupIsShown;
    eng::Event<> OnPopupIsHided;
    eng::Event<> OnBigPopupIsShown;
    eng::Event<> OnBigPopupIsHided;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    virtual void InitLocalisation(LocalisationView* localisationView, const LocString& loc_reviewArea);

    void SetConsigneText(bool visibility, const LocString& currentPhaseConsigne);
    void ShowPopup(const LocString& title, const LocString& content, float closeAfterTime, bool isWithDiamond,
                   TypePicto typePicto, int turn, int maxTurn);
    void SetVisibilityPopup(bool visibility);
    void ShowBigPopup(const LocString& title, const LocString& main, const LocString& consigne, float closeAfterTime);
    void SetVisibilityBigPopup(bool visibility);
    void ShowConsigne(const LocString& content, float closeAfterTime);
    void HideConsigne();

    eng::Ref<eng::Animator> popupAnimator;
    eng::Ref<eng::Image> pictoColorImage;
    eng::Ref<eng::Button> popupButton;
    eng::Ref<eng::SceneObject> pictoDeckGO;
    eng::Ref<eng::SceneObject> pictoAppetenceGO;
    eng::Ref<eng::SceneObject> pictoTurnGO;
    std::map<int, eng::Ref<eng::SceneObject>> turnGOBynumberMaxTurn;
    eng::Ref<eng::Image> pictoImage;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> turnText;
    eng::Ref<eng::SceneObject> diamondIndicatorGO;
    eng::Ref<eng::Text> nbDiamondText;
    eng::Ref<eng::Text> contentText;
    eng::Ref<eng::Animator> popupBigAnimator;
    eng::Ref<eng::Text> popupBigTitleText;
    eng::Ref<eng::Text> popupBigMainText;
    eng::Ref<eng::Text> popupBigConsigneText;
    eng::Ref<eng::Button> popupBigButton;
    eng::Ref<eng::Animator> consigneAnimator;
    eng::Ref<eng::Text> consigneText;
    LocString consigneContent;
    bool hasConsigneContent = false;
    eng::Ref<LocalisationView> localisationView;
    LocString loc_reviewArea;

private:
    void Write(eng::Text* text, const LocString& loc);
    void SetPicto(TypePicto typePicto, int turn, int maxTurn);
    void SetVisualNumberOfTurns(int turn, int maxTurn);
    eng::Routine ClosePopupAfter(float seconds);
    eng::Routine CloseBigPopupAfter(float seconds);
    eng::Routine RestoreConsigneAfter(float seconds);
};

}  // namespace jyr::views
