#include "platform/gl/program.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace platform {
namespace {

using namespace engine;

void RequireSuccess(GLuint object, GLenum step, decltype(glGetShaderiv) getStatus,
                    decltype(glGetShaderInfoLog) getLog) {
    GLint hasSucceeded = GL_FALSE;
    getStatus(object, step, &hasSucceeded);
    if (hasSucceeded) return;
    char log[1024] = "";
    getLog(object, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("OpenGL ES 3.0 could not build a shader: {}", log));
}

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lasts for as long as it is attached.
    glDeleteShader(shader);
    RequireSuccess(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(name, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(name);
    RequireSuccess(name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

Program::~Program() {
    glDeleteProgram(name);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(name, uniform), value);
}

void Program::Set(const char* uniform, Vector2 value) const {
    glUniform2fv(glGetUniformLocation(name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vector3 value) const {
    glUniform3fv(glGetUniformLocation(name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vector4 value) const {
    glUniform4fv(glGetUniformLocation(name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Color& value) const {
    Set(uniform, Vector4(value.r, value.g, value.b, value.a));
}

void Program::Set(const char* uniform, const Rect& value) const {
    Set(uniform, Vector4(value.Min, value.Max));
}

void Program::Set(const char* uniform, const Matrix4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace platform
