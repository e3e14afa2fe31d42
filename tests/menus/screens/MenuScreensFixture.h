#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Routine.h"
#include "menus/MenuManager.h"
#include "menus/MenuView.h"
#include "tests/kit/MarevoFixture.h"
#include "tests/kit/UiDriver.h"

namespace menu_screens_test {

// The menu flow's part in the country field's list, as the flow plays it:
// after 0.2 s the list is closed or opened, then the field has the focus.
// Each call's flag is noted.
struct CountryListMenuManager : jyr::managers::MenuManager {
    std::vector<bool> skipCalls;
    eng::Routine SkipAFrame(bool hideDD) override;
};

// The start-up road on the shipped scenes up to both bound scenes, at the
// 1920 x 1080 layout, with the menu view given texts named after their keys
// ("Loc_Login.EMAIL") and messages named after the check ("EMPTY").
class MenuScreensFixture : public testing_support::MarevoFixture {
protected:
    void SetUp() override;

    jyr::views::MenuView& View() { return *view; }
    eng::SceneObject* Find(const std::string& pathUnderMenuRoot);
    bool IsActive(const std::string& pathUnderMenuRoot);
    std::string TextAt(const std::string& pathUnderMenuRoot);
    // Path from the top of the menu scene, for the driver ("UIMenu/Canvas/...").
    static std::string Top(const std::string& pathUnderMenuRoot) { return "UIMenu/" + pathUnderMenuRoot; }

    void Localise();
    void FillLanguages();
    // Types the text into the field at that path (it is tapped first), one frame.
    void TypeInto(const std::string& pathUnderMenuRoot, const std::string& text);

    kit::UiDriver ui{kit};
    jyr::views::MenuView* view = nullptr;
    CountryListMenuManager* menuManager = nullptr;
};

}  // namespace menu_screens_test
