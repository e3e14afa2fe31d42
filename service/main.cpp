// marevo-service: the local game service and content host.
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "service/ServiceServer.h"

int main(int argc, char** argv) {
    using namespace marevo::service;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::cout << SettingsUsage();
            return 0;
        }
    }
    ServiceSettings settings;
    eng::Status loaded = LoadSettings(args, [](const char* name) { return std::getenv(name); }, settings);
    if (!loaded) {
        std::cerr << "marevo-service: " << loaded.error << "\n" << SettingsUsage();
        return 2;
    }

    // The signals are taken by this thread alone, so the server's threads
    // (started after this) never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    ServiceLog log(settings.logLevel);
    ServiceServer server(settings, log);
    if (eng::Status started = server.Start(); !started) {
        log.Error(started.error);
        return 1;
    }
    int received = 0;
    sigwait(&stopSignals, &received);
    log.Info("Stopping");
    server.Stop();
    return 0;
}
