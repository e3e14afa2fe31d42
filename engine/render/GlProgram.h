#pragma once

#include <string>

namespace eng {

// A linked vertex + fragment program; zero with `error` set when either
// stage does not compile or the program does not link.
unsigned CompileGlProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

}  // namespace eng
