#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/SpritesheetAnimation.h"
#include "tests/mission_screens/particles/ParticlesFixture.h"

namespace {

using eng::Material;
using eng::SpritesheetAnimation;

// 1/32 s: exact in binary, so the sheet's clock has no rounding of its own.
constexpr float SHEET_DT = 1.0f / 32.0f;

// A sheet holder with two images: one whose material names the sheet, one
// whose material does not.
class SpritesheetAnimationTest : public particlestest::ParticlesFixture {
protected:
    SpritesheetAnimationTest() {
        holder = &Place(*ui, "SelectedBoxes", {0, 0}, {200, 200});
        own = &holder->AddComponent<eng::Image>();
        eng::Image& frames = Place(*holder, "Frames", {0, 0}, {200, 200}).AddComponent<eng::Image>();
        frames.material = sheet;
        eng::Image& other = Place(*holder, "Other", {0, 0}, {200, 200}).AddComponent<eng::Image>();
        other.material = plain;
        animation = &holder->AddComponent<SpritesheetAnimation>();
        animation->LoopPauseTime = 1.0f;
    }

    // The frame the sheet's material shows, from its main texture's offset.
    int ShownFrame() const {
        const eng::TextureTransform placement = sheet->GetTextureTransform(Material::MAIN_TEXTURE);
        const int column = static_cast<int>(std::lround(placement.offset.x * 8));
        const int row = static_cast<int>(std::lround((1.0f - 0.125f - placement.offset.y) * 8));
        return row * 8 + column;
    }

    std::shared_ptr<Material> sheet = std::make_shared<Material>("Sheet_SelectedBoxes");
    std::shared_ptr<Material> plain = std::make_shared<Material>("Plain");
    eng::SceneObject* holder = nullptr;
    eng::Image* own = nullptr;
    SpritesheetAnimation* animation = nullptr;
};

TEST_F(SpritesheetAnimationTest, FrameOffsetsRunLeftToRightThenTopToBottom) {
    kit.Tick(SHEET_DT);
    for (int i = 0; i < 64; ++i) {
        const glm::vec2 offset = animation->FrameOffset(i);
        EXPECT_FLOAT_EQ(offset.x, (i % 8) / 8.0f) << i;
        EXPECT_FLOAT_EQ(offset.y, 1.0f - 1.0f / 8.0f - (i / 8) / 8.0f) << i;
    }
    const eng::TextureTransform placement = sheet->GetTextureTransform(Material::MAIN_TEXTURE);
    EXPECT_EQ(placement.scale, glm::vec2(0.125f));
    EXPECT_EQ(placement.offset, animation->FrameOffset(0));
    // The material that does not name the sheet is left whole; the own image waits hidden.
    EXPECT_EQ(plain->GetTextureTransform(Material::MAIN_TEXTURE).scale, glm::vec2(1.0f));
    EXPECT_FALSE(own->IsEnabled());
}

// 8 x 8 at 10 frames per second with a pause of 1 s: the first frame waits
// for the initial pause, the 64 frames take 6.4 s in order, then the pause
// of just over 1 s, and the cycle starts again at frame 0.
TEST_F(SpritesheetAnimationTest, ASheetPlaysItsFramesInOrderThenPauses) {
    struct Change {
        float time;
        int frame;
    };
    std::vector<Change> changes;
    const float begin = kit.Time().time;
    // The first frame starts the sheet on frame 0.
    kit.Tick(SHEET_DT);
    int shown = ShownFrame();
    ASSERT_EQ(shown, 0);
    while (kit.Time().time - begin < 10.0f) {
        kit.Tick(SHEET_DT);
        if (ShownFrame() != shown) {
            shown = ShownFrame();
            changes.push_back({kit.Time().time - begin, shown});
        }
    }
    ASSERT_GE(changes.size(), 64u);
    for (int i = 0; i < 63; ++i) EXPECT_EQ(changes[i].frame, i + 1);
    EXPECT_EQ(changes[63].frame, 0);
    // Frame 1 shows 0.1 s after the first pause of just over 1 s.
    EXPECT_GE(changes[0].time, 1.1f);
    EXPECT_LE(changes[0].time, 1.1f + 5 * SHEET_DT);
    // Frames 1 to 63 take 6.2 s; frame 0 then shows once the pause is over.
    EXPECT_NEAR(changes[62].time - changes[0].time, 6.2f, SHEET_DT);
    EXPECT_GE(changes[63].time - changes[62].time, 0.1f + 1.0f);
    EXPECT_LE(changes[63].time - changes[62].time, 0.1f + 1.0f + 4 * SHEET_DT);
    EXPECT_TRUE(own->IsEnabled());
    EXPECT_TRUE(animation->IsPlaying());
}

TEST_F(SpritesheetAnimationTest, WithoutLoopTheSheetStopsAfterOneCycle) {
    animation->Loop = false;
    animation->LoopPauseTime = 0.0f;
    for (int frame = 0; frame < 32 * 9; ++frame) kit.Tick(SHEET_DT);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(ShownFrame(), 63);
}

}  // namespace
