#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Assets::Scripts::Backend {

// A JSON text member: the service tells an absent or null text apart from an
// empty one, and the exact writer must write null back, so the empty state is
// kept.
using OptString = std::optional<std::string>;

// A JSON list of records: null (not the empty list) when absent. Entries are
// shared records and an entry may itself be null, as in the JSON.
template <class T>
using List = std::optional<std::vector<std::shared_ptr<T>>>;

}  // namespace Assets::Scripts::Backend
