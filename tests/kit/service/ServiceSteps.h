#pragma once

#include <string>

#include <gtest/gtest.h>

#include "tests/kit/TempDir.h"
#include "tests/kit/service/LocalService.h"

namespace kit {

// The part of a fixture that runs the local game service in a temporary
// folder of its own: the steps a test takes on it, a refused one failing the
// test. The fixture says how a start reaches its client.
class ServiceSteps {
protected:
    ServiceSteps(const std::string& securityKey, const std::string& seedJson, marevo::service::Clock clock)
        : service(serviceDir.Path(), securityKey, seedJson, std::move(clock)) {}

    void AddFault(const std::string& text) {
        eng::Status added = service.AddFault(text);
        ASSERT_TRUE(added.Ok()) << added.error;
    }
    void ClearFaults() { service.ClearFaults(); }
    void HoldDelayedAnswers() { service.HoldDelayedAnswers(); }
    void ReleaseDelayedAnswers() { service.ReleaseDelayedAnswers(); }
    // The lines of the service's log that hold the fragment.
    int ServiceLines(const std::string& fragment) const { return service.Lines(fragment); }

    TempDir serviceDir;
    LocalService service;
};

}  // namespace kit
