#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace marevo::service {

// Named fields in the order they came; the first of a repeated name counts.
class Fields {
public:
    void Add(std::string name, std::string value) { items.emplace_back(std::move(name), std::move(value)); }
    const std::string* Find(const std::string& name) const {
        for (const auto& [n, v] : items) {
            if (n == name) return &v;
        }
        return nullptr;
    }
    bool Has(const std::string& name) const { return Find(name) != nullptr; }
    // The value, or "" when absent.
    std::string Get(const std::string& name) const {
        const std::string* v = Find(name);
        return v ? *v : std::string();
    }

private:
    std::vector<std::pair<std::string, std::string>> items;
};

// One call of the game service: "?service=NAME&..." and, for a POST, the
// URL-encoded form. The login fields stay in the query for a POST too.
struct ServiceRequest {
    std::string service;
    // The peer's address, the key of the per-address limits.
    std::string clientAddress;
    Fields query;
    Fields form;
};

// What the service answers: the JSON text and its code, kept apart for the log.
struct ServiceAnswer {
    int code = 0;
    std::string body;
};

// Decodes "a=1&b=%20x" ('+' as a blank). Malformed escapes are kept as they stand.
Fields DecodeUrlEncoded(const std::string& text);

}  // namespace marevo::service
