#pragma once

#include <cstddef>
#include <vector>

#include "engine/input/KeyCode.h"

namespace Libs::Engine {

// A sequence of keys typed one after the other, checked key by key.
class KeySequence {
public:
    KeySequence& Add(eng::KeyCode keyCode) {
        mKeyCodes.push_back(keyCode);
        return *this;
    }
    // Compares the key with the next expected one: a match moves on, a miss
    // starts again from the first key.
    bool Check(eng::KeyCode keyCode);
    bool Checked() const { return mCheckedLength >= mKeyCodes.size(); }
    void Reset() { mCheckedLength = 0; }

private:
    std::vector<eng::KeyCode> mKeyCodes;
    std::size_t mCheckedLength = 0;
};

}  // namespace Libs::Engine
