#pragma once

#include "service/ServiceContext.h"

namespace marevo::service {

// Every call of the game service, from a decoded request to its answer text.
// It knows nothing of HTTP, so the same object answers the server's threads
// and direct calls in tests.
class GameService {
public:
    explicit GameService(ServiceContext context);
    GameService(const GameService&) = delete;
    GameService& operator=(const GameService&) = delete;

    ServiceAnswer Handle(const ServiceRequest& request) const;
    bool Knows(const std::string& service) const { return table.count(service) != 0; }

private:
    ServiceContext context;
    ServiceTable table;
};

}  // namespace marevo::service
