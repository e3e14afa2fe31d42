#pragma once

#include <string>

#include <sys/types.h>

namespace envmaptool {

// The X display the capture draws on: the one the environment names, or,
// when there is none (a build machine, a terminal over ssh), an Xvfb server
// of the tool's own drawn by Mesa's software rasteriser, stopped when this
// object goes. Needs the Xvfb binary (package xvfb) for the latter.
class OwnDisplay {
public:
    OwnDisplay();
    ~OwnDisplay();
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    bool Available() const { return problem.empty(); }
    const std::string& Problem() const { return problem; }

private:
    std::string problem;
    pid_t server = -1;
};

}  // namespace envmaptool
