#pragma once

#include <memory>
#include <string>

#include "app/XvfbServer.h"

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

    bool Available() const { return !server || server->Available(); }
    std::string Problem() const { return server ? server->Problem() : std::string(); }

private:
    std::unique_ptr<XvfbServer> server;
};

}  // namespace envmaptool
