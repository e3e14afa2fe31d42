/*
 * Gives the engine's text component the ILocalisableText face, so the localisation code can work
 * without knowing the UI toolkit. Each call looks the component up again through UIText and passes
 * the request on. When it is missing, setters do nothing and getters give neutral answers.
 */
#include "data/views/UITextLocalisable.h"

#include "core/log/JLog.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace jyr::views {

using utils::JLog;

eng::Text* UITextLocalisable::UIText() const {
    eng::Text* text = Object().GetComponent<eng::Text>();
    // Reported once per adapter, since calls such as VisibleCharacterCount can come on every
    // update and would flood the log.
    if (!text && !missingReported) {
        missingReported = true;
        JLog::Error(*this, "GameObject " + Object().Name() + " has no component Text to localise");
    }
    return text;
}

std::string UITextLocalisable::GetText() const {
    const eng::Text* text = UIText();
    return text ? text->text : std::string();
}

void UITextLocalisable::SetText(const std::string& value) {
    if (eng::Text* text = UIText()) text->text = value;
}

void UITextLocalisable::SetSupportRichText(bool value) {
    if (eng::Text* text = UIText()) text->supportRichText = value;
}

// An empty font name counts as no font, so this adapter does not answer "".
std::optional<std::string> UITextLocalisable::GetFontName() const {
    const eng::Text* text = UIText();
    if (!text || text->font.empty()) return std::nullopt;
    return text->font;
}

bool UITextLocalisable::SetFont(const std::string& resourcePath) {
    eng::Text* text = UIText();
    if (!text) return false;
    // A missing font is logged by the resources with its path; the text keeps its font.
    std::shared_ptr<const eng::Font> font = eng::Font::Load(resourcePath);
    if (!font) return false;
    // Stores the font's own name, not the resource path, because GetFontName is compared with bare
    // names such as "ARIALUNI".
    text->font = font->Name();
    return true;
}

std::vector<int> UITextLocalisable::ForceLayoutLineStarts() {
    const eng::Text* text = UIText();
    // With no lines, CorrectLineStarts returns the content unchanged.
    if (!text) return {};
    // The rectangle may follow the text (content size fitters, layout groups):
    // bring every canvas's layout up to date before reading the lines.
    eng::Canvas::ForceUpdateCanvases();
    return text->GetLineStarts();
}

int UITextLocalisable::VisibleCharacterCount() const {
    const eng::Text* text = UIText();
    // A missing text counts as hidden, so CorrectionForLanguage keeps waiting instead of
    // correcting.
    return text ? text->GetVisibleCharacterCount() : 0;
}

TextLayoutSettings UITextLocalisable::GetLayoutSettings() const {
    const eng::Text* text = UIText();
    if (!text) return {};
    // Only Overflow reads as true. SetLayoutSettings maps the flags back the same way, so settings
    // read here and written later restore the same wrap modes.
    return {text->verticalOverflow == eng::VerticalWrapMode::Overflow,
            text->horizontalOverflow == eng::HorizontalWrapMode::Overflow, text->resizeTextForBestFit,
            text->resizeTextMinSize};
}

void UITextLocalisable::SetLayoutSettings(const TextLayoutSettings& settings) {
    eng::Text* text = UIText();
    // Without a text the settings are dropped, not kept for later.
    if (!text) return;
    text->verticalOverflow =
        settings.verticalOverflow ? eng::VerticalWrapMode::Overflow : eng::VerticalWrapMode::Truncate;
    text->horizontalOverflow =
        settings.horizontalOverflow ? eng::HorizontalWrapMode::Overflow : eng::HorizontalWrapMode::Wrap;
    text->resizeTextForBestFit = settings.resizeTextForBestFit;
    text->resizeTextMinSize = settings.resizeTextMinSize;
}

// No field is registered, as the content, font and layout live in the engine's text component.
void UITextLocalisable::Register() { eng::ComponentRegistry::Register<UITextLocalisable>("UITextLocalisable"); }

}  // namespace jyr::views
