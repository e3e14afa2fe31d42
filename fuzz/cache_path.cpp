// The download cache's path check on the addresses of a links file. The
// input is the content base address, a line break, and an address; as the
// client does, the part of the address after the base names the cache file.
// Invariant: a path the cache accepts passed the text check and, resolved,
// lies strictly inside the cache folder, also past a link planted in it.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "backend/services/DownloadCache.h"
#include "fuzz/FuzzCheck.h"

namespace {

namespace fs = std::filesystem;
using Assets::Scripts::Backend::DownloadCache;
using Assets::Scripts::Backend::UnsafeCachePathReason;

// A cache folder with a sub-folder, a link inside it that leads out, and a
// file outside it.
const fs::path& Root() {
    static const fs::path root = [] {
        const fs::path base = fs::temp_directory_path() / ("marevo-fuzz-cache-" + std::to_string(getpid()));
        fs::create_directories(base / "cache" / "Game" / "French");
        fs::create_directories(base / "outside");
        std::error_code ignored;
        fs::create_directory_symlink(base / "outside", base / "cache" / "out", ignored);
        fs::create_symlink(base / "outside" / "file.xml", base / "cache" / "Game" / "link.xml", ignored);
        return base / "cache";
    }();
    return root;
}

bool StrictlyInside(const fs::path& inner, const fs::path& outer) {
    auto [outerEnd, innerAt] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return outerEnd == outer.end() && innerAt != inner.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = text.find('\n');
    const std::string_view base = newline == std::string_view::npos ? std::string_view() : text.substr(0, newline);
    const std::string_view address = newline == std::string_view::npos ? text : text.substr(newline + 1);
    if (address.substr(0, base.size()) != base) return 0;  // the client refuses an address outside the base
    const std::string_view relative = address.substr(base.size());

    const DownloadCache cache(Root());
    const std::optional<fs::path> file = cache.FileFor(relative);
    if (!file) return 0;
    FUZZ_CHECK(!UnsafeCachePathReason(relative), "an accepted path passed the text check");
    std::error_code error;
    const fs::path resolvedRoot = fs::weakly_canonical(Root(), error);
    FUZZ_CHECK(!error, "the cache folder resolves");
    const fs::path resolved = fs::weakly_canonical(*file, error);
    FUZZ_CHECK(!error && StrictlyInside(resolved, resolvedRoot), "an accepted file lies inside the cache folder");
    FUZZ_CHECK(StrictlyInside(file->lexically_normal(), Root().lexically_normal()),
               "an accepted file lies inside the cache folder as written");
    return 0;
}
