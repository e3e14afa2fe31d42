// PNG cost: encoding and decoding a screen-sized and a card-sized RGBA image.
#include <benchmark/benchmark.h>

#include "engine/platform/Png.h"

namespace {

// Times the PNG encoder and decoder on a computed test picture: both benchmarks build it before
// their timed loop, and the decoder is fed bytes the encoder made there, so neither figure
// includes the set-up.
eng::PixelImage Picture(int width, int height) {
    eng::PixelImage image{width, height, {}};
    // The width is widened first, so the whole product is computed in size_t.
    image.rgba.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The casts keep the low 8 bits: x = 300, y = 5 gives 44, 5, 41 and full alpha.
            image.rgba.insert(image.rgba.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                                 static_cast<std::uint8_t>(x ^ y), 255});
        }
    }
    return image;
}

void BM_Encode(benchmark::State& state) {
    const eng::PixelImage image = Picture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        auto bytes = eng::Png::Encode(image);
        benchmark::DoNotOptimize(bytes.value->size());
    }
}
BENCHMARK(BM_Encode)->Args({256, 384})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void BM_Decode(benchmark::State& state) {
    const auto bytes = eng::Png::Encode(Picture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    for (auto _ : state) {
        auto image = eng::Png::Decode(*bytes.value);
        benchmark::DoNotOptimize(image.value->rgba.data());
    }
}
BENCHMARK(BM_Decode)->Args({256, 384})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
