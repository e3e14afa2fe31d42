/*
 * Puts a localised text into a UI text, adding helper components to the text's object as they are
 * needed. The scene's font is recorded first, then the font for currentLang is loaded, the adapted
 * content is written, and line starts are corrected for Chinese and Japanese. The saved font stays
 * on the object, so a later language can return to it. Failed text or font checks are logged and
 * leave the font as it is.
 */
#include "data/views/LocalisationView.h"

#include "core/log/JLog.h"
#include "data/views/CorrectionForLanguage.h"
#include "data/views/ILocalisableText.h"
#include "data/views/KeepOriginalFont.h"
#include "data/views/ShowTextID.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"

namespace jyr::views {

using utils::JLog;
using utils::KeepOriginalFont;

namespace {

constexpr const char* FONTS_FOLDER = "Fonts/";

// Reusing the component found keeps its state from one localisation to the next.
template <class T>
T& GetOrAdd(eng::SceneObject& object) {
    if (T* found = object.GetComponent<T>()) return *found;
    return object.AddComponent<T>();
}

}  // namespace

void LocalisationView::SetLocalisationText(ILocalisableText* text, const LocString& locString) {
    if (!text) return;
    ShowTextID& showTextId = GetShowTextID(*text);
    // The first localisation records the font the scene gave the text.
    SaveOriginalFont(*text);
    ChangeFontIfNeeded(text, currentLang);
    showTextId.id = locString.id;
    text->SetSupportRichText(true);
    text->SetText(PrepareContentForLanguage(locString.content, currentLang));
    // Must come last: the correction measures lines, which depend on both the font and the content
    // set above.
    if (NeedsLineStartCorrection(currentLang)) GetCorrectionForLanguage(*text).Init();
}

void LocalisationView::SaveOriginalFont(ILocalisableText& text) {
    eng::SceneObject& object = text.TextObject();
    // Checked here because a second SaveNameFont would log a warning each time the text is set.
    if (object.GetComponent<KeepOriginalFont>()) return;
    object.AddComponent<KeepOriginalFont>().SaveNameFont();
}

void LocalisationView::ChangeFontIfNeeded(ILocalisableText* text, Loc_Language language) {
    if (!VerifTextAndFont(text)) return;
    // From Chinese to French, a text now in ARIALUNI gets its saved name back and loads it; from
    // Chinese to Korean the name is the same and nothing is loaded.
    const std::string name = GetNameFontByLanguage(language, *text);
    // NOTE: a text never localised has no saved font; there is no resource to look for then.
    if (name.empty() || name == text->GetFontName()) return;
    LoadFont(*text, name);
}

std::string LocalisationView::GetNameFontByLanguage(Loc_Language language, ILocalisableText& text) const {
    const KeepOriginalFont* saved = text.TextObject().GetComponent<KeepOriginalFont>();
    // The views:: prefix is needed, as the member of the same name hides the free function.
    return views::GetNameFontByLanguage(language, saved ? saved->GetNameSavedFont() : std::string());
}

// Expects the content to be set already, and does not adapt its spaces. It records no font either,
// so a text without a saved one keeps its present font in languages off ARIALUNI.
void LocalisationView::ChangeFontForSubtitlesIfNeeded(ILocalisableText* text) {
    ChangeFontIfNeeded(text, currentLang);
    if (text && NeedsLineStartCorrection(currentLang)) GetCorrectionForLanguage(*text).Init();
}

ShowTextID& LocalisationView::GetShowTextID(ILocalisableText& text) { return GetOrAdd<ShowTextID>(text.TextObject()); }

CorrectionForLanguage& LocalisationView::GetCorrectionForLanguage(ILocalisableText& text) {
    return GetOrAdd<CorrectionForLanguage>(text.TextObject());
}

// The order matters: each check returns before the next one dereferences what it tested.
bool LocalisationView::VerifTextAndFont(const ILocalisableText* text) const {
    if (IsConditionPrintError(text == nullptr, "Text is empty")) return false;
    const std::string& name = text->TextObject().Name();
    std::optional<std::string> font = text->GetFontName();
    if (IsConditionPrintError(!font, "Font from text " + name + " is empty")) return false;
    if (IsConditionPrintError(font->empty(), "Font Name from text " + name + " is empty")) return false;
    return true;
}

// Hands the condition back so that a caller can log and leave in one if.
bool LocalisationView::IsConditionPrintError(bool condition, const std::string& message) const {
    if (condition) JLog::Error(*this, message);
    return condition;
}

bool LocalisationView::LoadFont(ILocalisableText& text, const std::string& name) const {
    return text.SetFont(FONTS_FOLDER + name);
}

void LocalisationView::Register() {
    eng::ComponentRegistry::Register<LocalisationView>("LocalisationView").Field("currentLang", &LocalisationView::currentLang);
}

void RegisterLocalisationComponents() {
    LocalisationView::Register();
    KeepOriginalFont::Register();
    CorrectionForLanguage::Register();
    ShowTextID::Register();
}

}  // namespace jyr::views
