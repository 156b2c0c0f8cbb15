/*
 * Turns a shader kind into a program. The two kinds whose fragment source stands here are built
 * anew on each call, so the caller should keep the result; the others are loaded from files at
 * first use and then shared through m_shaders.
 */
#include "Foundation/Drawing/NodeCanvas.h"

namespace {

/// By ShaderKind; each names a ".vsh" and a ".fsh" file. The grey one is found through the search paths.
constexpr const char* kShaderFiles[] = {
    "res/Shader/normal", "gray", "res/Shader/stone", "res/Shader/spriteoutline3", "res/Shader/highlight",
};

const std::string_view& COMMON_VERTEX_SHADER = Engine::Program::kStandardVertexShader;

constexpr std::string_view MASK_FRAGMENT_SHADER = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_texture1;
uniform vec2 offset;
uniform vec2 scale;
uniform vec2 topleft;
uniform vec2 bottomright;

void main()
{
    vec2 inMask = v_texCoord * scale + offset;
    if (any(lessThan(inMask, topleft)) || any(greaterThan(inMask, bottomright)))
        discard;
    vec4 mask = texture2D(u_texture1, inMask);
    if (mask.a == 0.0 || mask.r < 1.0)
        discard;
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

// Start and end are texture coordinates, and pixels exactly on them are kept.
constexpr std::string_view UVANIM_FRAGMENT_SHADER = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec2 start;
uniform vec2 end;

void main()
{
    if (any(lessThan(v_texCoord, start)) || any(greaterThan(v_texCoord, end)))
        discard;
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

}  // namespace

Engine::RefPtr<Engine::Program> NodeCanvas::GetShader(int kind)
{
    // These two carry the uniforms of one sprite, so they cannot be shared.
    if (kind == kShaderMask)
        return Engine::Program::FromSource(COMMON_VERTEX_SHADER, MASK_FRAGMENT_SHADER, "mask shader");
    if (kind == kShaderUvAnim)
        return Engine::Program::FromSource(COMMON_VERTEX_SHADER, UVANIM_FRAGMENT_SHADER, "UV animation shader");
    // The kind indexes both kShaderFiles and m_shaders below, so this check keeps it within them.
    if (kind < kShaderNormal || kind > kShaderHighlight)
        return nullptr;

    auto& shader = m_shaders[static_cast<size_t>(kind)];
    if (!shader) {
        const std::string file = kShaderFiles[kind];
        shader = Engine::Program::FromFiles(file + ".vsh", file + ".fsh");
    }
    return shader;
}
