#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

// Hands a web address to something that shows it: the system's browser in
// the desktop build.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // False when the address could not be handed over.
    virtual bool Open(const std::string& address) = 0;
};

// Opens web addresses. The desktop front-end installs the system opener;
// headless runs and tests have none, so a request is only recorded. Callers
// decide which addresses may be opened: the opener takes any text as one
// argument and never passes it through a shell.
class Links {
public:
    // Records the address and hands it to the installed opener; false when
    // none is installed or it failed.
    static bool Open(const std::string& address);
    static void SetOpener(std::unique_ptr<LinkOpener> opener);
    // The desktop's opener ("xdg-open"), started with an argument vector.
    static std::unique_ptr<LinkOpener> SystemOpener();

    // Every address asked for since the last reset, in order.
    static const std::vector<std::string>& Requested();
    static void Reset();
};

}  // namespace eng
