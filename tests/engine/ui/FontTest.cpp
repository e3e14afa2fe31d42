#include "engine/ui/Font.h"

#include <gtest/gtest.h>

#include "tests/kit/EngineFixture.h"

namespace {

using FontTest = kit::EngineFixture;

TEST_F(FontTest, AFontIsNamedByItsFileAndAMissingOneIsReportedByPath) {
    kit.WriteAsset("Fonts/ARIALUNI.font", "# wide scripts\n");
    std::shared_ptr<const eng::Font> font = eng::Font::Load("Fonts/ARIALUNI");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Name(), "ARIALUNI");
    EXPECT_EQ(eng::Font::Load("Fonts/ARIALUNI"), font);

    EXPECT_EQ(eng::Font::Load("Fonts/Roboto"), nullptr);
    EXPECT_TRUE(kit.Console().Contains("Resources: cannot load the font 'Fonts/Roboto'"));
}

}  // namespace
