#pragma once

#include <optional>
#include <string>

#include "service/ServiceRequest.h"

namespace marevo::service {

// Opens the envelope of an upload: the form fields "cm" (cipher method),
// "data" (the payload enciphered with the upload key) and "hash" (the MD5 of
// the plain payload). A payload is only handed on when it deciphers and its
// digest matches, so nothing unchecked is ever stored.
struct OpenedEnvelope {
    int code = 0;          // 0, or the failure code to answer with
    std::string payload;   // the plain payload when code is 0
};

OpenedEnvelope OpenEnvelope(const Fields& form, const std::string& securityKey);

}  // namespace marevo::service
