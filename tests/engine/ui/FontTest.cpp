/*
 * Checks how a font resource is loaded by its asset path, how the faces listed in its body decide
 * the width of each character, and how text layout uses those widths in place of a fixed advance.
 * Each test writes small .font assets through the fixture and loads them back, so the result
 * depends on the body text and on what the resource cache already holds. The face tests also need
 * two Noto files from the system and are skipped without them.
 */
#include "engine/ui/Font.h"

#include <filesystem>

#include "engine/ui/FontFaces.h"
#include "engine/scene/Resources.h"
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include "tests/kit/EngineFixture.h"

namespace {

using FontTest = kit::EngineFixture;

TEST_F(FontTest, AFontIsNamedByItsFileAndAMissingOneIsReportedByPath) {
    kit.WriteAsset("Fonts/ARIALUNI.font", "# wide scripts\n");
    std::shared_ptr<const eng::Font> font = eng::Font::Load("Fonts/ARIALUNI");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Name(), "ARIALUNI");
    // Comparing shared pointers compares addresses, so a second load has to return the very same
    // object, not an equal one.
    EXPECT_EQ(eng::Font::Load("Fonts/ARIALUNI"), font);

    // A missing font gives null, and the console names it by the path as it was asked for, without
    // the .font ending.
    EXPECT_EQ(eng::Font::Load("Fonts/Roboto"), nullptr);
    EXPECT_TRUE(kit.Console().Contains("Resources: cannot load the font 'Fonts/Roboto'"));
}

}  // namespace

namespace {

constexpr const char* NOTO_SANS = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr const char* NOTO_CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// Both Noto files are required for every test here, even for those that use only one of them. A
// skip in SetUp keeps the test body from running.
class FontFacesTest : public kit::EngineFixture {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(NOTO_SANS) || !std::filesystem::exists(NOTO_CJK))
            GTEST_SKIP() << "the Noto fonts are not installed (scripts/install-deps installs them)";
    }
    // Each call overwrites the same asset. A loaded font stays cached under its path, so a test
    // that loads several bodies in turn has to clear the resource cache between calls.
    std::shared_ptr<const eng::Font> WriteFont(const std::string& body) {
        kit.WriteAsset("Fonts/Noto.font", body);
        return eng::Font::Load("Fonts/Noto");
    }
};

TEST_F(FontFacesTest, EachCharacterMeasuresWithTheFirstFaceThatHasIt) {
    // The order of the face lines gives the face indices: Noto Sans is 0 and Noto CJK is 1.
    auto font = WriteFont(std::string("# Latin first, then CJK\nface ") + NOTO_SANS + "\nface " + NOTO_CJK + "\n");
    ASSERT_NE(font, nullptr);
    ASSERT_NE(font->Faces(), nullptr);
    const eng::FontFaces& faces = *font->Faces();
    EXPECT_EQ(faces.Find(U'A').face, 0);
    EXPECT_EQ(faces.Find(U'Ж').face, 0);
    EXPECT_EQ(faces.Find(U'東').face, 1);
    // Proportional Latin, full-width CJK: unlike the fixed-advance model.
    EXPECT_LT(faces.Advance(U'i', 40), faces.Advance(U'W', 40));
    // A full-width character is as wide as the font size, and an advance grows in proportion to
    // that size.
    EXPECT_FLOAT_EQ(faces.Advance(U'東', 40), 40.0f);
    EXPECT_FLOAT_EQ(faces.Advance(U'W', 80), 2.0f * faces.Advance(U'W', 40));
    EXPECT_GT(faces.Ascender(), 0.5f);
    EXPECT_LT(faces.Descender(), 0.0f);
}

TEST_F(FontFacesTest, ATextMeasuresWithItsFontsFacesAndWithoutThemWithTheFixedModel) {
    kit.WriteAsset("Fonts/Noto.font", std::string("face ") + NOTO_SANS + "\n");
    eng::TextLayoutSettings settings;
    settings.fontSize = 20;
    settings.width = 100;
    settings.height = 200;
    const std::string text = "iiiiiiiiiiiiiiii WW";
    const eng::TextLayoutResult fixed = eng::LayoutText(text, settings);
    // FacesNamed takes the bare name, so "Noto" reaches Fonts/Noto.font. Only the faces differ
    // between the two layouts.
    settings.faces = eng::Font::FacesNamed("Noto");
    ASSERT_NE(settings.faces, nullptr);
    const eng::TextLayoutResult real = eng::LayoutText(text, settings);
    // Fixed: 10 px a character, so ten i's fill the line and the word breaks
    // inside; real: the i's are thin and all fit, and the wide W's go below.
    EXPECT_EQ(fixed.lineStarts, (std::vector<int>{0, 10}));
    // The sixteen i's take indices 0 to 15 and the space takes 16, so the second line starts at
    // 17.
    EXPECT_EQ(real.lineStarts, (std::vector<int>{0, 17}));
    // The preferred width is that of the whole text on one line, not of the wrapped lines.
    EXPECT_NEAR(real.preferredWidth, 16 * settings.faces->Advance(U'i', 20) + settings.faces->Advance(U' ', 20) +
                                         2 * settings.faces->Advance(U'W', 20),
                0.01f);

    // Unnamed, unknown or face-less fonts measure with the fixed model, quietly.
    kit.WriteAsset("Fonts/Plain.font", "# no faces\n");
    for (const char* name : {"", "Missing", "Plain"}) EXPECT_EQ(eng::Font::FacesNamed(name), nullptr) << name;
    EXPECT_FALSE(kit.Console().Contains("Resources: cannot load"));
}

TEST_F(FontFacesTest, AFontNamingAnUnreadableFaceOrABadLineDoesNotLoad) {
    struct Case {
        std::string body;
        std::string error;
    };
    // In order: a file that does not exist, a file that exists but is the text resource itself, an
    // unknown keyword, and a face line without a file name.
    const Case cases[] = {
        {"face missing.ttf\n", "cannot read the font file"},
        {"face Noto.font\n", "not a font file"},
        {"file NotoSans.ttf\n", "expected 'face <file>'"},
        {"face\n", "expected 'face <file>'"},
    };
    for (const Case& c : cases) {
        // All the cases share one path, so the cache is cleared to make each load read the new
        // body.
        kit.Engine().GetResources().ClearCache();
        EXPECT_EQ(WriteFont(c.body), nullptr) << c.body;
        EXPECT_TRUE(kit.Console().Contains(c.error)) << c.body;
    }
    // A relative face is found beside the resource.
    kit.Engine().GetResources().ClearCache();
    std::filesystem::copy_file(NOTO_SANS, kit.AssetsRoot() / "Fonts/NotoSans-Regular.ttf");
    auto font = WriteFont("face NotoSans-Regular.ttf\n");
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font->Faces(), nullptr);
}

}  // namespace
