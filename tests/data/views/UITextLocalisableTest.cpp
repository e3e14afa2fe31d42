/*
 * Exercises the adapter through which localised content reaches an engine UI text: the font each
 * language gets, corrected line breaks, layout settings, and the cases of a missing text, font or
 * font file. The fixture supplies canvas, fonts and view; a test makes a text with NewText and
 * sends content through Localise, which hands it to the view and so to the text behind the
 * adapter's interface. Results are read back from the engine text, complaints from two separate
 * places, the engine's console and the game's log.
 */
#include "data/views/UITextLocalisable.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/views/CorrectionForLanguage.h"
#include "data/views/KeepOriginalFont.h"
#include "data/views/LocalisationView.h"
#include "data/views/ShowTextID.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/kit/DataTestKit.h"
#include "tests/kit/UiDriver.h"

namespace {

using namespace jyr::views;
using jyr::utils::KeepOriginalFont;

const std::string FULL_STOP = "\xE3\x80\x82";  // U+3002, a wide closing mark

// Localised texts on real UI texts: a canvas, the fonts "Roboto" (the scenes')
// and "ARIALUNI" under the assets' "Fonts/", and the localisation view.
class UITextLocalisableTest : public kit::UiFixture {
protected:
    // The members below are initialised before this body runs, so the canvas and the view already
    // exist when the components are registered. The font files may be empty: the tests compare
    // font names, not glyphs.
    UITextLocalisableTest() {
        RegisterLocalisationComponents();
        kit.WriteAsset("Fonts/Roboto.font", "");
        kit.WriteAsset("Fonts/ARIALUNI.font", "");
        canvas.AddComponent<eng::Canvas>();
    }

    // A text `width` wide and 100 high at font size 10 (a wide character takes 10).
    eng::Text& NewText(const std::string& name, float width, eng::SceneObject* parent = nullptr) {
        eng::SceneObject& box = (parent ? *parent : canvas).CreateChild(name);
        eng::RectTransform& rect = eng::RectTransform::Of(box);
        // With both anchors on one point, sizeDelta is the size itself and not a margin added to
        // the parent's, so the box measures width by 100 under the canvas or a panel alike.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
        rect.sizeDelta = {width, 100.0f};
        eng::Text& text = box.AddComponent<eng::Text>();
        text.fontSize = 10;
        text.font = "Roboto";
        box.AddComponent<UITextLocalisable>();
        return text;
    }

    ILocalisableText* Face(eng::Text& text) { return text.Object().GetComponent<ILocalisableText>(); }

    // The language has to be set first, since the view chooses the font and the line correction by
    // currentLang. The id Loc_Id ends up in the text's ShowTextID.
    void Localise(eng::Text& text, Loc_Language language, const std::string& content) {
        view.currentLang = language;
        view.SetLocalisationText(Face(text), LocString(content, "Loc_Id"));
    }

    eng::SceneObject& canvas = eng::CreateObject("Canvas");
    LocalisationView& view = eng::CreateObject("Localisation").AddComponent<LocalisationView>();
};

TEST_F(UITextLocalisableTest, TheTextShowsTheContentAndFontOfEachLanguage) {
    eng::Text& text = NewText("Title", 400);
    text.supportRichText = false;
    struct Case {
        Loc_Language language;
        std::string content;
        std::string font;
    };
    // The order matters: Roboto after ARIALUNI shows that the scene's font comes back once a
    // language no longer needs the wide one.
    const std::vector<Case> cases{
        {Loc_Language::English, "Hello", "Roboto"},
        {Loc_Language::Russian, "Privet", "ARIALUNI"},
        {Loc_Language::French, "Bonjour", "Roboto"},
    };
    for (const Case& c : cases) {
        Localise(text, c.language, c.content);
        EXPECT_EQ(text.text, c.content) << GetLangInString(c.language);
        EXPECT_EQ(text.font, c.font) << GetLangInString(c.language);
        EXPECT_TRUE(text.supportRichText);
    }
    // NewText adds neither component, so both were added along the way. The saved name is still
    // Roboto although the text wore ARIALUNI in between.
    EXPECT_EQ(text.Object().GetComponent<KeepOriginalFont>()->GetNameSavedFont(), "Roboto");
    EXPECT_EQ(text.Object().GetComponent<ShowTextID>()->id, "Loc_Id");
    EXPECT_FALSE(kit.Console().Contains("cannot load"));
}

TEST_F(UITextLocalisableTest, AMissingFontIsReportedAndTheTextKeepsItsFont) {
    // Removed before the text is localised, so the switch to the wide font fails at loading. The
    // content does not depend on that: the new words still arrive, in the old font.
    std::filesystem::remove(kit.AssetsRoot() / "Fonts/ARIALUNI.font");
    eng::Text& text = NewText("Title", 400);
    Localise(text, Loc_Language::Korean, "Annyeong");
    EXPECT_EQ(text.font, "Roboto");
    EXPECT_EQ(text.text, "Annyeong");
    EXPECT_TRUE(kit.Console().Contains("Resources: cannot load the font 'Fonts/ARIALUNI'"));

    // A text whose scene gave it no font is refused by name.
    eng::Text& bare = NewText("Bare", 400);
    bare.font = "";
    EXPECT_FALSE(Face(bare)->GetFontName().has_value());
    Localise(bare, Loc_Language::Korean, "Annyeong");
    EXPECT_TRUE(kit.Log().ContainsError("Font from text Bare is empty"));
}

TEST_F(UITextLocalisableTest, ACopyOfALocalisedTextKeepsItsSavedFont) {
    eng::Text& text = NewText("Card_Title", 400);
    Localise(text, Loc_Language::Russian, "Privet");
    // The source must already wear the wide font here. A copy that lost its saved name would take
    // ARIALUNI for the original, and English could not bring Roboto back.
    ASSERT_EQ(text.font, "ARIALUNI");

    eng::SceneObject& copy = eng::Instantiate(text.Object(), &canvas);
    EXPECT_FALSE(kit.Console().Contains("is left out of the copy"));
    eng::Text& copied = *copy.GetComponent<eng::Text>();
    ILocalisableText* face = copy.GetComponent<ILocalisableText>();
    ASSERT_NE(face, nullptr);
    // The copied adapter has to point at its own object, or localising the copy would rewrite the
    // source, which must still read Privet at the end.
    EXPECT_EQ(&face->TextObject(), &copy);
    EXPECT_EQ(copied.font, "ARIALUNI");

    view.currentLang = Loc_Language::English;
    view.SetLocalisationText(face, LocString("Hello", "Loc_Hello"));
    EXPECT_EQ(copied.font, "Roboto");
    EXPECT_EQ(copied.text, "Hello");
    EXPECT_EQ(text.text, "Privet");
    EXPECT_EQ(copy.GetComponents<KeepOriginalFont>().size(), 1u);
}

TEST_F(UITextLocalisableTest, ChineseLinesAreCorrectedOnTheRealLayout) {
    // Three wide characters to a line: the full stop would start the second line.
    eng::Text& text = NewText("Tips", 30);
    Localise(text, Loc_Language::Chinese, "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89" + FULL_STOP + "\xE5\x9B\x9B");
    EXPECT_EQ(text.text, "\xE4\xB8\x80\xE4\xBA\x8C\n\xE4\xB8\x89" + FULL_STOP + "\xE5\x9B\x9B");
    // The inserted break counts as a character: it sits at index 2, so the second line starts at
    // 3. The visible count leaves it out and gives 5 of the 6.
    EXPECT_EQ(Face(text)->ForceLayoutLineStarts(), (std::vector<int>{0, 3}));
    EXPECT_EQ(Face(text)->VisibleCharacterCount(), 5);

    // In a panel not shown yet, the text has no lines; it is corrected once the panel shows.
    eng::SceneObject& panel = canvas.CreateChild("Popup");
    eng::RectTransform::Of(panel).sizeDelta = {200, 200};
    panel.SetActive(false);
    eng::Text& hidden = NewText("Hint", 30, &panel);
    Localise(hidden, Loc_Language::Japanese, "abcdef" + FULL_STOP);
    EXPECT_EQ(Face(hidden)->ForceLayoutLineStarts(), std::vector<int>{});
    EXPECT_EQ(hidden.text, "abcdef" + FULL_STOP);
    // The pending correction is remembered in this flag until an update finds the panel shown.
    ASSERT_TRUE(hidden.Object().GetComponent<CorrectionForLanguage>()->bBecomeVisible);

    panel.SetActive(true);
    ASSERT_TRUE(kit.UpdateUntil(3, [&] { return hidden.text != "abcdef" + FULL_STOP; }));
    // The full stop takes the f down with it: the break lands at index 5 and the second line
    // starts at 6.
    EXPECT_EQ(hidden.text, "abcde\nf" + FULL_STOP);
    EXPECT_EQ(Face(hidden)->ForceLayoutLineStarts(), (std::vector<int>{0, 6}));
}

TEST_F(UITextLocalisableTest, LayoutSettingsAreTheTextsWrapModesAndBestFit) {
    eng::Text& text = NewText("Label", 400);
    text.resizeTextMinSize = 12;
    ILocalisableText& face = *Face(text);
    EXPECT_EQ(face.GetLayoutSettings(), (TextLayoutSettings{false, false, false, 12}));

    face.SetLayoutSettings({true, true, true, 8});
    EXPECT_EQ(text.verticalOverflow, eng::VerticalWrapMode::Overflow);
    EXPECT_EQ(text.horizontalOverflow, eng::HorizontalWrapMode::Overflow);
    EXPECT_TRUE(text.resizeTextForBestFit);
    EXPECT_EQ(text.resizeTextMinSize, 8);
    EXPECT_EQ(face.GetLayoutSettings(), (TextLayoutSettings{true, true, true, 8}));

    // The translator display switches the real text and gives it back.
    face.SetLayoutSettings({false, false, false, 12});
    text.text = "Bonjour";
    auto& show = text.Object().AddComponent<ShowTextID>();
    show.id = "Loc_Bonjour";
    show.SetDisplayMode(DisplayMode::DoubleOverflow);
    show.ShowID();
    EXPECT_EQ(text.text, "Loc_Bonjour");
    EXPECT_EQ(text.horizontalOverflow, eng::HorizontalWrapMode::Overflow);
    show.HideID();
    // Hiding must restore both the words and the wrap modes that the display mode changed.
    EXPECT_EQ(text.text, "Bonjour");
    EXPECT_EQ(face.GetLayoutSettings(), (TextLayoutSettings{false, false, false, 12}));
}

TEST_F(UITextLocalisableTest, WithoutATextTheAdapterReportsOnceAndAnswersNothing) {
    auto& face = eng::CreateObject("Empty").AddComponent<UITextLocalisable>();
    face.SetText("x");
    EXPECT_EQ(face.GetText(), "");
    EXPECT_FALSE(face.GetFontName().has_value());
    EXPECT_FALSE(face.SetFont("Fonts/Roboto"));
    EXPECT_TRUE(face.ForceLayoutLineStarts().empty());
    EXPECT_EQ(face.VisibleCharacterCount(), 0);
    // The six calls above each find no text, yet a single error is logged.
    EXPECT_EQ(kit.Log().Texts(jyr::utils::LogCategory::ERROR).size(), 1u);
    EXPECT_TRUE(kit.Log().ContainsError("GameObject Empty has no component Text to localise"));
}

TEST_F(UITextLocalisableTest, TheShippedAssetsHoldTheFontOfTheWideLanguages) {
    // Points the resources at the source tree's assets instead of the fixture's own, whose font
    // files are empty.
    kit.Engine().GetResources().SetRoot(datatest::SourceDir() / "assets");
    std::shared_ptr<const eng::Font> font = eng::Font::Load(std::string("Fonts/") + ARIAL_UNI_FONT);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Name(), ARIAL_UNI_FONT);
}

}  // namespace
