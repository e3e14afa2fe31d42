#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "backend/crypt/Hash.h"
#include "backend/wire/json/RecordMembers.h"
#include "backend/wire/json/RecordWriter.h"
#include "backend/wire/records/WireTypes.h"

namespace Assets::Scripts::Backend {

// The only length of an answer's `hash` that is compared with its payload.
inline constexpr std::size_t HASH_LENGTH = 32;

enum class HashCheck { NotChecked, Match, Mismatch };

// The length of a text in UTF-16 code units, the unit the hash length is counted in.
std::size_t Utf16Length(std::string_view utf8);

// Ordinal comparison that ignores the case of ASCII letters.
bool HashesEqual(std::string_view computed, std::string_view received);

// Compares the answer's `hash` with the MD5 of the payload record as the client
// writes it. Without a payload, or without a hash of exactly HASH_LENGTH
// characters, there is nothing to compare.
template <Libs::IO::WireRecord P>
HashCheck CheckPayloadHash(const std::shared_ptr<P>& payload, const OptString& hash) {
    if (!payload || !hash || Utf16Length(*hash) != HASH_LENGTH) return HashCheck::NotChecked;
    std::string computed = Libs::Crypt::Hash::ComputeMD5(Libs::IO::ToJson(*payload));
    return HashesEqual(computed, *hash) ? HashCheck::Match : HashCheck::Mismatch;
}

}  // namespace Assets::Scripts::Backend
