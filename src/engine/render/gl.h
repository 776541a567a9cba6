// Thin owners of OpenGL ES 3.0 objects, for the engine's own drawing code. They need the context to be current, both
// when they are made and when they go. Whoever draws sets the state that it needs and relies on none left by others.
#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string_view>
#include <utility>

namespace engine::gl {

// Owns one GL name, made and freed by a glGen/glDelete pair.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &id_); }
    Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    ~Name() { Delete(1, &id_); }

    GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
};

using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

class Program {
public:
    // The sources come without a version or precision line; `defines` goes before both. Mistakes are logged.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(id_); }

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_;
};

class Buffer : public Name<glGenBuffers, glDeleteBuffers> {
public:
    // Binds the buffer and replaces its contents.
    template <class List>
    void Upload(GLenum target, const List& items, GLenum usage = GL_STREAM_DRAW) const {
        glBindBuffer(target, Id());
        glBufferData(target, GLsizeiptr(std::span(items).size_bytes()), std::data(items), usage);
    }
};

class VertexArray : public Name<glGenVertexArrays, glDeleteVertexArrays> {
public:
    void Bind() const { glBindVertexArray(Id()); }
};

// Feeds a shader input of the bound vertex array from the bound buffer. Whole-number types arrive as 0..1 or -1..1.
void SetAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset, bool isPerInstance = false);

// Smoothly filtered and clamped at its edges.
class Texture : public Name<glGenTextures, glDeleteTextures> {
public:
    // `format` is a sized one, such as GL_RGBA8 or GL_R8. With several levels, call glGenerateMipmap after writing.
    Texture(int width, int height, GLenum format = GL_RGBA8, int levels = 1);

    void Bind(int unit = 0) const;
    // `pixels` are tightly packed bytes; `channels` is GL_RGBA, GL_RED...
    void Write(int x, int y, int width, int height, const void* pixels, GLenum channels = GL_RGBA) const;
};

// Every draw call of the engine adds one.
inline int drawCalls = 0;

}  // namespace engine::gl
