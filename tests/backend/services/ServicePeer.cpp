/*
 * Implements the scripted loopback host that the transport tests talk to. The server's handler
 * looks up the answer for a request's path, while the server itself records what it received. Seen
 * turns those records into requests with split and decoded fields. Tests add answers while the
 * server may be handling requests, so the answer map is used under a mutex.
 */
#include "tests/backend/services/ServicePeer.h"

namespace servicetest {

namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string PercentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' without two hex digits after it stays as it is: "%41" becomes "A", but "%4" and
        // "%zz" are kept.
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}
}  // namespace

// Splits before decoding, so an encoded "%26" or "%3D" stays inside its value. Order and
// duplicates are kept: "a=1&&b" gives a=1, an empty pair and b with an empty value, while a
// trailing '&' adds nothing.
Fields DecodeFields(const std::string& text) {
    Fields fields;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        std::string pair = text.substr(start, end - start);
        std::size_t equals = pair.find('=');
        if (equals == std::string::npos) {
            fields.emplace_back(PercentDecode(pair), "");
        } else {
            fields.emplace_back(PercentDecode(pair.substr(0, equals)), PercentDecode(pair.substr(equals + 1)));
        }
        start = end + 1;
    }
    return fields;
}

// The handler uses the mutex and the answers through this. The server is declared after them, so
// it is destroyed first.
ServicePeer::ServicePeer() {
    server = std::make_unique<nettest::LoopbackServer>([this](httplib::Server& s) {
        auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            Answer answer = AnswerFor(request.path);
            response.status = answer.status;
            response.set_content(answer.body, "text/plain");
        };
        s.Get(".*", handler);
        s.Post(".*", handler);
    });
}

void ServicePeer::Script(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex);
    answers[path] = std::move(answer);
}

ServicePeer::Answer ServicePeer::AnswerFor(const std::string& path) {
    std::lock_guard lock(mutex);
    auto it = answers.find(path);
    // Returns a copy, so the handler can use the answer after the lock is released, even if Script
    // replaces it.
    return it == answers.end() ? Answer{} : it->second;
}

std::vector<SeenRequest> ServicePeer::Seen() {
    std::vector<SeenRequest> seen;
    for (const nettest::ReceivedRequest& received : server->Received()) {
        SeenRequest request;
        request.method = received.method;
        std::size_t question = received.target.find('?');
        // Without a '?', question is npos and substr takes the whole target.
        request.path = received.target.substr(0, question);
        if (question != std::string::npos) request.rawQuery = received.target.substr(question + 1);
        request.query = DecodeFields(request.rawQuery);
        request.form = DecodeFields(received.body);
        request.contentType = received.contentType;
        seen.push_back(std::move(request));
    }
    return seen;
}

}  // namespace servicetest
