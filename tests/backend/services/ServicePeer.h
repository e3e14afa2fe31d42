#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "tests/kit/loopback/LoopbackPeer.h"

namespace servicetest {

using Fields = std::vector<std::pair<std::string, std::string>>;

// One request as the peer saw it, its query and form decoded in order.
struct SeenRequest {
    std::string method;
    std::string path;
    std::string rawQuery;
    Fields query;
    Fields form;
    std::string contentType;
};

// "a=b&c=d" decoded ('+' stays a plus: our client writes spaces as %20).
Fields DecodeFields(const std::string& text);

// A game service and content host on loopback: records every request and
// answers what the test scripted for its path, by default 200 and {"code":0}.
class ServicePeer {
public:
    struct Answer {
        int status = 200;
        std::string body = R"({"code":0})";
    };

    ServicePeer();

    std::string Url(const std::string& path) const { return server->Url(path); }
    void Script(const std::string& path, Answer answer);
    std::vector<SeenRequest> Seen();

private:
    Answer AnswerFor(const std::string& path);

    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::unique_ptr<nettest::LoopbackServer> server;
};

}  // namespace servicetest
