/*
 * Builds a GL program by compiling both sources, then linking them, and stops at the first step
 * that fails. A failure carries the driver's log behind a word for the step, and the GL objects
 * made so far are deleted, so the caller owns something to free only on success.
 */
#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>

#include <string>

namespace eng {

namespace {

Outcome<GLuint> CompileStage(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // A longer log is cut to 1023 characters and its terminator.
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        return Outcome<GLuint>::Failure(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                        " shader: " + log);
    }
    return Outcome<GLuint>::Success(shader);
}

}  // namespace

Outcome<unsigned> CompileGlProgram(const char* vertexSource, const char* fragmentSource) {
    using Result = Outcome<unsigned>;
    const Outcome<GLuint> vertex = CompileStage(GL_VERTEX_SHADER, vertexSource);
    if (!vertex) return Result::Failure(vertex.error);
    const Outcome<GLuint> fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentSource);
    if (!fragment) {
        // No program holds the vertex shader yet, so it is deleted by itself.
        glDeleteShader(*vertex);
        return Result::Failure(fragment.error);
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, *vertex);
    glAttachShader(program, *fragment);
    glLinkProgram(program);
    // GL keeps an attached shader until its program goes, so these deletes only give up our names
    // and hold for a failed link too.
    glDeleteShader(*vertex);
    glDeleteShader(*fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        return Result::Failure(std::string("link: ") + log);
    }
    return Result::Success(program);
}

}  // namespace eng
