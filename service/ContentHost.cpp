/*
 * Maps request paths to regular files below one root folder, and supplies the links text and
 * content types that go with them. The root is made canonical once, and Resolve compares each
 * canonical result with it.
 */
#include "service/ContentHost.h"

#include <algorithm>
#include <map>

namespace marevo::service {

ContentHost::ContentHost(std::filesystem::path folder) {
    std::error_code ec;
    root = std::filesystem::canonical(folder, ec);
    // An empty root makes Resolve refuse every path.
    if (ec) root.clear();
}

std::optional<std::filesystem::path> ContentHost::Resolve(const std::string& relative) const {
    if (root.empty() || relative.empty() || relative.front() == '/' || relative.find('\0') != std::string::npos ||
        relative.find('\\') != std::string::npos) {
        return std::nullopt;
    }
    std::filesystem::path path(relative);
    for (const auto& part : path) {
        if (part == "..") return std::nullopt;
    }
    std::error_code ec;
    // Follows symbolic links and fails when the file does not exist, so the comparison below sees
    // the real location.
    std::filesystem::path real = std::filesystem::canonical(root / path, ec);
    if (ec) return std::nullopt;
    // Compares whole path components, not characters: with root /srv/content, the path
    // /srv/content-old/a differs at the second name and is refused.
    auto [rootEnd, realAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    if (rootEnd != root.end() || !std::filesystem::is_regular_file(real, ec)) {
        return std::nullopt;
    }
    return real;
}

// The paths begin with a slash, so `baseUrl` must not end in one.
std::string ContentHost::LinksFile(const std::string& baseUrl) {
    return "backend=" + baseUrl + SERVICE_PATH + "\n" +
           "document=" + baseUrl + DOCUMENT_PATH + "\n" +
           "sd=" + baseUrl + DOCUMENT_PATH + "Videos/SD/\n" +
           "hd=" + baseUrl + DOCUMENT_PATH + "Videos/HD/\n" +
           "testURL=" + baseUrl + PROBE_PATH + "\n";
}

std::string ContentHost::ContentType(const std::filesystem::path& file) {
    static const std::map<std::string, std::string> TYPES = {
        {".xml", "application/xml"}, {".txt", "text/plain; charset=utf-8"}, {".json", "application/json"},
        {".png", "image/png"},       {".jpg", "image/jpeg"},               {".jpeg", "image/jpeg"},
        {".mp4", "video/mp4"},       {".srt", "text/plain; charset=utf-8"}};
    // Lower-casing lets "A.PNG" find ".png"; a name without an extension gets the general binary
    // type.
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto type = TYPES.find(extension);
    return type == TYPES.end() ? "application/octet-stream" : type->second;
}

}  // namespace marevo::service
