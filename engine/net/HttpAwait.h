#pragma once

#include <memory>

#include "engine/net/HttpClient.h"
#include "engine/runtime/Waits.h"

namespace eng {

// Sends the request on the main client and lets a routine wait for it:
//
//     auto request = eng::HttpRequest::Get(url);
//     request->SetTimeout(50);
//     co_await eng::SendRequest(request);
//     if (request->IsNetworkError()) ...
//
// The routine resumes in the frame the answer is polled in (the main client
// must be attached to the frame loop). When the routine's owner goes away
// first, the request still completes and nobody is resumed.
inline auto SendRequest(std::shared_ptr<HttpRequest> request) {
    HttpClient::Main().Send(request);
    return WaitFor(std::move(request));
}

}  // namespace eng
