/*
 * Maps relative names to files below the cache root and reads or stores them as whole files.
 * FileFor checks the name as text and then as resolved on disk; the other methods take a path as
 * given and do not repeat this. MakeFolders has to come before Write when the folder may be
 * missing, because Write creates none.
 */
#include "backend/services/DownloadCache.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Assets::Scripts::Backend {

namespace fs = std::filesystem;

std::optional<std::string> UnsafeCachePathReason(std::string_view relative) {
    if (relative.empty()) return "the path is empty";
    if (relative.front() == '/') return "the path is absolute";
    if (relative.back() == '/') return "the path names a folder";
    // Two dots are refused anywhere, so a harmless name such as "a..b" is refused too.
    if (relative.find("..") != std::string_view::npos) return "the path holds \"..\"";
    for (char ch : relative) {
        // Where char is signed, bytes of UTF-8 letters are negative and would count as control
        // characters without this cast.
        auto c = static_cast<unsigned char>(ch);
        if (c == '\\') return "the path holds a backslash";
        if (c == 0) return "the path holds a NUL";
        if (c < 0x20 || c == 0x7F) return "the path holds a control character";
    }
    return std::nullopt;
}

namespace {
// Whether `inner` is `outer` or lies below it; both already normal.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    // Compares whole components, so "/a/cache2" is not within "/a/cache", though its text begins
    // the same way.
    auto [outerEnd, innerAt] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return outerEnd == outer.end();
}
}  // namespace

std::optional<fs::path> DownloadCache::FileFor(std::string_view relative) const {
    if (UnsafeCachePathReason(relative)) return std::nullopt;
    fs::path file = root / fs::path(std::string(relative));
    // NOTE: the text checks keep the path inside the folder as written; a link
    // planted inside the cache could still lead out, so the resolved forms are
    // compared too.
    std::error_code error;
    // The weak form accepts a path whose last parts do not exist yet, as for a file still to be
    // downloaded.
    fs::path resolvedRoot = fs::weakly_canonical(root, error);
    if (error) return std::nullopt;
    fs::path resolvedFile = fs::weakly_canonical(file, error);
    if (error || resolvedFile == resolvedRoot || !IsWithin(resolvedFile, resolvedRoot)) return std::nullopt;
    return file;
}

bool DownloadCache::MakeFolders(const fs::path& file) const {
    std::error_code error;
    fs::create_directories(root, error);
    if (error) return false;
    fs::create_directories(file.parent_path(), error);
    return !error;
}

std::optional<DownloadBytes> DownloadCache::ReadNonEmpty(const fs::path& file) const {
    std::error_code error;
    // A failed file_size answers the largest value, not 0, so `error` is tested after it.
    if (!fs::is_regular_file(file, error) || fs::file_size(file, error) == 0 || error) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    DownloadBytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return std::nullopt;
    return bytes;
}

bool DownloadCache::Write(const fs::path& file, const DownloadBytes& bytes) const {
    fs::path temporary = file;
    // The temporary file lies beside its target ("a.png.part" for "a.png"), so the rename stays
    // within one folder.
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::error_code error;
    // The stream is closed by now. The rename replaces an older file in one step; if it fails,
    // that file stays and the temporary one is removed.
    fs::rename(temporary, file, error);
    if (!error) return true;
    fs::remove(temporary, error);
    return false;
}

}  // namespace Assets::Scripts::Backend
