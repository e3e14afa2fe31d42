#pragma once

#include <string>

namespace jyr::model {

// One saved element of the profile: a catalogue id and its small integer
// state, whose meaning depends on the kind of list that holds it.
class SavedData {
public:
    std::string id = "ERROR";
    int state = -1;

    SavedData() = default;
    explicit SavedData(std::string id) : id(std::move(id)) {}
    SavedData(std::string id, int state) : id(std::move(id)), state(state) {}
};

}  // namespace jyr::model
