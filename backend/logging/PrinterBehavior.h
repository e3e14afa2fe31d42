#pragma once

#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/platform/Gui.h"

namespace Assets::Scripts::Backend {

class LogPrinter;

// A developer window over the game that shows every line the channel logger
// prints, drawn with the engine's immediate-mode drawing. At creation it
// registers the "Backend" channel (level 9, active) and a console printer;
// at start its own window printer, then it starts the logger. Scenes place it.
class PrinterBehavior : public eng::Component {
public:
    static constexpr int CHANNEL_LEVEL = 9;
    static constexpr float WINDOW_WIDTH = 600;
    static constexpr float WINDOW_HEIGHT = 700;
    static constexpr float SCROLL_HEIGHT = 600;

    int X = 0;
    int Y = 0;
    // The window's text; it only grows.
    std::string mDebug;
    int buttonHeight = 35;
    int buttonWidth = 100;
    int mainWindowWidth = 0;
    int mainWindowFullWidth = 0;
    eng::GuiVector scrollPosition;

    // Helpers for further developer panels.
    bool Button(const std::string& label) const;
    static void BeginHorizontal() { eng::Gui::BeginHorizontal(); }
    static void EndHorizontal() { eng::Gui::EndHorizontal(); }

    static void Register();

protected:
    void Awake() override;
    void Start() override;
    void OnGUI() override;

private:
    std::shared_ptr<LogPrinter> mPrinter;
};

}  // namespace Assets::Scripts::Backend
