#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace marevo::service {

// The content host: the links file and the files of the content folder.
class ContentHost {
public:
    // Where the service answers, below its base address.
    static constexpr const char* SERVICE_PATH = "/service";
    static constexpr const char* DOCUMENT_PATH = "/document/";
    static constexpr const char* LINKS_PATH = "/StreamingAssets/links.txt";
    static constexpr const char* PROBE_PATH = "/StreamingAssets/";

    explicit ContentHost(std::filesystem::path root);

    // The file of the content folder that `relative` names, or nothing when
    // it names none or lies outside the folder: no "..", no absolute path,
    // and no symbolic link that leads out (the real path must stay inside).
    std::optional<std::filesystem::path> Resolve(const std::string& relative) const;

    // The links file for a service reached at `baseUrl` ("http://host:port").
    static std::string LinksFile(const std::string& baseUrl);
    static std::string ContentType(const std::filesystem::path& file);

private:
    std::filesystem::path root;  // canonical, or empty when the folder is missing
};

}  // namespace marevo::service
