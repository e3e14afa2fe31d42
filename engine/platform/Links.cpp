/*
 * Records every requested address, then passes it to the installed opener if there is one. The
 * system opener starts a child process per address and remembers its id, so that ended children
 * can be collected on the next Open or on destruction.
 */
#include "engine/platform/Links.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <utility>

#include "engine/runtime/Console.h"

extern char** environ;

namespace eng {

namespace {

struct LinkState {
    std::unique_ptr<LinkOpener> opener;
    std::vector<std::string> requested;
};

LinkState& State() {
    static LinkState state;
    return state;
}

// Starts "xdg-open <address>" found on the PATH, without a shell, and reaps
// the openers started earlier that have ended (each hands over to the browser
// and ends at once).
class SystemLinkOpener final : public LinkOpener {
public:
    ~SystemLinkOpener() override { ReapEnded(); }

    bool Open(const std::string& address) override {
        // An ended child stays in the process table until its parent waits for it, so each new
        // request first clears out the earlier ones.
        ReapEnded();
        std::string program = "xdg-open";
        std::string argument = address;
        // The argument vector takes writable char pointers, hence the local string copies above.
        char* argv[] = {program.data(), argument.data(), nullptr};
        pid_t pid = 0;
        // The result is an error number, not -1 with errno. Zero means only that the child was
        // started, not that a page was shown.
        const int failed = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
        if (failed != 0) {
            Console::Error("Links: xdg-open could not be started");
            return false;
        }
        started.push_back(pid);
        return true;
    }

private:
    void ReapEnded() {
        std::vector<pid_t> running;
        for (pid_t pid : started) {
            int status = 0;
            // WNOHANG keeps this from blocking: 0 means the child still runs and is kept, while
            // its id or -1 means there is nothing left to wait for.
            if (waitpid(pid, &status, WNOHANG) == 0) running.push_back(pid);
        }
        started = std::move(running);
    }

    std::vector<pid_t> started;
};

}  // namespace

bool Links::Open(const std::string& address) {
    LinkState& state = State();
    state.requested.push_back(address);
    if (!state.opener) {
        Console::Info("Links: no browser in this build; not opened: " + address);
        return false;
    }
    return state.opener->Open(address);
}

void Links::SetOpener(std::unique_ptr<LinkOpener> opener) { State().opener = std::move(opener); }

std::unique_ptr<LinkOpener> Links::SystemOpener() { return std::make_unique<SystemLinkOpener>(); }

const std::vector<std::string>& Links::Requested() { return State().requested; }

void Links::Reset() {
    State().opener.reset();
    State().requested.clear();
}

}  // namespace eng
