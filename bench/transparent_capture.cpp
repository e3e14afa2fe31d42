// The transparent capture's own work on a 1920 x 1080 frame: two reads of the
// frame and the pass that recovers each pixel's alpha and colour. The camera
// here draws nothing (its frame is filled once), so the figure leaves out the
// renderer's two draws.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "engine/platform/ScreenCapture.h"
#include "menus/ScreenCapture.h"

namespace {

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;

class FilledCamera : public eng::FrameCamera, public eng::FrameSource {
public:
    FilledCamera() {
        frame = eng::PixelImage{WIDTH, HEIGHT, std::vector<std::uint8_t>(WIDTH * HEIGHT * 4)};
        for (std::size_t i = 0; i < frame.rgba.size(); ++i) frame.rgba[i] = static_cast<std::uint8_t>(i * 7);
    }
    void Render() override {}
    std::optional<eng::PixelImage> ReadPixels(int, int, int, int) override { return frame; }
    eng::PixelImage frame;
};

void BM_TransparentCaptureFullHd(benchmark::State& state) {
    auto camera = std::make_shared<FilledCamera>();
    eng::ScreenCapture::SetFrameSource(camera);
    eng::ScreenCapture::SetRenderingCamera(camera);
    for (auto _ : state) {
        std::optional<eng::PixelImage> picture = ScreenCapture::captureScreenshot(0, 0, WIDTH, HEIGHT);
        benchmark::DoNotOptimize(picture);
    }
    eng::ScreenCapture::Reset();
    state.SetItemsProcessed(state.iterations() * WIDTH * HEIGHT);
}
BENCHMARK(BM_TransparentCaptureFullHd)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
