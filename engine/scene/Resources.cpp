/*
 * Turns resource paths into files under one root folder and keeps loaded resources in a cache
 * keyed by type and path. The Load template asks Locate for the file, reads it and caches only a
 * success; a failure at either step goes to ReportFailure.
 */
#include "engine/scene/Resources.h"

#include "engine/runtime/Console.h"

namespace eng {

Resources::Resources(std::filesystem::path assetsRoot) : root(std::move(assetsRoot)) {}

std::string Resources::PathOf(const void* resource) const {
    if (resource == nullptr) return {};
    // The keys hold the path, not the pointer, so this reverse lookup has to scan the cache entry
    // by entry.
    for (const auto& [key, value] : cache) {
        if (value.get() == resource) return key.second;
    }
    return {};
}

void Resources::SetRoot(std::filesystem::path assetsRoot) {
    root = std::move(assetsRoot);
    // Keys do not include the root, so entries read from the old folder would otherwise answer for
    // the new one.
    cache.clear();
}

bool Resources::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    std::size_t begin = 0;
    // The bound includes size() so that an empty last segment is seen: for "a/" begin becomes 2,
    // equal to the size, and the empty rest is refused.
    while (begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view segment = path.substr(begin, end - begin);
        if (segment.empty() || segment == "." || segment == "..") return false;
        begin = end + 1;
    }
    return true;
}

Outcome<std::filesystem::path> Resources::Locate(std::string_view path,
                                                 const std::vector<std::string>& extensions) const {
    // NOTE: resource paths come from content files; one that climbs out of the
    // assets folder is refused rather than followed.
    if (!IsSafeRelativePath(path)) {
        return Outcome<std::filesystem::path>::Failure("the path is not a relative path inside the assets folder");
    }
    std::string tried;
    for (const std::string& extension : extensions) {
        std::filesystem::path candidate = root / (std::string(path) + extension);
        std::error_code ignored;
        // The error_code overload answers false on a file system error instead of throwing, so the
        // next extension is still tried.
        if (std::filesystem::is_regular_file(candidate, ignored)) {
            return Outcome<std::filesystem::path>::Success(std::move(candidate));
        }
        if (!tried.empty()) tried += ", ";
        tried += candidate.string();
    }
    return Outcome<std::filesystem::path>::Failure("no file " + tried);
}

void Resources::ReportFailure(std::string_view kind, std::string_view path, const std::string& error) const {
    Console::Error("Resources: cannot load the " + std::string(kind) + " '" + std::string(path) + "': " + error);
}

}  // namespace eng
