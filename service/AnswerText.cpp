/*
 * Builds the JSON text of an answer by appending to one string, which stays without its closing
 * brace until Done.
 */
#include "service/AnswerText.h"

#include <nlohmann/json.hpp>

#include "backend/crypt/Hash.h"
#include "service/ServiceCodes.h"

namespace marevo::service {

// The `replace` handler matters: the default one throws on invalid UTF-8.
std::string JsonString(const std::string& value) {
    return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

AnswerText::AnswerText(int code) : code(code) {
    text = "{\"code\":" + std::to_string(code) + ",\"message\":" + JsonString(MessageFor(code));
}

void AnswerText::Name(const std::string& name) { text += "," + JsonString(name) + ":"; }

AnswerText& AnswerText::Text(const std::string& name, const std::string& value) {
    Name(name);
    text += JsonString(value);
    return *this;
}

AnswerText& AnswerText::Integer(const std::string& name, std::int64_t value) {
    Name(name);
    text += std::to_string(value);
    return *this;
}

// `json` is appended unescaped and unchecked, so it must already be a complete JSON value.
AnswerText& AnswerText::Json(const std::string& name, const std::string& json) {
    Name(name);
    text += json;
    return *this;
}

AnswerText& AnswerText::HashedJson(const std::string& name, const std::string& json) {
    Text("hash", Libs::Crypt::Hash::ComputeMD5(json));
    return Json(name, json);
}

// Adds the brace to a copy, so the builder itself is unchanged and could still take members.
ServiceAnswer AnswerText::Done() const { return {code, text + "}"}; }

ServiceAnswer Plain(int code) { return AnswerText(code).Done(); }

}  // namespace marevo::service
