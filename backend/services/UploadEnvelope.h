#pragma once

#include <optional>
#include <string>

namespace Assets::Scripts::Backend {

// The form of an upload, sent in this order: "cm" the cipher method in use,
// "data" the payload enciphered with the upload key, "hash" the MD5 of the
// plain payload.
struct UploadEnvelope {
    std::string cm;
    std::string data;
    std::string hash;
};

// Empty when the key does not suit the cipher method (an empty key, or for
// method "1" a key of other than 32 bytes).
[[nodiscard]] std::optional<UploadEnvelope> BuildUploadEnvelope(const std::string& payload, const std::string& key);

}  // namespace Assets::Scripts::Backend
