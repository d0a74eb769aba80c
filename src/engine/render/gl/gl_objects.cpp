/*
 * Compiles one source text twice, with a different opening for each stage, and links the two into
 * a program. The result of linking alone decides whether the program is kept, and the messages of
 * both stages go into the exception otherwise. The attribute and capability helpers change
 * whatever vertex array and context are current.
 */
#include "engine/render/gl/gl_objects.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Engine::Gl {
namespace {

/// Gives the compiler's message.
std::string AttachShader(GLuint program, GLenum kind, std::string_view source,
                         std::string_view defines) {
    const char* stage =
        kind == GL_VERTEX_SHADER ? "#define VERTEX\n#define varying out" : "#define varying in";
    // GLSL wants `#version` first, and the defines must come before the source that tests them.
    const std::string text =
        fmt::format("#version 300 es\nprecision highp float;\n{}\n{}\n{}", stage, defines, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);

    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // This only marks the shader: it lives on for as long as the program has it attached.
    glDeleteShader(shader);
    return message;
}

} // namespace

Program::Program(std::string_view source, std::string_view defines) : _name(glCreateProgram()) {
    std::string messages = AttachShader(_name, GL_VERTEX_SHADER, source, defines);
    messages += AttachShader(_name, GL_FRAGMENT_SHADER, source, defines);
    glLinkProgram(_name);

    // A stage that failed to compile makes the link fail too, so this one check covers both.
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked) return;
    // The destructor does not run when a constructor throws.
    glDeleteProgram(_name);
    throw std::runtime_error("The graphics driver refused a shader. " + messages);
}

void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // With an array buffer bound, the pointer argument is read as an offset in bytes into it.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, stride,
                          reinterpret_cast<const void*>(offset));
}

void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

} // namespace Engine::Gl
