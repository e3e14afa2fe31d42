/*
 * Builds requests through two factories and records their outcome, where either Complete or Fail
 * sets done and overwrites every result field.
 */
#include "engine/net/HttpRequest.h"

namespace eng {

HttpRequest::HttpRequest(HttpMethod method, std::string url, std::string body)
    : method(method), url(std::move(url)), body(std::move(body)) {}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url) {
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<HttpRequest>(new HttpRequest(HttpMethod::Get, std::move(url), {}));
}

std::shared_ptr<HttpRequest> HttpRequest::PostForm(std::string url, const HttpFields& form) {
    return std::shared_ptr<HttpRequest>(new HttpRequest(HttpMethod::Post, std::move(url), EncodeFields(form)));
}

void HttpRequest::Complete(long status, std::vector<std::uint8_t> answer) {
    done = true;
    networkError = false;
    responseCode = status;
    error.clear();
    bytes = std::move(answer);
}

void HttpRequest::Fail(std::string errorText, long status) {
    done = true;
    networkError = true;
    responseCode = status;
    error = std::move(errorText);
    // Bytes is empty after a failure, even when status carries a non-zero code.
    bytes.clear();
}

}  // namespace eng
