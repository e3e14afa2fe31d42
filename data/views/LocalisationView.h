#pragma once

#include <string>

#include "data/views/LanguageTable.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"

namespace jyr::utils {
class KeepOriginalFont;
class SceneObjectHierarchy;
}

namespace jyr::views {

class CorrectionForLanguage;
class ILocalisableText;
class ShowTextID;

// Writes localised texts into UI texts: the font of the current language,
// spaces and line starts adapted for Chinese and Japanese, the translator id
// kept beside the text. Every view that shows a data or screen text goes
// through SetLocalisationText.
class LocalisationView : public eng::Component {
public:
    // Set by the menu flow before the first texts are shown and when the
    // player changes language; texts already shown keep theirs until set again.
    Loc_Language currentLang = Loc_Language::English;

    // The view registry's binding call, with the user-interface scene's
    // snapshot like every view's; there is nothing to bind.
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}
    void InitLocalisation(Loc_Language language) { currentLang = language; }

    // Shows the text in the UI text; no UI text, nothing happens.
    void SetLocalisationText(ILocalisableText* text, const LocString& locString);

    Loc_Language GetLang() const { return currentLang; }
    std::string GetLangInString() const { return views::GetLangInString(currentLang); }
    std::string GetLangInISOFormat() const { return views::GetLangInISOFormat(currentLang); }

    // Records the text's font as its scene gave it, unless already recorded.
    void SaveOriginalFont(ILocalisableText& text);
    // Shows the text in the font of the language when that is not its font already.
    void ChangeFontIfNeeded(ILocalisableText* text, Loc_Language language);
    // ARIALUNI for the languages on it, else the font saved for the text.
    std::string GetNameFontByLanguage(Loc_Language language, ILocalisableText& text) const;
    // The font, then the line starts for Chinese and Japanese: subtitles.
    void ChangeFontForSubtitlesIfNeeded(ILocalisableText* text);

    // The helper of that kind on the text's object, added when missing.
    ShowTextID& GetShowTextID(ILocalisableText& text);
    CorrectionForLanguage& GetCorrectionForLanguage(ILocalisableText& text);

    // Whether the text and its font are there and named, each failure logged as an error.
    bool VerifTextAndFont(const ILocalisableText* text) const;
    // The condition, logging the message as an error when it holds.
    bool IsConditionPrintError(bool condition, const std::string& message) const;
    // Shows the text in the font resource "Fonts/" + name; false when there is none.
    bool LoadFont(ILocalisableText& text, const std::string& name) const;

    static void Register();
};

// Registers the view and the helpers it adds to UI texts, so that scenes can
// place them and copies of a localised text keep its saved font.
void RegisterLocalisationComponents();

}  // namespace jyr::views
