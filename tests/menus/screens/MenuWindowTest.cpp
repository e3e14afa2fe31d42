// The menu screens in the game's window on a virtual display: the login
// form and a register page with a failed check, read back from a frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/managers/GlobalViewsManager.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Png.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/MenuView.h"
#include "tests/desktop/GameWindow.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::GameWindow;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ToPixels;
using jyr::views::eFieldName;
using jyr::views::LocString;

// Colours the shipped scene is drawn in, with channels from 0 to 1: SAND for panels, LAGOON for
// main buttons and information, CORAL for errors. Captured pixels are compared with a tolerance,
// never for equality.
const eng::Color SAND{0.957f, 0.945f, 0.918f, 1.0f};
const eng::Color LAGOON{0.122f, 0.541f, 0.541f, 1.0f};
const eng::Color CORAL{0.910f, 0.365f, 0.365f, 1.0f};

// Runs the whole game in its window and judges it by captured frames. Each test gets a window of
// its own, with the menu view bound and its texts set.
class MenuWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the window is made, which needs the display.
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<GameWindow>(std::filesystem::path(MAREVO_SOURCE_DIR_PATH) / "assets", 1920, 1080);
        ASSERT_TRUE(window->Opened()) << window->Error();
        (void)window->Engine().Scenes().LoadSceneAsync("Boot", eng::LoadSceneMode::Single);
        // Runs frames until start-up has bound the menu, 900 at most. The view is looked up again
        // on each frame, since the manager and its view do not exist at first; a sign-in button
        // that can be pressed marks the end of binding.
        ASSERT_TRUE(window->FramesUntil(900, [&] {
            auto* views = jyr::managers::GlobalViewsManager::Instance();
            view = views ? views->menuView.Get() : nullptr;
            return view && view->signInButton && view->signInButton->GetInteractable();
        })) << "the menu screens were never bound";
        const auto L = [](const char* text) { return LocString(text, "ERROR"); };
        view->InitLocalisation(nullptr, L("E-mail"), L("Password"), L("you@agency.com"), L("Your password"),
                               L("Sign in"), L("Forgot password?"), L("Create an account"), L("Forgotten password"),
                               L("Create your account"), L("First name"), L("Last name"), L("User name"),
                               L("Birth date (dd/mm/yyyy)"), L("Mobile number"), L("Ada"), L("Lovelace"), L("ada"),
                               L("dd/mm/yyyy"), L("+33 6 12 34 56 78"), L("City"), L("Country"), L("Agency id"),
                               L("Agency name"), L("Paris"), L("France"), L("A-123"), L("Voyages"), L("E-mail"),
                               L("E-mail again"), L("Password"), L("Password again"), L("you@agency.com"),
                               L("you@agency.com"), L("Your password"), L("Your password"), L("Register"),
                               L("Check your mail"), L("Send again"), L("Done"), L("Play"), L("Discover"), L("or"));
        // One text for all the checks on empty fields, as these tests do not need to tell them
        // apart.
        const LocString empty = L("This field is required");
        view->InitLocalisation_Messages(L("No capitals"), L("Not an address"), L("Not the same address"),
                                        L("Not the same password"), empty, empty, empty, empty, empty, empty,
                                        L("Write it dd/mm/yyyy"), L("You must be 18"), empty, L("Latin letters only"));
    }

    // Needs the menu scene loaded with at least one root object, which holds once SetUp has seen
    // the view bound.
    eng::SceneObject& Menu() {
        return *window->Engine().Scenes().GetSceneByName("UIMenu_Mobile")->GetRootObjects().front();
    }
    // Turns the object's world rectangle into frame pixels, for which the frame's height is
    // needed. Rows count downwards, so bottom - 30 lies above the lower edge, inside the
    // rectangle.
    desktop_test::PixelRect Rect(const char* path, int height) {
        return ToPixels(eng::RectTransform::Of(*Menu().RequireChild(path)).GetWorldRect(), height);
    }
    // Halfway down, just inside the left edge: the fill, clear of the centred label.
    static eng::Color Fill(const eng::PixelImage& frame, const desktop_test::PixelRect& r) {
        return PixelAt(frame, r.left + 40, (r.top + r.bottom) / 2);
    }
    // Where a look at the frames is kept: MAREVO_SCREENSHOT_DIR, else the test's temporary folder.
    static std::filesystem::path ShotPath(const char* name) {
        const char* dir = std::getenv("MAREVO_SCREENSHOT_DIR");
        return std::filesystem::path(dir ? dir : testing::TempDir()) / name;
    }

    std::unique_ptr<GameWindow> window;
    // Not owned: it belongs to the scene in the window's engine and must not be used after the
    // window is gone.
    jyr::views::MenuView* view = nullptr;
};

TEST_F(MenuWindowTest, TheLoginFormShowsItsPanelFieldsAndSignInButton) {
    view->ShowLoginScreen();
    view->SetContentField(eFieldName::emailLogin, "ada@agency.com");
    // Eight characters, so eight stars are expected at the end.
    view->SetContentField(eFieldName::passwordLogin, "Secret-1");
    // The changes reach the picture only when frames are drawn, so the capture has to wait for
    // them.
    window->Frames(3);
    const eng::PixelImage frame = window->Capture();
    ASSERT_TRUE(eng::Png::WriteFile(ShotPath("menu-login.png"), frame).Ok());

    EXPECT_TRUE(Near(Fill(frame, Rect("Canvas/Login/Login_Screen/SignIn_Button", frame.height)), LAGOON, 16));
    const desktop_test::PixelRect panel = Rect("Canvas/Login/Login_Screen/Panel", frame.height);
    // A spot near the lower left corner, where the bare panel shows and no field or label covers
    // it.
    EXPECT_TRUE(Near(PixelAt(frame, panel.left + 30, panel.bottom - 30), SAND, 12));
    // The password is drawn as stars, never as typed.
    EXPECT_EQ(Menu().RequireChild<eng::Text>("Canvas/Login/Login_Screen/Password_InputField/Text")->text, "********");
}

TEST_F(MenuWindowTest, AFailedCheckOnARegisterPageShowsItsMessageUnderTheForm) {
    view->ShowRegisterScreen(0);
    // Only the first name is filled, so Next fails on the other fields of the page.
    view->SetContentField(eFieldName::firstName, "Ada");
    view->ClickOnNext();
    window->Frames(3);
    const eng::PixelImage frame = window->Capture();
    ASSERT_TRUE(eng::Png::WriteFile(ShotPath("menu-register.png"), frame).Ok());
    EXPECT_TRUE(Near(Fill(frame, Rect("Canvas/Login/CreatAccount_Screens/Error_Popup", frame.height)), CORAL, 24));
    // The failed check keeps the form on its first page.
    EXPECT_EQ(view->GetCurrentRegisterPageNumber(), 0);
}

// The player opens the language list in the window and clicks a language.
TEST_F(MenuWindowTest, TheLanguageListOpensWithEveryLanguageAndAClickChoosesOne) {
    std::vector<jyr::views::Loc_Language> ids;
    std::vector<LocString> names;
    // Builds the list in the order of the enum, so a language's index equals its value: item 3 is
    // French.
    for (int i = 0; i < 16; ++i) {
        ids.push_back(static_cast<jyr::views::Loc_Language>(i));
        names.push_back(LocString(jyr::views::GetLangInString(ids.back()), "ERROR"));
    }
    view->InitLangage(ids, names, names);
    std::vector<jyr::views::Loc_Language> chosen;
    view->OnClickOnChangeLanguage
        .Add(eng::HandlerKey::Explicit(this), [&](jyr::views::Loc_Language l) { chosen.push_back(l); })
        .Release();
    view->ShowLoginScreen();
    window->Frames(2);
    // Click takes window positions, so the centre of the object is converted from world
    // coordinates. The path is looked up on each call because the items exist only once the list
    // is open.
    const auto centre = [&](const char* path) {
        return window->ToWindow(eng::RectTransform::Of(*Menu().RequireChild(path)).GetWorldRect().Center());
    };
    window->Click(centre("Canvas/Login/Login_Screen/Langage"));
    window->Frames(2);
    const eng::PixelImage frame = window->Capture();
    ASSERT_TRUE(eng::Png::WriteFile(ShotPath("menu-languages.png"), frame).Ok());
    // The last of sixteen items, counted from 0; with it there the list was filled to its end.
    ASSERT_NE(Menu().FindChild("Canvas/Login/Login_Screen/Langage/Template/Item 15"), nullptr);
    EXPECT_EQ(Menu().RequireChild<eng::Text>("Canvas/Login/Login_Screen/Langage/Template/Item 3/Item_Label")->text,
              "French");

    window->Click(centre("Canvas/Login/Login_Screen/Langage/Template/Item 3"));
    window->Frames(2);
    // Exactly one entry: opening the list tells nothing, and the click tells its language once.
    EXPECT_EQ(chosen, std::vector<jyr::views::Loc_Language>{jyr::views::Loc_Language::French});
    // A click on an item is the player's own choice, so it is marked for the account.
    EXPECT_TRUE(view->_isSetLanguage);
    EXPECT_EQ(Menu().RequireChild<eng::Text>("Canvas/Login/Login_Screen/Langage/Caption")->text, "French");
}

// The popups fade in over a darkened screen: the forgot-password form, the
// "continue as" question; and the choice of mode has its two buttons.
TEST_F(MenuWindowTest, ThePopupsShowTheirPanelOverADarkenedScreenAndTheChoiceItsButtons) {
    const LocString t("T", "ERROR");
    view->ShowLoginScreen();
    view->OpenPopupForgotPassword(LocString("We will mail you a code to choose a new password.", "ERROR"), t, t,
                                  LocString("E-mail", "ERROR"), LocString("you@agency.com", "ERROR"),
                                  LocString("Send", "ERROR"));
    // The capital letter makes the check fail, so the popup stays open and shows its error.
    view->SetContentField(eFieldName::emailForgotPassword, "Ada@agency");
    view->ClickOnSendOnForgotPassword();
    // Enough frames for the fade to end; a half-faded panel would not match the colours.
    window->Frames(30);
    eng::PixelImage frame = window->Capture();
    ASSERT_TRUE(eng::Png::WriteFile(ShotPath("menu-forgot.png"), frame).Ok());
    const char* const popup = "Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup";
    const desktop_test::PixelRect panel = Rect(popup, frame.height);
    EXPECT_TRUE(Near(PixelAt(frame, panel.left + 30, panel.bottom - 30), SAND, 12));
    // Eight pixels left of the panel lies the darkened screen: red stays under 0.1, where SAND has
    // 0.957.
    EXPECT_LT(PixelAt(frame, panel.left - 8, (panel.top + panel.bottom) / 2).r, 0.1f) << "the scrim";
    EXPECT_TRUE(Near(
        Fill(frame, Rect("Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup/Content/Error_Popup", frame.height)),
        CORAL, 24));

    view->ClickOnCloseForgotPassword();
    // A stored user name is enough to bring up the "continue as" question; no password is needed
    // for it.
    jyr::utils::PlayerPreferencesManager::Instance()->SavePrefs("username", "ada@agency.com");
    view->ShowLoginScreen();
    window->Frames(30);
    frame = window->Capture();
    ASSERT_TRUE(eng::Png::WriteFile(ShotPath("menu-continue.png"), frame).Ok());
    // The closed popup must not come back with the login screen.
    EXPECT_FALSE(Menu().RequireChild(popup)->IsActiveInHierarchy());
    EXPECT_TRUE(Near(Fill(frame, Rect("Canvas/ContinueAccount/Popup/Buttons/LogIn", frame.height)), LAGOON, 16));

    // Forgets the login stored above before going on, so nothing of it is left in the preferences.
    jyr::utils::PlayerPreferencesManager::Instance()->DeleteLoginPrefs();
    // The question lies outside Canvas/Login, beside the screens that are switched there, so it is
    // put away by hand before the choice is captured.
    Menu().RequireChild("Canvas/ContinueAccount")->SetActive(false);
    view->ShowChoiceScreen();
    window->Frames(3);
    frame = window->Capture();
    ASSERT_TRUE(eng::Png::WriteFile(ShotPath("menu-choice.png"), frame).Ok());
    EXPECT_TRUE(Near(Fill(frame, Rect("Canvas/Login/Menu_Screen/Play_Button", frame.height)), LAGOON, 16));

    view->ShowConfirmMailScreen();
    view->ShowInfoConfirm(LocString("The mail is on its way again.", "ERROR"));
    window->Frames(3);
    frame = window->Capture();
    ASSERT_TRUE(eng::Png::WriteFile(ShotPath("menu-confirm.png"), frame).Ok());
    // Information has the same fill as the main buttons, which sets it apart from the CORAL of an
    // error.
    EXPECT_TRUE(Near(Fill(frame, Rect("Canvas/Login/ConfirmMail_Screen/Info_Popup", frame.height)), LAGOON, 16));
}

}  // namespace
