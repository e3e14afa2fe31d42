#pragma once

#include <string>

#include <sys/types.h>

namespace desktop_test {

// An Xvfb server of our own for the window tests, on the display number it
// picks itself (-displayfd), drawn by Mesa's software rasteriser. Started on
// first use and stopped at exit. When Xvfb is not installed, or does not
// start, `Available` is false and `Problem` says why, so the tests skip.
class VirtualDisplay {
public:
    static VirtualDisplay& Shared();
    bool Available() const { return available; }
    const std::string& Problem() const { return problem; }
    ~VirtualDisplay();

private:
    VirtualDisplay();
    bool available = false;
    std::string problem;
    pid_t server = -1;
};

}  // namespace desktop_test

// Skips the test, naming why, when there is no virtual display.
#define REQUIRE_VIRTUAL_DISPLAY()                                                                  \
    do {                                                                                           \
        if (!::desktop_test::VirtualDisplay::Shared().Available())                                 \
            GTEST_SKIP() << "no virtual display: " << ::desktop_test::VirtualDisplay::Shared().Problem(); \
    } while (0)
