// The small components that showing a localised text adds to a UI text's object.
#include <string>

#include "core/log/JLog.h"
#include "data/views/CorrectionForLanguage.h"
#include "data/views/ILocalisableText.h"
#include "data/views/KeepOriginalFont.h"
#include "data/views/LineStartCorrection.h"
#include "data/views/ShowTextID.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Console.h"

namespace jyr::utils {

void KeepOriginalFont::SaveNameFont() {
    const std::string& name = Object().Name();
    // The flag decides, not an empty fontName, because "" is also a valid record.
    if (saved) {
        JLog::Warning(*this, "You try to save the font of gameObject " + name + " a second time");
        return;
    }
    views::ILocalisableText* text = Object().GetComponent<views::ILocalisableText>();
    if (!text) {
        JLog::Error(*this, "GameObject " + name + " has no component Text");
        return;
    }
    // A text without a font is recorded as "" and still counts as saved, so a font it gets later
    // is not taken for the original.
    fontName = text->GetFontName().value_or("");
    saved = true;
}

// The flag is registered beside the name, so an object restored with both still refuses a second
// recording.
void KeepOriginalFont::Register() {
    eng::ComponentRegistry::Register<KeepOriginalFont>("KeepOriginalFont")
        .Field("fontName", &KeepOriginalFont::fontName)
        .Field("saved", &KeepOriginalFont::saved);
}

}  // namespace jyr::utils

namespace jyr::views {

// --- CorrectionForLanguage ----------------------------------------------------------

ILocalisableText* CorrectionForLanguage::Text() const { return Object().GetComponent<ILocalisableText>(); }

void CorrectionForLanguage::Register() {
    eng::ComponentRegistry::Register<CorrectionForLanguage>("CorrectionForLanguage")
        .Field("bBecomeVisible", &CorrectionForLanguage::bBecomeVisible);
}

// Runs again whenever a new content is set. With no visible character there are no lines to
// measure, so the work is left to Update.
void CorrectionForLanguage::Init() {
    ILocalisableText* text = Text();
    if (!text) return;
    if (text->VisibleCharacterCount() == 0) {
        bBecomeVisible = true;
        return;
    }
    Correct(*text);
    bBecomeVisible = false;
}

// Corrects once per appearance: a count of 0 arms bBecomeVisible, and the first update with
// visible characters corrects and disarms it. While the text stays visible, nothing more is laid
// out.
void CorrectionForLanguage::Update() {
    ILocalisableText* text = Text();
    if (!text) return;
    int visible = text->VisibleCharacterCount();
    if (bBecomeVisible && visible > 0) {
        Correct(*text);
        bBecomeVisible = false;
    } else if (visible == 0) {
        bBecomeVisible = true;
    }
}

// Tries each candidate in the UI text itself, since only its own layout knows where lines begin;
// the content therefore changes while the search runs. The input is the content as it stands,
// including breaks from an earlier pass.
void CorrectionForLanguage::Correct(ILocalisableText& text) {
    const std::string corrected = CorrectLineStarts(text.GetText(), [&text](const std::string& candidate) {
        // Writes only a differing content, so the first layout, made on the unchanged text, sets
        // nothing.
        if (text.GetText() != candidate) text.SetText(candidate);
        return text.ForceLayoutLineStarts();
    });
    if (text.GetText() != corrected) text.SetText(corrected);
}

// --- ShowTextID --------------------------------------------------------------------------

ILocalisableText* ShowTextID::Text() const { return Object().GetComponent<ILocalisableText>(); }

void ShowTextID::Register() {
    eng::ComponentRegistry::Register<ShowTextID>("ShowTextID")
        .Field("id", &ShowTextID::id)
        .Field("_dispMode", &ShowTextID::_dispMode);
}

// Takes the copy of content and layout that HideID writes back. Without a UI text, initialised
// stays false and the next ShowID tries again.
void ShowTextID::Init() {
    ILocalisableText* text = Text();
    if (!text) return;
    s_text = text->GetText();
    TextLayoutSettings settings = text->GetLayoutSettings();
    s_vertical = settings.verticalOverflow;
    s_horizontal = settings.horizontalOverflow;
    s_bestFit = settings.resizeTextForBestFit;
    s_minSize = settings.resizeTextMinSize;
    initialised = true;
}

void ShowTextID::ShowID() {
    // The copy must be taken before the id overwrites the content below.
    if (!initialised) Init();
    ILocalisableText* text = Text();
    if (text) {
        text->SetText(id.empty() ? "NO_ID" : id);
        TextLayoutSettings settings = text->GetLayoutSettings();
        // The values are vertical overflow, horizontal overflow, best fit and minimum size. The
        // three overflow modes keep the text's current minimum size, while BestFit sets 10. A
        // number outside these four, Next included, is reported and the layout is written back as
        // read.
        switch (_dispMode) {
            case DisplayMode::verticalOverflow: settings = {true, false, false, settings.resizeTextMinSize}; break;
            case DisplayMode::horizontalOverflow: settings = {false, true, false, settings.resizeTextMinSize}; break;
            case DisplayMode::DoubleOverflow: settings = {true, true, false, settings.resizeTextMinSize}; break;
            case DisplayMode::BestFit: settings = {false, false, true, 10}; break;
            default:
                eng::Console::Error("Error : display mode invalid (" + std::to_string(static_cast<int>(_dispMode)) +
                                    ").");
                break;
        }
        text->SetLayoutSettings(settings);
    }
    _isIDdisplayed = true;
}

void ShowTextID::HideID() {
    if (!_isIDdisplayed) return;
    ILocalisableText* text = Text();
    if (!initialised || !text) {
        eng::Console::Error(
            "Error : HideID() is called but the script have never been initialized. This should never happen, "
            "please report that issue.");
        return;
    }
    // Content and layout go back together, and the flag is cleared only afterwards, so a call that
    // returned early leaves the id marked as displayed.
    text->SetText(s_text);
    text->SetLayoutSettings({s_vertical, s_horizontal, s_bestFit, s_minSize});
    _isIDdisplayed = false;
}

void ShowTextID::ToggleID() {
    if (_isIDdisplayed) {
        HideID();
    } else {
        ShowID();
    }
}

void ShowTextID::SetDisplayMode(DisplayMode mode) {
    // Next is resolved before the comparison, so it is not stored itself: verticalOverflow (0)
    // gives 1, and BestFit (3) wraps round to 0.
    if (mode == DisplayMode::Next) {
        mode = _dispMode == DisplayMode::BestFit
                   ? DisplayMode::verticalOverflow
                   : static_cast<DisplayMode>(static_cast<int>(_dispMode) + 1);
    }
    if (mode == _dispMode) return;
    _dispMode = mode;
    // Showing again applies the new layout. Once initialised is set, ShowID keeps its first copy
    // and does not save the id as if it were the content.
    if (_isIDdisplayed) ShowID();
}

}  // namespace jyr::views
