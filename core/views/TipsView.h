#pragma once

#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"

namespace eng {
class Text;
}

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {
class LocalisationView;

// The loading tips: a title and a text left on screen for a reading time
// proportional to the text's length. While enabled, a translator's key chord
// (A and W held, then Page Down or Page Up released) steps through the tips or
// closes them.
class TipsView : public eng::Component {
public:
    eng::Event<> OnTimeEnded;
    eng::Action<> OnPassTips;
    eng::Action<> OnCloseTips;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    // Writes both texts and starts the tip's reading time.
    void ShowTip(const LocString& loc_title, const LocString& loc_Tip);
    void InitLocalisation(LocalisationView* view);
    void SetTimeForReadingAChar(float value) { timeForReadingAChar = value; }
    void SetEnableDebugForTrad(bool value) { enableDebugForTrad = value; }

    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> contentText;
    float timeForReadingAChar = 0.0f;
    bool enableDebugForTrad = false;
    eng::Ref<LocalisationView> localisationView;

protected:
    void Update() override;

private:
    eng::Routine WaitReadingTime(float seconds);
};

}  // namespace jyr::views
