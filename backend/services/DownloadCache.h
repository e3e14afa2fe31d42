#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "backend/services/IServices.h"

namespace Assets::Scripts::Backend {

// Why a relative path taken from a download address may not name a cache
// file, or nothing when it may. Refused: the empty path, an absolute path, a
// path ending in "/", and any path holding "..", a backslash, a NUL or another
// control character.
std::optional<std::string> UnsafeCachePathReason(std::string_view relative);

// The on-device copies of downloaded files, under one folder. Relative paths
// come from addresses, that is from outside input, so every one is checked and
// no file outside the folder is ever read or written.
class DownloadCache {
public:
    explicit DownloadCache(std::filesystem::path root) : root(std::move(root)) {}

    const std::filesystem::path& Root() const { return root; }

    // The cache file of a relative path; empty when the path is refused (see
    // UnsafeCachePathReason) or would lead outside the folder through a link.
    std::optional<std::filesystem::path> FileFor(std::string_view relative) const;

    // Creates the cache folder and the folders of the file; false when it cannot.
    bool MakeFolders(const std::filesystem::path& file) const;

    // The file's bytes; empty when it is missing, unreadable or empty, since an
    // empty cache file counts as absent.
    std::optional<DownloadBytes> ReadNonEmpty(const std::filesystem::path& file) const;

    // Replaces the file through a temporary file and a rename, so a reader
    // never finds half a file.
    bool Write(const std::filesystem::path& file, const DownloadBytes& bytes) const;

private:
    std::filesystem::path root;
};

}  // namespace Assets::Scripts::Backend
