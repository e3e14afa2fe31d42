/*
 * Boots the shipped game for the menu screen tests and puts the menu view into a known state.
 * SetUp works in a fixed order: the boot creates the registry, the registry then receives a
 * CountryListMenuManager, and the view is looked up and given its texts last. The texts are their
 * own key names, so a test can tell from a popup which check failed. The lookup helpers go through
 * Find, which resolves a path below the root of the menu scene, and report a missing object as a
 * test failure.
 */
#include "tests/menus/screens/MenuScreensFixture.h"

#include "core/managers/GameManager.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace menu_screens_test {

using jyr::managers::ESceneType;
using jyr::managers::GlobalManager;
using jyr::views::LocString;

namespace {
// The same string fills both arguments, so "EMPTY" on the screen stands for the EMPTY message.
LocString L(const char* content) { return LocString(content, content); }
}  // namespace

// Notes the request before the wait, so a test can see it at once, while the list opens or closes
// 0.2 s later.
eng::Routine CountryListMenuManager::SkipAFrame(bool hideDD) {
    skipCalls.push_back(hideDD);
    co_await eng::WaitForSeconds(0.2);
    // Looked up after the wait, so no view pointer is held across the suspension.
    jyr::views::MenuView* menu = jyr::managers::GlobalViewsManager::Instance()->menuView.Get();
    if (eng::Dropdown* list = menu->countryDD.Get()) {
        if (hideDD)
            list->Hide();
        else
            list->Show();
    }
    // Gives the focus back to the text field, so that typing can go on while the list is open.
    if (eng::InputField* field = menu->autoCompleteText.Get()) field->ActivateInputField();
}

void MenuScreensFixture::SetUp() {
    eng::Screen::SetResolution(1920, 1080);
    GlobalManager* registry = BootShippedGame();
    ASSERT_NE(registry, nullptr);
    auto stand_in = std::make_unique<CountryListMenuManager>();
    // The raw pointer is taken before the move. The registry owns the object from then on, so
    // menuManager is valid only as long as the registry keeps it.
    menuManager = stand_in.get();
    registry->menuManager = std::move(stand_in);
    view = jyr::managers::GlobalViewsManager::Instance()->menuView.Get();
    ASSERT_NE(view, nullptr);
    Localise();
}

void MenuScreensFixture::Localise() {
    view->InitLocalisation(
        nullptr, L("Loc_Login.EMAIL"), L("Loc_Login.PASSWORD"), L("Loc_Login.EMAIL_DEFAULT"),
        L("Loc_Login.PASSWORD_DEFAULT"), L("Loc_Login.SIGNIN"), L("Loc_Login.FORGOTPASSWORD"),
        L("Loc_Login.CREATEACCOUND"), L("Loc_ForgotPassword.TITLE"), L("Loc_Register.TITLE"),
        L("Loc_Register.FIRSTNAME"), L("Loc_Register.LASTNAME"), L("Loc_Register.USERNAME"),
        L("Loc_Register.BIRTHDATE"), L("Loc_Register.MOBILENUMBER"), L("Loc_Register.FIRSTNAME_DEFAULT"),
        L("Loc_Register.LASTNAME_DEFAULT"), L("Loc_Register.USERNAME_DEFAULT"), L("Loc_Register.BIRTHDATE_DEFAULT"),
        L("Loc_Register.MOBILENUMBER_DEFAULT"), L("Loc_Register.CITY"), L("Loc_Register.COUNTRY"),
        L("Loc_Register.AGENCEID"), L("Loc_Register.AGENCENAME"), L("Loc_Register.CITY_DEFAULT"),
        L("Loc_Register.COUNTRY_DEFAULT"), L("Loc_Register.AGENCEID_DEFAULT"), L("Loc_Register.AGENCENAME_DEFAULT"),
        L("Loc_Register.EMAIL"), L("Loc_Register.EMAIL2"), L("Loc_Register.PASSWORD"), L("Loc_Register.PASSWORD2"),
        L("Loc_Register.EMAIL_DEFAULT"), L("Loc_Register.EMAIL2_DEFAULT"), L("Loc_Register.PASSWORD_DEFAULT"),
        L("Loc_Register.PASSWORD2_DEFAULT"), L("Loc_Register.SIGNIN"), L("Loc_Register.CONFIRM_MAIL_TITLE"),
        L("Loc_Register.CONFIRM_MAIL_RESEND"), L("Loc_Register.CONFIRM_MAIL_DONE"), L("Loc_Choice.GAME"),
        L("Loc_Choice.DISCOVERY"), L("Loc_Choice.OR"));
    // The messages are matched by position, so their order here decides which check shows which
    // key.
    view->InitLocalisation_Messages(L("NOT_UPPER"), L("FULL_EMAIL"), L("EMAIL_NOT_MATCH"), L("PASSWORD_NOT_MATCH"),
                                    L("WHITESPACE"), L("SIZE"), L("LOWERCASE"), L("UPPERCASE"), L("NUMERIC"),
                                    L("SPECIAL"), L("BIRTHDATE_FORMAT"), L("BIRTHDATE_18"), L("EMPTY"), L("NOT_LATIN"));
}

void MenuScreensFixture::FillLanguages() {
    std::vector<jyr::views::Loc_Language> ids;
    std::vector<LocString> names;
    // Covers the values 0 to 15, the 16 languages of the menu.
    for (int i = 0; i < 16; ++i) {
        ids.push_back(static_cast<jyr::views::Loc_Language>(i));
        names.push_back(LocString(jyr::views::GetLangInString(ids.back())));
    }
    // The names serve for two lists, so all three arguments have the same length and order.
    view->InitLangage(ids, names, names);
}

eng::SceneObject* MenuScreensFixture::Find(const std::string& path) {
    eng::Scene* scene = kit.Engine().Scenes().GetSceneByName("UIMenu_Mobile");
    // Null when the scene is not loaded or has no root, which callers must handle.
    if (scene == nullptr || scene->GetRootObjects().empty()) return nullptr;
    return scene->GetRootObjects().front()->FindChild(path);
}

bool MenuScreensFixture::IsActive(const std::string& path) {
    eng::SceneObject* object = Find(path);
    // Without this a mistyped path would read as inactive and let an EXPECT_FALSE pass.
    EXPECT_NE(object, nullptr) << path;
    return object != nullptr && object->IsActiveInHierarchy();
}

std::string MenuScreensFixture::TextAt(const std::string& path) {
    eng::SceneObject* object = Find(path);
    eng::Text* text = object ? object->GetComponent<eng::Text>() : nullptr;
    // Covers both a missing object and an object without a Text component; the caller then gets an
    // empty string.
    EXPECT_NE(text, nullptr) << path;
    return text ? text->text : std::string();
}

void MenuScreensFixture::TypeInto(const std::string& path, const std::string& text) {
    // The tap comes first because the typed text goes to the field that has the focus.
    ui.Tap(Top(path));
    ui.TypeText(text);
}

}  // namespace menu_screens_test
