#pragma once

#include <GLES3/gl3.h>

#include <string_view>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace platform {

/// A linked pair of shaders.
class Program {
public:
    /// `defines` goes in front of both sources. Throws with the driver's message when they do not build.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name); }

    // These set a uniform of the program in use, and pass over one that it does not have.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, engine::Vector2 value) const;
    void Set(const char* uniform, engine::Vector3 value) const;
    void Set(const char* uniform, engine::Vector4 value) const;
    void Set(const char* uniform, const engine::Color& value) const;
    void Set(const char* uniform, const engine::Rect& value) const;
    void Set(const char* uniform, const engine::Matrix4& value) const;

private:
    GLuint name;
};

}  // namespace platform
