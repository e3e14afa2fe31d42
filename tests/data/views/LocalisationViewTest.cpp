/*
 * Runs LocalisationView against a fake text component that records font loads and lays its text
 * out in a box of fixed width. SetLocalisationText puts the prepared content and the language's
 * font on a text and leaves helper components on its object: ShowTextID holds the id,
 * KeepOriginalFont the first font, and CorrectionForLanguage, for Chinese and Japanese, looks
 * after the line starts. The later tests drive these helpers directly, through engine frames, or
 * on a copy of the object.
 */
#include "data/views/LocalisationView.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include "data/views/CorrectionForLanguage.h"
#include "data/views/ILocalisableText.h"
#include "data/views/KeepOriginalFont.h"
#include "data/views/ShowTextID.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/runtime/Console.h"
#include "tests/kit/EngineFixture.h"

namespace {

using namespace jyr::views;
using jyr::utils::KeepOriginalFont;

// A UI text on a box `width` characters wide, with the fonts it can load.
class FakeText : public eng::Component, public ILocalisableText {
public:
    eng::SceneObject& TextObject() const override { return Object(); }
    std::string GetText() const override { return text; }
    void SetText(const std::string& value) override { text = value; }
    void SetSupportRichText(bool value) override { richText = value; }
    std::optional<std::string> GetFontName() const override { return font; }
    bool SetFont(const std::string& path) override {
        // Recorded before the check, so loads lists failed attempts too. A failed load reports an
        // error and leaves font as it was.
        loads.push_back(path);
        if (!available.count(path)) {
            eng::Console::Error("Resource not found: " + path);
            return false;
        }
        // Keeps the bare name that GetFontName has to return: Fonts/ARIALUNI becomes ARIALUNI. A
        // path without a slash is kept whole, because npos + 1 wraps to 0.
        font = path.substr(path.find('/') + 1);
        return true;
    }
    std::vector<int> ForceLayoutLineStarts() override {
        ++layouts;
        icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
        std::vector<int> starts;
        // A hidden text reports no lines, just as an empty one does, so there is no line start to
        // correct until it shows.
        if (units.isEmpty() || !shown) return starts;
        starts.push_back(0);
        int column = 0;
        // Each UTF-16 unit takes one column here, so a character outside the basic plane would
        // take two. The texts in these tests have none.
        for (int i = 0; i < units.length(); ++i) {
            if (units[i] == u'\n') {
                if (i + 1 < units.length()) starts.push_back(i + 1);
                column = 0;
                continue;
            }
            if (column == width) {
                starts.push_back(i);
                column = 0;
            }
            ++column;
        }
        return starts;
    }
    // Drops to 0 while the text is hidden, whatever it contains.
    int VisibleCharacterCount() const override {
        return shown ? icu::UnicodeString::fromUTF8(text).length() : 0;
    }
    TextLayoutSettings GetLayoutSettings() const override { return settings; }
    void SetLayoutSettings(const TextLayoutSettings& value) override { settings = value; }

    std::string text;
    bool richText = false;
    // No value stands for a text without a font, and an empty string for a font without a name.
    // The view reports the two with different errors.
    std::optional<std::string> font = "Roboto";
    // The paths that SetFont accepts. A test removes one to make a load fail.
    std::set<std::string> available{"Fonts/Roboto", "Fonts/ARIALUNI"};
    std::vector<std::string> loads;
    int width = 100;
    bool shown = true;
    int layouts = 0;
    // As the display modes below show, the flags are vertical overflow, horizontal overflow and
    // best fit, followed by the minimum size.
    TextLayoutSettings settings{false, false, false, 14};
};

class LocalisationViewTest : public kit::EngineFixture {
protected:
    FakeText& NewText(const std::string& name) { return eng::CreateObject(name).AddComponent<FakeText>(); }

    // Created anew with the fixture for each test, so a language set in one test does not reach
    // the next.
    LocalisationView& view = eng::CreateObject("Localisation").AddComponent<LocalisationView>();
};

const std::string NBSP = "\xC2\xA0";

TEST_F(LocalisationViewTest, TextsAreShownInTheFontAndFormOfTheLanguage) {
    struct Case {
        Loc_Language language;
        std::string content;
        std::string shown;
        std::string font;
    };
    const std::vector<Case> cases{
        {Loc_Language::English, "A B", "A B", "Roboto"},
        {Loc_Language::Chinese, "A B", "A" + NBSP + "B", "ARIALUNI"},
        // Full-width Latin letters and the ideographic space fold to their plain forms first.
        {Loc_Language::Japanese, "\xEF\xBC\xA1\xEF\xBC\xA2 \xEF\xBC\xA3", "AB" + NBSP + "C", "ARIALUNI"},
        {Loc_Language::Russian, "A B", "A B", "ARIALUNI"},
        {Loc_Language::Brazilian_Portuguese, "A B", "A B", "Roboto"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh text, so no saved font or correction component is left over from
        // the language before.
        FakeText& text = NewText("Title");
        view.currentLang = c.language;
        view.SetLocalisationText(&text, LocString(c.content, "Loc_Bilan_FieldName_VICTORY"));
        EXPECT_EQ(text.text, c.shown) << GetLangInString(c.language);
        EXPECT_EQ(text.font, c.font) << GetLangInString(c.language);
        EXPECT_TRUE(text.richText);
        EXPECT_EQ(text.Object().GetComponent<ShowTextID>()->id, "Loc_Bilan_FieldName_VICTORY");
        bool corrected = text.Object().GetComponent<CorrectionForLanguage>() != nullptr;
        // Russian also switches to ARIALUNI but gets no correction component: the font and the
        // line-start rule are decided separately.
        EXPECT_EQ(corrected, c.language == Loc_Language::Chinese || c.language == Loc_Language::Japanese);
    }
    // A null text has to be tolerated, and returning from the call is all that is checked.
    view.SetLocalisationText(nullptr, LocString("A", "B"));
}

TEST_F(LocalisationViewTest, AFontReturnsToTheOneSavedAtTheFirstLocalisation) {
    FakeText& text = NewText("Subtitle");
    view.SetLocalisationText(&text, LocString("Hello", "id"));
    view.currentLang = Loc_Language::Russian;
    view.SetLocalisationText(&text, LocString("Privet", "id"));
    view.currentLang = Loc_Language::English;
    view.SetLocalisationText(&text, LocString("Hello", "id"));

    EXPECT_EQ(text.font, "Roboto");
    // Three localisations cause only two loads, because the first finds Roboto already in place.
    EXPECT_EQ(text.loads, (std::vector<std::string>{"Fonts/ARIALUNI", "Fonts/Roboto"}));
    // The later calls must reuse the first component. One added during the Russian step could not
    // be relied on to know the scene's own font.
    ASSERT_EQ(text.Object().GetComponents<KeepOriginalFont>().size(), 1u);
    EXPECT_EQ(text.Object().GetComponent<KeepOriginalFont>()->GetNameSavedFont(), "Roboto");
    EXPECT_EQ(view.GetLangInISOFormat(), "en");
}

TEST_F(LocalisationViewTest, AnUnsupportedLanguageKeepsTheSavedFont) {
    FakeText& text = NewText("Body");
    // Saved while the font is still Roboto, then overwritten by hand. The unsupported language
    // must therefore actively put Roboto back, not merely leave the font alone.
    view.SaveOriginalFont(text);
    text.font = "ARIALUNI";
    view.ChangeFontIfNeeded(&text, static_cast<Loc_Language>(16));
    EXPECT_TRUE(kit.Log().ContainsError("Language not supported 16"));
    EXPECT_EQ(text.font, "Roboto");
}

TEST_F(LocalisationViewTest, FontsThatCannotBeCheckedOrLoadedAreLeftAlone) {
    FakeText& noFont = NewText("NoFont");
    noFont.font.reset();
    FakeText& unnamed = NewText("Unnamed");
    unnamed.font = "";
    FakeText& missing = NewText("Missing");
    // Only ARIALUNI becomes unloadable, so the switch for Korean is tried and fails.
    missing.available.erase("Fonts/ARIALUNI");

    view.currentLang = Loc_Language::Korean;
    view.ChangeFontIfNeeded(nullptr, Loc_Language::Korean);
    view.SetLocalisationText(&noFont, LocString("A", "a"));
    view.SetLocalisationText(&unnamed, LocString("B", "b"));
    view.SetLocalisationText(&missing, LocString("C", "c"));

    // This error comes from the null text passed in above, not from a text with empty content.
    EXPECT_TRUE(kit.Log().ContainsError("Text is empty"));
    EXPECT_TRUE(kit.Log().ContainsError("Font from text NoFont is empty"));
    EXPECT_TRUE(kit.Log().ContainsError("Font Name from text Unnamed is empty"));
    EXPECT_TRUE(noFont.loads.empty());
    EXPECT_TRUE(unnamed.loads.empty());
    EXPECT_EQ(missing.font, "Roboto");
    EXPECT_TRUE(kit.Console().Contains("Resource not found: Fonts/ARIALUNI"));
    // The content is still set although its font could not be loaded.
    EXPECT_EQ(missing.text, "C");
}

TEST_F(LocalisationViewTest, TheOriginalFontIsRecordedOnce) {
    FakeText& text = NewText("Label");
    auto& keep = text.Object().AddComponent<KeepOriginalFont>();
    keep.SaveNameFont();
    // The font has changed by the second save. Accepting it would replace Roboto with Other and
    // lose the way back to the original font.
    text.font = "Other";
    keep.SaveNameFont();
    EXPECT_EQ(keep.GetNameSavedFont(), "Roboto");
    EXPECT_TRUE(kit.Log().Contains("You try to save the font of gameObject Label a second time"));

    // Without a text on the object there is no font to read, so the saved name stays empty and an
    // error is logged.
    auto& bare = eng::CreateObject("Bare").AddComponent<KeepOriginalFont>();
    bare.SaveNameFont();
    EXPECT_EQ(bare.GetNameSavedFont(), "");
    EXPECT_TRUE(kit.Log().ContainsError("GameObject Bare has no component Text"));
}

// U+3002 (ideographic full stop) may not start a line.
const std::string FULL_STOP = "\xE3\x80\x82";

TEST_F(LocalisationViewTest, JapaneseLinesNeverStartWithAClosingMark) {
    FakeText& text = NewText("Tips");
    text.width = 3;
    view.currentLang = Loc_Language::Japanese;
    // Line 2 would begin with the full stop; the character before it moves down with it.
    view.SetLocalisationText(&text, LocString("abc" + FULL_STOP + "de", "id"));
    EXPECT_EQ(text.text, "ab\nc" + FULL_STOP + "de");

    // Subtitles are written by the video player itself; only font and line starts are adapted.
    FakeText& subtitle = NewText("Subtitle");
    subtitle.width = 3;
    subtitle.text = "abc" + FULL_STOP;
    // This text does not pass through SetLocalisationText, so the test saves the original font
    // itself before the switch.
    view.SaveOriginalFont(subtitle);
    view.ChangeFontForSubtitlesIfNeeded(&subtitle);
    EXPECT_EQ(subtitle.font, "ARIALUNI");
    EXPECT_EQ(subtitle.text, "ab\nc" + FULL_STOP);
    // Rich text stays off, which shows that the full localisation step did not run on the
    // subtitle.
    EXPECT_FALSE(subtitle.richText);
}

TEST_F(LocalisationViewTest, AHiddenTextIsCorrectedWhenItShows) {
    FakeText& text = NewText("Hidden");
    text.width = 3;
    text.shown = false;
    view.currentLang = Loc_Language::Chinese;
    view.SetLocalisationText(&text, LocString("abc" + FULL_STOP, "id"));
    auto* correction = text.Object().GetComponent<CorrectionForLanguage>();
    ASSERT_NE(correction, nullptr);
    // The flag marks a correction still owed: the text had no layout when it was localised.
    EXPECT_TRUE(correction->bBecomeVisible);
    // Frames that pass while the text is hidden must neither insert a break nor drop the pending
    // flag.
    kit.Frames(2);
    EXPECT_EQ(text.text, "abc" + FULL_STOP);

    text.shown = true;
    // Once the text is visible, the component corrects it during a frame and clears the flag, with
    // no further call to the view.
    kit.Frames(2);
    EXPECT_EQ(text.text, "ab\nc" + FULL_STOP);
    EXPECT_FALSE(correction->bBecomeVisible);

    // Hidden and shown again: corrected again, and an already corrected text stays as it is.
    text.shown = false;
    // One tick while hidden is enough to raise the flag again. Without this tick the component
    // would not see the text disappear.
    kit.Tick();
    EXPECT_TRUE(correction->bBecomeVisible);
    text.shown = true;
    kit.Tick();
    EXPECT_EQ(text.text, "ab\nc" + FULL_STOP);
}

TEST_F(LocalisationViewTest, ShowTextIDShowsTheIdInEachModeAndRestoresTheText) {
    FakeText& text = NewText("Translated");
    // The text and its settings must be in place before the first ShowID, because they are what
    // hiding the id brings back.
    text.text = "Bonjour";
    auto& show = text.Object().AddComponent<ShowTextID>();
    show.id = "Loc_Bilan_FieldName_VICTORY";

    struct Case {
        DisplayMode mode;
        TextLayoutSettings settings;
    };
    // Shown first in best fit, which sets the minimum size the other modes keep.
    const std::vector<Case> cases{
        {DisplayMode::verticalOverflow, {true, false, false, 10}},
        {DisplayMode::horizontalOverflow, {false, true, false, 10}},
        {DisplayMode::DoubleOverflow, {true, true, false, 10}},
        {DisplayMode::BestFit, {false, false, true, 10}},
    };
    show.ShowID();
    // Best fit lowers the minimum size from 14 to 10.
    EXPECT_EQ(text.settings, (TextLayoutSettings{false, false, true, 10}));
    for (const Case& c : cases) {
        // Next is a request to advance and not a mode that is kept: dispMode then gives the mode
        // reached. Four steps lead from best fit through the three overflow modes and back to best
        // fit.
        show.SetDisplayMode(DisplayMode::Next);
        EXPECT_EQ(show.dispMode(), c.mode);
        EXPECT_EQ(text.text, "Loc_Bilan_FieldName_VICTORY");
        EXPECT_EQ(text.settings, c.settings) << static_cast<int>(c.mode);
    }
    show.ToggleID();
    EXPECT_FALSE(show.isIDdisplayed());
    EXPECT_EQ(text.text, "Bonjour");
    // The minimum size is 14 again, so the settings restored are those from before the first
    // ShowID and not those of a mode in between.
    EXPECT_EQ(text.settings, (TextLayoutSettings{false, false, false, 14}));

    show.id = "";
    show.ToggleID();
    // An empty id is shown as NO_ID, so a text that lacks one stands out instead of going blank.
    EXPECT_EQ(text.text, "NO_ID");

    // This object has no text, so ShowID cannot save anything, and HideID reports that instead of
    // restoring.
    auto& orphan = eng::CreateObject("Orphan").AddComponent<ShowTextID>();
    orphan.ShowID();
    orphan.HideID();
    EXPECT_TRUE(kit.Console().Contains("HideID() is called but the script have never been initialized"));
}

// A copy of a text localised in another script must still find its way back
// to the font its scene gave it.
TEST_F(LocalisationViewTest, ACopyOfALocalisedTextKeepsItsSavedFont) {
    // Registration has to come before Instantiate, which reports components it leaves out of a
    // copy. FakeText exists only in this test, so it is registered separately.
    RegisterLocalisationComponents();
    eng::ComponentRegistry::Register<FakeText>("FakeText");
    FakeText& text = NewText("Card_Title");
    view.currentLang = Loc_Language::Russian;
    view.SetLocalisationText(&text, LocString("Privet", "id"));
    ASSERT_EQ(text.font, "ARIALUNI");

    eng::SceneObject& copy = eng::Instantiate(text.Object());
    EXPECT_FALSE(kit.Console().Contains("is left out of the copy"));
    FakeText& copied = *copy.GetComponent<FakeText>();
    // Set by hand so that the copy surely shows the Russian font. Only the saved name carried over
    // in its KeepOriginalFont can then lead back to Roboto.
    copied.font = "ARIALUNI";
    view.currentLang = Loc_Language::English;
    view.SetLocalisationText(&copied, LocString("Hello", "id"));
    EXPECT_EQ(copied.font, "Roboto");
    // Localising the copy must reuse the component it was copied with. A second one would have
    // saved ARIALUNI as the original font.
    EXPECT_EQ(copy.GetComponents<KeepOriginalFont>().size(), 1u);
    EXPECT_EQ(copy.GetComponent<ShowTextID>()->id, "id");
}

}  // namespace
