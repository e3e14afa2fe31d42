#pragma once

#include <string>

namespace jyr::managers {

// The download paths of the data files, relative to the links file's
// `document` address. Folder and file names follow the languages' names
// ("English", "Brazilian_Portuguese"), whatever case the caller passes.
struct DownloadPaths {
    // The first character upper-cased, the others lower-cased; "" stays "".
    static std::string Capitalize(const std::string& text);

    // "Game/Cards.xml": prefix and name capitalised.
    static std::string Plain(const std::string& prefix, const std::string& name, const std::string& extension);
    // "Game/UIMenu.xml": the name as given.
    static std::string PlainNameKept(const std::string& prefix, const std::string& name, const std::string& extension);
    // "Game/French/Cards_French.xml".
    static std::string Localised(const std::string& prefix, const std::string& language, const std::string& name,
                                 const std::string& extension);
    // "Game/French/UIMenu_French.xml": the name as given.
    static std::string LocalisedNameKept(const std::string& prefix, const std::string& language,
                                         const std::string& name, const std::string& extension);
};

}  // namespace jyr::managers
