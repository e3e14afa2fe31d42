#include "backend/wire/answers/PayloadMD5.h"

#include "backend/crypt/Hash.h"

namespace Assets::Scripts::Backend {

// One MD5 for the uploads and the answer checks, so a record read back from
// the service hashes to the very digest its upload carried.
std::string ComputePayloadMD5(std::string_view text) { return Libs::Crypt::Hash::ComputeMD5(std::string(text)); }

}  // namespace Assets::Scripts::Backend
