#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/UrlEncoding.h"
#include "engine/runtime/AsyncOperation.h"

namespace eng {

enum class HttpMethod { Get, Post };

// One HTTP exchange: what to send, set before it is handed to an HttpClient,
// and what came back, filled in when it is done. A request is sent once.
//
// Outcome rules: a network error (no connection, time-out, broken or garbled
// answer, download that could not be written) sets IsNetworkError and Error;
// any complete HTTP answer, a 500 included, is not a network error and
// carries its status and body.
//
// A routine waits for one with `co_await eng::SendRequest(request)`
// (engine/net/HttpAwait.h); other code passes a callback to HttpClient::Send.
class HttpRequest : public AsyncOperation {
public:
    static std::shared_ptr<HttpRequest> Get(std::string url);
    // A POST whose body is the fields, application/x-www-form-urlencoded, in order.
    static std::shared_ptr<HttpRequest> PostForm(std::string url, const HttpFields& form);

    HttpMethod Method() const { return method; }
    const std::string& Url() const { return url; }
    const std::string& Body() const { return body; }

    // Seconds from sending until the request gives up; 0 or less waits forever.
    void SetTimeout(double seconds) { timeoutSeconds = seconds; }
    double Timeout() const { return timeoutSeconds; }

    // Streams the answer into this file instead of memory. The file is only
    // replaced once a complete 2xx answer has arrived; any failure leaves an
    // existing file as it was.
    void SetDownloadPath(std::filesystem::path path) { downloadPath = std::move(path); }
    const std::optional<std::filesystem::path>& DownloadPath() const { return downloadPath; }

    // True from the moment a client takes the request.
    bool IsSent() const { return sent; }
    bool IsDone() const override { return done; }
    float Progress() const override { return done ? 1.0f : 0.0f; }
    bool IsNetworkError() const { return networkError; }
    // The HTTP status of the answer; 0 when none arrived.
    long ResponseCode() const { return responseCode; }
    const std::string& Error() const { return error; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes; }
    std::string Text() const { return std::string(bytes.begin(), bytes.end()); }

    // Used by the client that carries the request out.
    void MarkSent() { sent = true; }
    void Complete(long status, std::vector<std::uint8_t> answer);
    void Fail(std::string errorText, long status = 0);

private:
    HttpRequest(HttpMethod method, std::string url, std::string body);

    HttpMethod method;
    std::string url;
    std::string body;
    double timeoutSeconds = 0;
    std::optional<std::filesystem::path> downloadPath;

    bool sent = false;
    bool done = false;
    bool networkError = false;
    long responseCode = 0;
    std::string error;
    std::vector<std::uint8_t> bytes;
};

}  // namespace eng
