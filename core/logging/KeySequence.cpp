#include "core/logging/KeySequence.h"

#include <string>

#include "engine/runtime/Console.h"

namespace Libs::Engine {

bool KeySequence::Check(eng::KeyCode keyCode) {
    // NOTE: a completed sequence has no next key to compare with; it answers
    // false (a miss, back to the start) instead of reading past its end.
    if (mCheckedLength < mKeyCodes.size() && mKeyCodes[mCheckedLength] == keyCode) {
        eng::Console::Info("passed " + std::to_string(mCheckedLength));
        ++mCheckedLength;
        return true;
    }
    eng::Console::Info("failed " + std::to_string(mCheckedLength));
    mCheckedLength = 0;
    return false;
}

}  // namespace Libs::Engine
