#pragma once

#include <string>

#include "app/XvfbServer.h"

namespace desktop_test {

// The window tests' Xvfb server, started on first use and stopped at exit,
// with the GL driver loaded. When Xvfb is not installed, or does not start,
// `Available` is false and `Problem` says why, so the tests skip.
class VirtualDisplay {
public:
    static VirtualDisplay& Shared();
    bool Available() const { return available; }
    const std::string& Problem() const { return problem; }
    ~VirtualDisplay();

private:
    VirtualDisplay();
    XvfbServer server{"2560x1440x24", true};
    bool available = false;
    std::string problem;
};

}  // namespace desktop_test

// Skips the test, naming why, when there is no virtual display.
#define REQUIRE_VIRTUAL_DISPLAY()                                                                  \
    do {                                                                                           \
        if (!::desktop_test::VirtualDisplay::Shared().Available())                                 \
            GTEST_SKIP() << "no virtual display: " << ::desktop_test::VirtualDisplay::Shared().Problem(); \
    } while (0)
