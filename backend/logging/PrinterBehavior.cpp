/*
 * Sets up the channel logger in two steps and draws its output. Awake prepares the backend channel
 * and adds the console printer; Start adds the printer that writes into mDebug and then starts the
 * logger. OnGUI draws the collected text on each pass.
 */
#include "backend/logging/PrinterBehavior.h"

#include <limits>

#include "backend/logging/BackendLogger.h"
#include "backend/logging/LogPrinter.h"
#include "core/logging/ConsolePrinter.h"
#include "core/logging/Log.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/platform/Screen.h"

namespace Assets::Scripts::Backend {

void PrinterBehavior::Register() {
    eng::ComponentRegistry::Register<PrinterBehavior>("PrinterBehavior")
        .Field("X", &PrinterBehavior::X)
        .Field("Y", &PrinterBehavior::Y);
}

void PrinterBehavior::Awake() {
    mainWindowFullWidth = static_cast<int>(eng::Screen::Width());
    // A screen 1920 wide gives 1420; one narrower than 500 gives a negative width.
    mainWindowWidth = mainWindowFullWidth - 500;
    std::shared_ptr<Libs::Log::IChannel> channel = BackendLogger::Channel();
    channel->Level(CHANNEL_LEVEL);
    // A second window finds the channel registered: the logger refuses it again.
    (void)Libs::Log::Log::AddChannel(channel);
    channel->Active(true);
    (void)Libs::Log::Log::AddPrinter(std::make_shared<Libs::Engine::ConsolePrinter>());
}

void PrinterBehavior::Start() {
    mPrinter = std::make_shared<LogPrinter>(this);
    (void)Libs::Log::Log::AddPrinter(mPrinter);
    // Comes after the window printer is added, so that messages queued until the start can reach
    // the window too.
    Libs::Log::Log::Startup();
}

void PrinterBehavior::OnGUI() {
    eng::Gui::BeginArea({static_cast<float>(X), static_cast<float>(Y), WINDOW_WIDTH, WINDOW_HEIGHT});
    // Only the horizontal offset of the returned position is kept below. The new position is used
    // by the next pass, since this view has already begun.
    const eng::GuiVector kept = eng::Gui::BeginScrollView(scrollPosition, WINDOW_WIDTH, SCROLL_HEIGHT);
    // Every pass shows the end of the text.
    scrollPosition = {kept.x, std::numeric_limits<float>::infinity()};
    eng::Gui::Label(mDebug);
    eng::Gui::EndScrollView();
    eng::Gui::EndArea();
}

bool PrinterBehavior::Button(const std::string& label) const {
    return eng::Gui::Button(label, static_cast<float>(buttonHeight), static_cast<float>(buttonWidth));
}

}  // namespace Assets::Scripts::Backend
