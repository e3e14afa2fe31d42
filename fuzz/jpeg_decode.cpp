// The JPEG decoder on the bytes of a downloaded picture. Invariants: a
// decoded picture has sides within the limit, four bytes a pixel and every
// pixel opaque.
#include <cstdint>
#include <vector>

#include "engine/platform/Jpeg.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const eng::Outcome<eng::PixelImage> decoded = eng::Jpeg::Decode(bytes);
    if (!decoded) return 0;
    const eng::PixelImage& image = *decoded.value;
    FUZZ_CHECK(image.width >= 1 && image.height >= 1, "a decoded picture has pixels");
    FUZZ_CHECK(image.width <= eng::Jpeg::MAX_SIDE && image.height <= eng::Jpeg::MAX_SIDE,
               "a decoded picture's sides are within the limit");
    FUZZ_CHECK(image.rgba.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4,
               "a decoded picture has four bytes a pixel");
    for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 4)
        FUZZ_CHECK(image.rgba[alpha] == 0xFF, "a JPEG picture is opaque");
    return 0;
}
