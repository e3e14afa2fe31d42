#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/managers/GlobalManager.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menus/MenuManager.h"
#include "menus/MenuView.h"
#include "menus/MenuViewPaths.h"

namespace jyr::views {

namespace P = MenuViewPaths;

namespace {
std::string Lower(const std::string& text) {
    std::string lowered;
    icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(lowered);
    return lowered;
}
}  // namespace

void MenuView::SetCountryDD(const std::vector<std::pair<LocString, LocString>>& countries) {
    eng::Dropdown* dropdown = countryDD.Get();
    if (dropdown == nullptr) return;
    dropdown->ClearOptions();
    if (countries.empty()) return;
    std::vector<std::string> options{P::NO_COUNTRY};
    for (const auto& [code, name] : countries) {
        if (code.content != P::HIDDEN_COUNTRY_CODE) options.push_back(name.content);
    }
    dropdown->AddOptions(options);
    countriesoptions.assign(options.begin() + 1, options.end());
}

void MenuView::ChangeCountry(int index) {
    eng::Dropdown* dropdown = countryDD.Get();
    if (index == 0) {
        SetContentField(eFieldName::country, "");
        return;
    }
    const eng::Text* caption = dropdown ? dropdown->captionText.Get() : nullptr;
    const std::string chosen = caption ? caption->text : std::string();
    SetContentField(eFieldName::country, chosen);
    AutoCompleteDD(chosen, true);
}

void MenuView::OnCountryTextChanged(std::string text) { AutoCompleteDD(text, false); }

void MenuView::AutoCompleteDD(const std::string& match, bool hideDD) {
    eng::Dropdown* dropdown = countryDD.Get();
    if (dropdown == nullptr) return;
    dropdown->Hide();
    dropdown->ClearOptions();
    const std::string prefix = Lower(match);
    std::vector<std::string> options{P::NO_COUNTRY};
    for (const std::string& name : countriesoptions) {
        if (Lower(name).starts_with(prefix)) options.push_back(name);
    }
    dropdown->AddOptions(options);
    // NOTE: the list is not made the selection: that would take the keyboard
    // from the country field, and the letters typed before the field gets the
    // focus back would be lost.
    dropdown->RefreshShownValue();
    managers::GlobalManager* registry = managers::GlobalManager::Instance();
    if (registry != nullptr && registry->menuManager) {
        registry->StartCoroutine(registry->menuManager->SkipAFrame(hideDD));
    }
}

void MenuView::OnBirthDateTextChanged(std::string /*text*/) { AddSlash(); }

// Slashes come by themselves after the day and the month; deleting the digit
// after a slash deletes the slash too. Writing the text notifies the field
// again, so the aid runs once more, nested, on the new text.
void MenuView::AddSlash() {
    if (!IsFieldExistAndNotEmptyInDico(eFieldName::birthDate, false)) return;
    eng::InputField& field = *allFields[eFieldName::birthDate];
    field.SetCharacterLimit(10);
    const std::string text = field.GetText();
    const int length = static_cast<int>(text.size());
    const int previous = lastpos;
    if ((length == 2 && previous <= 1) || (length == 5 && previous <= 4)) {
        field.SetText(text + "/");
    } else if (length < previous && (length == 3 || length == 6)) {
        std::string shorter = text;
        shorter.erase(static_cast<std::size_t>(length == 3 ? 2 : 5), 1);
        field.SetText(shorter);
    }
    lastpos = length;
    field.SetCaretPosition(static_cast<int>(field.GetText().size()));
}

}  // namespace jyr::views
