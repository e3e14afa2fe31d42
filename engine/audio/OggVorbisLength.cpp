#include "engine/audio/OggVorbisLength.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace eng {

namespace {

constexpr size_t PAGE_HEADER = 27;  // "OggS" up to the segment count

std::uint64_t LittleEndian(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

}  // namespace

Outcome<double> OggVorbisLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Outcome<double>::Failure("cannot open " + file.string());
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    const auto fail = [&](const std::string& why) { return Outcome<double>::Failure(file.string() + ": " + why); };
    if (bytes.size() < PAGE_HEADER || std::memcmp(bytes.data(), "OggS", 4) != 0) return fail("not an Ogg file");
    const size_t segments = bytes[26];
    const size_t packet = PAGE_HEADER + segments;
    // The identification header: type 1, "vorbis", version (4), channels (1), rate (4).
    if (bytes.size() < packet + 16 || bytes[packet] != 1 || std::memcmp(&bytes[packet + 1], "vorbis", 6) != 0)
        return fail("not Ogg Vorbis");
    const std::uint64_t rate = LittleEndian(&bytes[packet + 12], 4);
    if (rate == 0) return fail("a sample rate of 0");
    // The last page's granule position is the number of samples decoded by its end.
    for (size_t at = bytes.size() - PAGE_HEADER + 1; at-- > 0;) {
        if (std::memcmp(&bytes[at], "OggS", 4) != 0) continue;
        const std::uint64_t samples = LittleEndian(&bytes[at + 6], 8);
        if (samples == ~std::uint64_t{0}) continue;  // a page where no packet ends
        return Outcome<double>::Success(static_cast<double>(samples) / static_cast<double>(rate));
    }
    return fail("no last page");
}

}  // namespace eng
