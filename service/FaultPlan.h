#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Outcome.h"

namespace marevo::service {

// What the fault mode does to the answers of one service (or of every
// service, under the name "*"), or of one content file, named "document/"
// and its path under the content folder ("document/Game/Cards.xml"), so that
// tests can walk every road of the client's failure handling against a real
// peer.
struct Fault {
    enum class Kind {
        Delay,      // wait `value` milliseconds before answering
        Code,       // answer {"code":value,"message":...} instead; a content file: HTTP status `value`
        Malformed,  // answer a body that is not JSON (or not the file)
        Truncated,  // answer the first half of the real answer, a complete HTTP reply
        Drop,       // close the connection after the headers, before any byte of the body
    };
    Kind kind = Kind::Delay;
    int value = 0;
};

class FaultPlan {
public:
    void Add(const std::string& service, Fault fault);
    void Clear();
    // The faults that apply to `service`, those set for "*" first.
    std::vector<Fault> For(const std::string& service) const;
    // The faults set for one content file; "*" stands for the services only.
    std::vector<Fault> ForDocument(const std::string& path) const;

    // The name a fault gives a content file: "document/" and its path.
    static constexpr const char* DOCUMENT_PREFIX = "document/";

    // "SERVICE:KIND[:VALUE]", KIND being delay (VALUE in ms), code (VALUE the
    // code; for a content file an HTTP status from 400 to 599), malformed,
    // truncated or drop. Fails with the reason when bad.
    static eng::Outcome<std::pair<std::string, Fault>> Parse(const std::string& text);

private:
    std::vector<Fault> Named(const std::string& name) const;

    mutable std::mutex mutex;
    std::vector<std::pair<std::string, Fault>> faults;
};

}  // namespace marevo::service
