// The sparkle sprite sheet and an emitter of sparkles as the window draws
// them at 1920 x 1080 on a booted game: one large sparkle stepping through
// its frames in the middle of the screen, small ones flying out around it.
// The frames go as PNGs into the test's temporary folder.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpritesheetAnimation.h"
#include "mission_screens/Particle2DEmitter.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::ShippedGameWindow;

const eng::Color SUN{0.98f, 0.77f, 0.25f, 1.0f};

class ParticlesWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<ShippedGameWindow>(desktop_test::StandardLayout());
        ASSERT_TRUE(window->Opened()) << window->Error();
        ASSERT_TRUE(window->Start());
    }
    void TearDown() override { window.reset(); }
    void Save(const eng::PixelImage& frame, const char* name) { ASSERT_TRUE(window->Save(frame, name)); }
    static eng::SceneObject& Place(eng::SceneObject& parent, const char* name, glm::vec2 size) {
        eng::SceneObject& object = parent.CreateChild(name);
        eng::RectTransform& transform = object.AddComponent<eng::RectTransform>();
        transform.sizeDelta = size;
        return object;
    }
    // The sun-yellow pixels of a square of the capture around the screen's centre.
    static int BrightPixels(const eng::PixelImage& image, int half) {
        int count = 0;
        for (int y = image.height / 2 - half; y < image.height / 2 + half; ++y) {
            for (int x = image.width / 2 - half; x < image.width / 2 + half; ++x) {
                const std::uint8_t* pixel = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
                if (pixel[0] > 200 && pixel[1] > 150 && pixel[2] < 140) ++count;
            }
        }
        return count;
    }

    std::unique_ptr<ShippedGameWindow> window;
};

TEST_F(ParticlesWindowTest, TheSparkleSheetStepsThroughItsFramesAndTheEmitterSendsSparklesOut) {
    eng::SceneObject& ui = *window->Ui().RequireChild("Canvas/UI");
    auto sheet = std::make_shared<eng::Material>("Sparkle_SelectedBoxes");

    eng::SceneObject& holder = Place(ui, "SparkleSheet", {320, 320});
    eng::SceneObject& frames = Place(holder, "Frames", {320, 320});
    eng::Image& image = frames.AddComponent<eng::Image>();
    image.sprite = "Sprites/SparkleSheet";
    image.color = SUN;
    image.material = sheet;
    eng::SpritesheetAnimation& animation = holder.AddComponent<eng::SpritesheetAnimation>();

    // The emitter's particles show frame by frame the same sheet, smaller.
    eng::SceneObject& particle = Place(ui, "SparkleParticle", {48, 48});
    eng::Image& particleImage = Place(particle, "Image", {48, 48}).AddComponent<eng::Image>();
    particleImage.sprite = "Sprites/SparkleSheet";
    particleImage.material = sheet;
    eng::RectTransform::Of(particle).anchoredPosition = {-2000, 0};
    eng::SceneObject& area = Place(ui, "SparkleEmitter", {700, 400});
    eng::SceneObject& flying = Place(ui, "Sparkles", {100, 100});
    auto& emitter = area.AddComponent<jyr::views::Particle2DEmitter>();
    emitter.particleTemplate = eng::Ref<eng::SceneObject>(&particle);
    emitter.particlesParent = eng::Ref<eng::SceneObject>(&flying);
    emitter.emitter = eng::Ref<eng::RectTransform>(&eng::RectTransform::Of(area));
    emitter.particleColor = SUN;
    emitter.randomAlpha = 0.5f;
    emitter.multipier = 4;
    emitter.particleSpeed = {120.0f, 220.0f};
    emitter.emissionOrigin = jyr::views::ParticleEmissionOrigin::Border;
    emitter.StartEmitting(0.0f);

    // The first pause, then 2.5 s into the cycle: frame 25, the sparkle at its largest.
    window->Frames(4);
    const eng::PixelImage early = window->Capture();
    const int earlyIndex = animation.CurrentIndex();
    window->Frames(150);
    const eng::PixelImage middle = window->Capture();
    Save(early, "sparkle_early.png");
    Save(middle, "sparkle_middle.png");

    EXPECT_TRUE(animation.IsPlaying());
    EXPECT_GT(animation.CurrentIndex(), earlyIndex + 10);
    // The sheet shows one frame at a time: the large sparkle of the middle
    // of the cycle covers more of the centre than the small one of its start.
    EXPECT_GT(BrightPixels(middle, 160), BrightPixels(early, 160) * 2);
    EXPECT_GT(emitter.AliveParticles().size(), 10u);
}

}  // namespace
