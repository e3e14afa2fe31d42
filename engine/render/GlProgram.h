#pragma once

#include "engine/runtime/Outcome.h"

namespace eng {

// A linked vertex + fragment program (its GL name); a failure when either
// stage does not compile or the program does not link.
Outcome<unsigned> CompileGlProgram(const char* vertexSource, const char* fragmentSource);

}  // namespace eng
