#pragma once

#include <string>

namespace jyr::managers {

// Whether a mission id from the game data may become part of a download
// path: not empty, no '/' or '\', no "..", no control character.
bool IsSafeMissionId(const std::string& id);

// The id as one segment of an address: every byte but the unreserved
// characters (letters, digits, '-', '_', '.', '~') percent-encoded.
std::string EncodePathSegment(const std::string& id);

}  // namespace jyr::managers
