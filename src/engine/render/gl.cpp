/*
 * Builds shader programs, vertex attributes and textures for OpenGL ES 3, and needs a current
 * context throughout. A Program compiles both stages, links them and then lets the shaders go;
 * failures are logged and the constructor carries on. Texture calls work through Bind, so they
 * change the active unit and what is bound to it.
 */
#include "engine/render/gl.h"

#include <array>

#include "engine/core/log.h"

namespace engine::gl {
namespace {

GLuint AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    // The version must stand on the first line, so the defines can go no earlier than here.
    // Formatting also ends the text with a zero, which a string_view does not promise and
    // glShaderSource relies on when given no lengths.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char problem[1024] = {};
        glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
        LogError("A shader does not compile: {}", problem);
    }
    glAttachShader(program, shader);
    // Merely marks the shader while it is attached; it is freed when the constructor detaches it
    // after linking.
    glDeleteShader(shader);
    return shader;
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : id_(glCreateProgram()) {
    const std::array stages{AttachShader(id_, GL_VERTEX_SHADER, defines, vertexSource),
                            AttachShader(id_, GL_FRAGMENT_SHADER, defines, fragmentSource)};
    glLinkProgram(id_);
    // A linked program keeps what it needs; a shader that stays attached keeps its compiled form in memory too.
    for (const GLuint shader : stages) glDetachShader(id_, shader);
    GLint isLinked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char problem[1024] = {};
        glGetProgramInfoLog(id_, sizeof problem, nullptr, problem);
        LogError("A shader program does not link: {}", problem);
    }
}

void SetAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset, bool isPerInstance) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so an unsigned byte of 255 arrives as 1. The offset
    // counts from the start of the buffer bound to GL_ARRAY_BUFFER at this moment, which must
    // therefore be bound beforehand.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, GLsizei(stride), reinterpret_cast<void*>(offset));
    glVertexAttribDivisor(location, isPerInstance);
}

Texture::Texture(int width, int height, GLenum format, int levels) {
    Bind();
    // The storage is immutable: size, format and number of levels are fixed from here on, and just
    // the pixels can change.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    // A filter that reads smaller levels would leave a texture of a single level incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

void Texture::Write(int x, int y, int width, int height, const void* pixels, GLenum channels) const {
    Bind();
    // Rows are tightly packed. The default alignment of 4 would expect a row of three single-byte
    // pixels to be padded to 4 bytes, and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Fills level 0 alone; smaller levels keep what they held.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, channels, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace engine::gl
