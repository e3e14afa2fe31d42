#pragma once

#include <string>

#include "data/views/ILocalisableText.h"
#include "engine/input/KeyCode.h"
#include "engine/object/Component.h"

namespace jyr::views {

enum class DisplayMode { verticalOverflow = 0, horizontalOverflow = 1, DoubleOverflow = 2, BestFit = 3, Next = 4 };

// Translator aid: shows a UI text's translator id in place of its content.
// The system only sets `id`; nothing in the game switches the display on.
class ShowTextID : public eng::Component {
public:
    // The translator id of the text shown.
    std::string id;
    // Keys for a translator's build to switch the display; nothing reads them yet.
    eng::KeyCode hotkeyShow = eng::KeyCode::LeftArrow;
    eng::KeyCode hotkeyHide = eng::KeyCode::RightArrow;
    eng::KeyCode hotkeyMode = eng::KeyCode::UpArrow;

    void Init();
    void ShowID();
    void HideID();
    void ToggleID();
    // Next takes the mode after the current one; the current mode changes nothing.
    void SetDisplayMode(DisplayMode mode);

    DisplayMode dispMode() const { return _dispMode; }
    void dispMode(DisplayMode mode) { SetDisplayMode(mode); }
    bool isIDdisplayed() const { return _isIDdisplayed; }

    static void Register();

private:
    ILocalisableText* Text() const;

    DisplayMode _dispMode = DisplayMode::BestFit;
    bool _isIDdisplayed = false;
    bool initialised = false;
    // What the text showed, and how, before the id replaced it.
    std::string s_text;
    bool s_vertical = false;
    bool s_horizontal = false;
    bool s_bestFit = false;
    int s_minSize = 0;
};

}  // namespace jyr::views
