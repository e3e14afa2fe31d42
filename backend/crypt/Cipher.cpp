/*
 * Passes the text to AES256 or to XORCipher as current says; any value other than AES falls
 * through to XOR.
 */
#include "backend/crypt/Cipher.h"

#include "backend/crypt/AES256.h"
#include "backend/crypt/XORCipher.h"

namespace Assets::Scripts::Backend {

std::optional<std::string> Cipher::Encrypt(const std::string& text, const std::string& key) {
    if (current == AES) {
        return Libs::Crypt::AES256::EncryptMessage(text, key);
    }
    return Libs::Crypt::XORCipher::Compute(text, key);
}

}  // namespace Assets::Scripts::Backend
