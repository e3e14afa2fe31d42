// The PNG decoder on the bytes of a downloaded picture. Invariants: a decoded
// picture has sides within the limit and four bytes a pixel, and encoding it
// again and decoding that gives the same pixels.
#include <cstdint>
#include <vector>

#include "engine/platform/Png.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const eng::Outcome<eng::PixelImage> decoded = eng::Png::Decode(bytes);
    if (!decoded) return 0;
    const eng::PixelImage& image = *decoded.value;
    FUZZ_CHECK(image.width >= 1 && image.height >= 1, "a decoded picture has pixels");
    FUZZ_CHECK(image.width <= eng::Png::MAX_SIDE && image.height <= eng::Png::MAX_SIDE,
               "a decoded picture's sides are within the limit");
    FUZZ_CHECK(image.rgba.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4,
               "a decoded picture has four bytes a pixel");
    const auto encoded = eng::Png::Encode(image);
    FUZZ_CHECK(static_cast<bool>(encoded), "a decoded picture encodes");
    const auto again = eng::Png::Decode(*encoded.value);
    FUZZ_CHECK(again && *again.value == image, "a decoded picture encoded again decodes to the same pixels");
    return 0;
}
