#pragma once

// Owners of OpenGL ES objects. All need the context that made them to be current.

#include <span>
#include <string_view>

#include <GLES3/gl3.h>

namespace Engine::Gl {

template <void (*Make)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Make(1, &_name); }
    ~Name() { Delete(1, &_name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Two shaders made from one source, in which `VERTEX` is defined for the first and `varying`
/// marks what passes between them.
class Program {
public:
    /// Throws with the compiler's message when the source is refused.
    Program(std::string_view source, std::string_view defines);
    ~Program() { glDeleteProgram(_name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_name); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

private:
    GLuint _name;
};

/// Binds a buffer and replaces its contents.
template <class T>
void Fill(GLenum target, const Buffer& buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, items.size_bytes(), items.data(), usage);
}

/// Feeds an attribute from the bound array buffer; bytes arrive as 0..1.
void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset);

void SetEnabled(GLenum capability, bool enabled);

} // namespace Engine::Gl
