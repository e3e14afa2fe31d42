#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

// An Xvfb server of our own, on the display number it picks itself
// (-displayfd), drawn by Mesa's software rasteriser; stopped when this object
// goes. Once it runs, DISPLAY names it and SDL draws through X11. When Xvfb is
// not installed, or does not start, `Available` is false and `Problem` says
// why. Written inline: the window tests compile it into each of their
// executables, beside the tools that draw without a display.
class XvfbServer {
public:
    // `screen` is Xvfb's "WIDTHxHEIGHTxDEPTH"; `noReset` keeps the server up
    // when its last client goes, for runs that open and close many windows.
    XvfbServer(const std::string& screen, bool noReset) {
        const std::string xvfb = FindXvfb();
        if (xvfb.empty()) {
            problem = "Xvfb is not installed (scripts/install-deps installs it)";
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            problem = "no pipe for Xvfb";
            return;
        }
        server = fork();
        if (server == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            if (noReset) {
                execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
                      "tcp", "-noreset", static_cast<char*>(nullptr));
            } else {
                execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
                      "tcp", static_cast<char*>(nullptr));
            }
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes its display number once it accepts clients: no polling, no sleeping.
        std::string number;
        char c = 0;
        while (server > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (server < 0 || number.empty()) {
            problem = "Xvfb did not start";
            return;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    }

    ~XvfbServer() {
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
    }

    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool Available() const { return problem.empty(); }
    const std::string& Problem() const { return problem; }

private:
    static std::string FindXvfb() {
        for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"}) {
            const std::filesystem::path candidate = std::filesystem::path(folder) / "Xvfb";
            if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
        }
        return {};
    }

    std::string problem;
    pid_t server = -1;
};
