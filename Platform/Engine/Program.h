// A shader program together with the values of its own uniforms.
#pragma once

#include "Platform/Engine/Texture.h"

#include <array>
#include <map>

namespace Engine {

/// Sources are GLSL ES 1.00; a default float precision is provided. The renderer supplies, to those who declare them:
///
///     attribute vec4 a_position;  attribute vec2 a_texCoord;  attribute vec4 a_color;
///     uniform mat4 u_projection;  uniform sampler2D u_texture;  uniform sampler2D u_texture1;
///
/// Equal sources are compiled once, so a program for each sprite that needs values of its own is cheap.
class Program : public RefCounted {
public:
    /// Projects the position and passes on `varying vec4 v_color` and `varying vec2 v_texCoord`.
    static const std::string_view kStandardVertexShader;

    /// Null without a window and, with a logged error, when the sources do not compile.
    static RefPtr<Program> FromSource(std::string_view vertex, std::string_view fragment,
                                      std::string_view name = "built-in shader");
    /// Null also, with a logged error, when a file is absent. The search paths apply.
    static RefPtr<Program> FromFiles(std::string_view vertexPath, std::string_view fragmentPath);

    /// Whether the sources use any uniform beyond those that the renderer supplies.
    bool HasUniforms() const;
    /// A name that the sources do not use is ignored. A uniform that was never set is zero.
    void SetUniform(std::string_view name, float x, float y = 0, float z = 0, float w = 0);
    void SetUniform(std::string_view name, Vec2 value) { SetUniform(name, value.x, value.y); }
    /// The texture behind `u_texture1`.
    void SetSecondTexture(RefPtr<Texture> texture) { m_secondTexture = std::move(texture); }
    Texture* GetSecondTexture() const { return m_secondTexture.Get(); }

    /// All that decides the pixels beyond the quads and their first texture: the sources, the uniforms' values and the
    /// second texture. Equal prints draw equal pixels.
    uint64_t Print() const;

    /// For the renderer: makes this the current program, drawing on a screen of that size.
    void Use(Size screen) const;

private:
    struct Linked;
    explicit Program(const Linked& linked) : m_linked(linked) {}

    const Linked& m_linked;
    std::map<int, std::array<float, 4>> m_values;  ///< by location
    RefPtr<Texture> m_secondTexture;
};

}  // namespace Engine
