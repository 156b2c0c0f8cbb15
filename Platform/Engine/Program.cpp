/*
 * Turns pairs of shader sources into linked GL programs and feeds them their uniforms. FromSource
 * looks the pair up in a cache, compiles and links it on a miss, and wraps the shared Linked entry
 * in a new Program that holds just its own values. SetUniform merely records a value; nothing
 * reaches GL until Use makes the program current and uploads. Print hashes the same recorded
 * state, so the renderer can compare frames without drawing.
 */
#include "Platform/Engine/Program.h"

#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/VertexAttributes.h"
#include "Platform/Engine/Window.h"

#include <cstdlib>

#include <GLES2/gl2.h>

namespace Engine {
namespace {

constexpr std::string_view kSamplerPrefix = "u_texture";  // followed by its unit, except for unit 0
// GLSL ES 1.00 gives fragment shaders no default float precision. The closing #line keeps these
// lines out of the numbering in compile errors.
constexpr std::string_view kFragmentPrologue = "#ifdef GL_FRAGMENT_PRECISION_HIGH\n"
                                               "precision highp float;\n"
                                               "#else\n"
                                               "precision mediump float;\n"
                                               "#endif\n"
                                               "#line 1\n";

bool Attach(GLuint program, GLenum kind, const std::string& source, const std::string& name)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    // Null lengths mean that the text ends at its zero byte.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        char reason[1024] = {};
        glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
        LogError("Cannot compile %s: %s", name.c_str(), reason);
    }
    // An attached shader is only marked here and goes when its program does; one that failed to
    // compile is freed at once.
    glDeleteShader(shader);
    return compiled;
}

bool Link(GLuint program, const std::string& name)
{
    // Bindings take effect at the next link, so they come first. With the same locations in every
    // program, the renderer need not set its vertex pointers again when the program changes.
    for (GLuint index = 0; index < std::size(kAttributeNames); ++index)
        glBindAttribLocation(program, index, kAttributeNames[index]);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[1024] = {};
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        LogError("Cannot link %s: %s", name.c_str(), reason);
    }
    return linked;
}

void Upload(GLint location, GLenum type, const std::array<float, 4>& value)
{
    // GL rejects a call that does not match the uniform's type. Types not listed, such as
    // matrices, are left untouched.
    switch (type) {
    case GL_FLOAT:
        return glUniform1fv(location, 1, value.data());
    case GL_FLOAT_VEC2:
        return glUniform2fv(location, 1, value.data());
    case GL_FLOAT_VEC3:
        return glUniform3fv(location, 1, value.data());
    case GL_FLOAT_VEC4:
        return glUniform4fv(location, 1, value.data());
    case GL_INT:
    case GL_BOOL:
        return glUniform1i(location, static_cast<GLint>(value[0]));
    }
}

}  // namespace

/// What the programs of one pair of sources share. Lives as long as the process.
struct Program::Linked {
    struct Uniform {
        GLint location;
        GLenum type;
    };

    // A projection of -1 means that the sources do not use u_projection; GL ignores uploads to
    // that location.
    explicit Linked(GLuint program) : name(program), projection(glGetUniformLocation(program, "u_projection"))
    {
        // glUniform1i below writes to the current program.
        glUseProgram(name);
        GLint count = 0;
        glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
        for (GLint i = 0; i < count; ++i) {
            char uniform[128] = {};
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(name, i, sizeof uniform, nullptr, &size, &type, uniform);
            const GLint location = glGetUniformLocation(name, uniform);
            // "u_texture1" leaves "1" and reads unit 1. Samplers set here stay out of the map, so
            // SetUniform cannot reach them.
            if (type == GL_SAMPLER_2D && std::string_view(uniform).starts_with(kSamplerPrefix))
                glUniform1i(location, std::atoi(uniform + kSamplerPrefix.size()));
            else if (location != projection)
                uniforms.emplace(uniform, Uniform{location, type});
        }
    }

    GLuint name;
    GLint projection;
    // The size behind the projection now held in the GL program, shared by all Programs on it.
    mutable Size projectedScreen;
    std::map<std::string, Uniform, std::less<>> uniforms;
};

const std::string_view Program::kStandardVertexShader = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;

void main()
{
    gl_Position = u_projection * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

RefPtr<Program> Program::FromSource(std::string_view vertex, std::string_view fragment, std::string_view name)
{
    // Map nodes never move, so the reference that each Program keeps stays valid as entries are
    // added.
    static auto& linkedBySources = *new std::map<std::pair<std::string, std::string>, Linked>;
    if (!Window::Get().IsOpen())
        return nullptr;
    const std::pair sources{std::string(vertex), std::string(kFragmentPrologue).append(fragment)};
    auto linked = linkedBySources.find(sources);
    if (linked == linkedBySources.end()) {
        const std::string label(name);
        const GLuint program = glCreateProgram();
        if (!Attach(program, GL_VERTEX_SHADER, sources.first, label) ||
            !Attach(program, GL_FRAGMENT_SHADER, sources.second, label) || !Link(program, label)) {
            // Failures are not cached: the next call with these sources compiles and logs again.
            glDeleteProgram(program);
            return nullptr;
        }
        linked = linkedBySources.try_emplace(sources, program).first;
    }
    return new Program(linked->second);
}

RefPtr<Program> Program::FromFiles(std::string_view vertexPath, std::string_view fragmentPath)
{
    const auto vertex = FileSystem::ReadFile(vertexPath);
    const auto fragment = FileSystem::ReadFile(fragmentPath);
    if (!vertex || !fragment) {
        LogError("Cannot read the shader %s", std::string(vertex ? fragmentPath : vertexPath).c_str());
        return nullptr;
    }
    return FromSource(*vertex, *fragment, std::string(vertexPath).append(" with ").append(fragmentPath));
}

bool Program::HasUniforms() const
{
    return !m_linked.uniforms.empty();
}

void Program::SetUniform(std::string_view name, float x, float y, float z, float w)
{
    // Projection and samplers are not in the map, so their names are ignored too.
    if (const auto uniform = m_linked.uniforms.find(name); uniform != m_linked.uniforms.end())
        m_values[uniform->second.location] = {x, y, z, w};
}

uint64_t Program::Print() const
{
    // FNV-1a over the words of the state.
    uint64_t print = 14695981039346656037ull;
    const auto mix = [&print](const void* data, size_t size) {
        for (const auto* byte = static_cast<const unsigned char*>(data); size-- > 0; ++byte)
            print = (print ^ *byte) * 1099511628211ull;
    };
    // Stands for both sources, since each pair has one GL program, which is never deleted once
    // cached.
    mix(&m_linked.name, sizeof m_linked.name);
    // The map runs by location, so the order of the SetUniform calls does not matter.
    for (const auto& [location, value] : m_values) {
        mix(&location, sizeof location);
        mix(value.data(), sizeof value);
    }
    const uint64_t second = m_secondTexture ? m_secondTexture->GetSerial() : 0;
    mix(&second, sizeof second);
    return print;
}

void Program::Use(Size screen) const
{
    glUseProgram(m_linked.name);
    if (std::exchange(m_linked.projectedScreen, screen) != screen) {
        // Column by column: maps (0, 0) to (-1, -1) and the screen's far corner to (1, 1). At
        // width 800, x = 200 gives 200 * 2 / 800 - 1 = -0.5.
        const float matrix[] = {2 / screen.width, 0, 0, 0, 0, 2 / screen.height, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
        glUniformMatrix4fv(m_linked.projection, 1, GL_FALSE, matrix);
    }
    // All of them, since another program of the same sources has left its own values behind.
    for (const auto& [name, uniform] : m_linked.uniforms) {
        const auto value = m_values.find(uniform.location);
        Upload(uniform.location, uniform.type, value != m_values.end() ? value->second : std::array<float, 4>{});
    }
}

}  // namespace Engine
