#pragma once

#include <cstdint>
#include <string>

#include "service/ServiceRequest.h"

namespace marevo::service {

// Writes an answer: `code` and `message` first, then `hash` when there is one,
// then the payload members, in the order they are added. Payload values that
// are JSON already go in as the bytes given, so that the hash over them is the
// hash over exactly what is sent.
class AnswerText {
public:
    explicit AnswerText(int code);

    AnswerText& Text(const std::string& name, const std::string& value);
    AnswerText& Integer(const std::string& name, std::int64_t value);
    AnswerText& Json(const std::string& name, const std::string& json);
    // `hash` = the MD5 of `json`, then the member itself.
    AnswerText& HashedJson(const std::string& name, const std::string& json);

    ServiceAnswer Done() const;

private:
    void Name(const std::string& name);
    int code;
    std::string text;
};

// An answer with no payload: {"code":N,"message":"..."}.
ServiceAnswer Plain(int code);

// A JSON string literal; bytes that are not UTF-8 are replaced, never passed on.
std::string JsonString(const std::string& value);

}  // namespace marevo::service
