/*
 * Deciphers an uploaded payload by the method its form names, then compares the MD5 of the result
 * with the one sent. Each failure gives a code and an empty payload.
 */
#include "service/UploadEnvelope.h"

#include "backend/crypt/AES256.h"
#include "backend/crypt/Cipher.h"
#include "backend/crypt/Hash.h"
#include "backend/crypt/XORCipher.h"
#include "backend/wire/answers/PayloadHash.h"
#include "service/ServiceCodes.h"

namespace marevo::service {

OpenedEnvelope OpenEnvelope(const Fields& form, const std::string& securityKey) {
    using Assets::Scripts::Backend::Cipher;
    const std::string* method = form.Find("cm");
    const std::string* data = form.Find("data");
    const std::string* hash = form.Find("hash");
    if (!method || !data || !hash) {
        return {codes::SYSTEM_ERROR, ""};
    }
    std::optional<std::string> payload;
    if (*method == Cipher::XOR) {
        payload = Libs::Crypt::XORCipher::Compute(*data, securityKey);
    } else if (*method == Cipher::AES) {
        payload = Libs::Crypt::AES256::DecryptMessage(*data, securityKey);
        // The zero padding of the last block is no part of the payload.
        if (payload) {
            // For a payload of nothing but zeros the search gives npos, and npos + 1 wraps to 0,
            // so all of it is erased.
            payload->erase(payload->find_last_not_of('\0') + 1);
        }
    } else {
        return {codes::NOT_IMPLEMENTED, ""};
    }
    // The digest is taken after trimming, so it must cover the unpadded text.
    if (!payload || !Assets::Scripts::Backend::HashesEqual(Libs::Crypt::Hash::ComputeMD5(*payload), *hash)) {
        return {codes::HASH_UNMATCH, ""};
    }
    return {codes::OK, *payload};
}

}  // namespace marevo::service
