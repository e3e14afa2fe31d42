#include "backend/services/UploadEnvelope.h"

#include "backend/crypt/Cipher.h"
#include "backend/crypt/Hash.h"

namespace Assets::Scripts::Backend {

std::optional<UploadEnvelope> BuildUploadEnvelope(const std::string& payload, const std::string& key) {
    std::optional<std::string> data = Cipher::Encrypt(payload, key);
    if (!data) return std::nullopt;
    // NOTE: the hash is taken over the plain payload: the service deciphers
    // first and checks what it got.
    return UploadEnvelope{Cipher::current, std::move(*data), Libs::Crypt::Hash::ComputeMD5(payload)};
}

}  // namespace Assets::Scripts::Backend
