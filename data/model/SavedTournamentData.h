#pragma once

#include <string>

namespace jyr::model {

// A tournament mark with a text as state: the mission held for a tournament.
class SavedStringData {
public:
    std::string id = "ERROR";
    std::string state = "ERROR";

    SavedStringData() = default;
    SavedStringData(std::string id, std::string state) : id(std::move(id)), state(std::move(state)) {}
};

// A tournament mark with a flag as state: whether its rewards were claimed.
class SavedBoolData {
public:
    std::string id = "ERROR";
    bool state = false;

    SavedBoolData() = default;
    SavedBoolData(std::string id, bool state) : id(std::move(id)), state(state) {}
};

}  // namespace jyr::model
