#pragma once

#include <string>
#include <string_view>

namespace Assets::Scripts::Backend {

// True for an absolute "http://" or "https://" address (scheme in any case)
// with a host part and no blank or control character: the only outside
// addresses the game downloads.
bool IsWebAddress(std::string_view address);

// The cache file name of a downloaded outside address: "Web/" and the SHA-256
// of the whole address in hexadecimal, so that nothing of the address itself
// ever shapes a path.
std::string WebAddressCacheName(std::string_view address);

}  // namespace Assets::Scripts::Backend
