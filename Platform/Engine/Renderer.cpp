#include "Platform/Engine/Renderer.h"

#include "Platform/Engine/Counters.h"
#include "Platform/Engine/Image.h"
#include "Platform/Engine/VertexAttributes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <span>
#include <tuple>

#include <GLES2/gl2.h>

namespace Engine {
namespace {

/// As many as 16-bit indices reach. No batch crosses a multiple of it.
constexpr size_t kQuadsPerSection = 65536 / 4;
constexpr int kIndicesPerQuad = 6;

constexpr std::string_view kSlottedVertexShader = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
attribute float a_slot;
uniform mat4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;
varying float v_slot;

void main()
{
    gl_Position = u_projection * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
    v_slot = a_slot;
}
)";

/// GLSL ES cannot index samplers by a varying, so the choice of texture is spelt out.
std::string SlottedFragmentShader(int textureCount)
{
    std::string samplers = "uniform sampler2D u_texture;\n";
    std::string texel = "texture2D(u_texture, v_texCoord)";
    for (int slot = 1; slot < textureCount; ++slot) {
        const std::string n = std::to_string(slot);
        samplers += "uniform sampler2D u_texture" + n + ";\n";
        texel = "v_slot + 0.5 > " + n + ".0 ? texture2D(u_texture" + n + ", v_texCoord) : " + texel;
    }
    // One texture needs no slot: a varying less to interpolate for every pixel.
    const std::string_view slot = textureCount > 1 ? "varying float v_slot;\n" : "";
    return samplers + "varying vec4 v_color;\nvarying vec2 v_texCoord;\n" + std::string(slot) +
           "void main() { gl_FragColor = v_color * (" + texel + "); }\n";
}

std::vector<uint16_t> QuadIndices()
{
    std::vector<uint16_t> indices;
    indices.reserve(kQuadsPerSection * kIndicesPerQuad);
    for (size_t quad = 0; quad < kQuadsPerSection; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(quad * 4 + corner);
    }
    return indices;
}

const void* BufferOffset(size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

/// A quad's slots hold the batch slot of its texture once for each corner: the slot attribute reads a byte a vertex.
constexpr uint32_t kEachCorner = 0x01010101u;
constexpr uint32_t kOneCorner = 0xFFu;

/// Beyond this many separate places that changed, the whole frame is drawn anew.
constexpr size_t kMostChangedPlaces = 64;
/// Damage is drawn in at most this many areas: each one draws every batch again, clipped to it.
constexpr size_t kMostAreas = 4;
/// Past this share of the screen, one drawing of the whole costs no more than drawing in parts.
constexpr float kMostDamagedShare = 0.5f;

float AreaOf(const Rect& rect)
{
    return rect.width * rect.height;
}

float AreaOf(const std::vector<Rect>& areas)
{
    float total = 0;
    for (const Rect& area : areas)
        total += AreaOf(area);
    return total;
}

Rect Union(const Rect& a, const Rect& b)
{
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width);
    const float top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

bool Touch(const Rect& a, const Rect& b)
{
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

/// Adds an area, joined with every one it touches, so that the areas never touch each other.
void AddArea(std::vector<Rect>& areas, Rect area)
{
    for (auto other = areas.begin(); other != areas.end();) {
        if (!Touch(area, *other)) {
            ++other;
            continue;
        }
        area = Union(area, *other);
        areas.erase(other);
        other = areas.begin();  // the larger area may now touch one that it passed
    }
    areas.push_back(area);
}

/// Where the run of quads that came or went starts, among the `common` that two frames both have: before it `same`
/// matches each quad with the one at its index, from it on with the one as far from the end. Where fewest differ.
template <class Same>
size_t StartOfChangedRun(size_t common, size_t nowShift, size_t thenShift, const Same& same)
{
    std::vector<uint32_t> changedBefore(common + 1, 0);  // among the first i, matched by index
    for (size_t i = 0; i < common; ++i)
        changedBefore[i + 1] = changedBefore[i] + (same(i, i) ? 0 : 1);
    std::vector<uint32_t> changedFrom(common + 1, 0);  // from i on, matched from the end
    for (size_t i = common; i-- > 0;)
        changedFrom[i] = changedFrom[i + 1] + (same(i + nowShift, i + thenShift) ? 0 : 1);
    size_t run = common;
    for (size_t i = 0; i <= common; ++i) {
        if (changedBefore[i] + changedFrom[i] < changedBefore[run] + changedFrom[run])
            run = i;
    }
    return run;
}

/// Joins the pairs that waste least, until no more than kMostAreas are left.
void JoinAreas(std::vector<Rect>& areas)
{
    while (areas.size() > kMostAreas) {
        size_t first = 0;
        size_t second = 1;
        float leastWaste = std::numeric_limits<float>::max();
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j) {
                const float waste = AreaOf(Union(areas[i], areas[j])) - AreaOf(areas[i]) - AreaOf(areas[j]);
                if (waste < leastWaste)
                    std::tie(first, second, leastWaste) = std::tuple(i, j, waste);
            }
        }
        areas[first] = Union(areas[first], areas[second]);
        areas.erase(areas.begin() + static_cast<ptrdiff_t>(second));
    }
}

}  // namespace

void Renderer::SetTextureSlots(int slots)
{
    m_textureSlots = std::clamp(slots, 1, kMaxTextureSlots);
}

void Renderer::BeginFrame(Size screen)
{
    m_batches.clear();
    m_textures.clear();
    m_programs.clear();
    m_screen = screen;
    m_stencil = {};
    m_quadCount = 0;
    m_uploaded = false;
}

std::vector<Renderer::QuadState> Renderer::QuadStates() const
{
    std::vector<QuadState> states(m_quadCount);
    for (const Batch& batch : m_batches) {
        const auto [source, destination] = batch.blend;
        const bool standard = std::ranges::any_of(
            m_standardPrograms, [&](const RefPtr<Program>& program) { return program.Get() == batch.program; });
        QuadState state;
        state.mode = uint64_t{source} << 32 | uint64_t{destination} << 16 |
                     uint64_t{static_cast<uint8_t>(batch.stencil.pass)} << 8 | batch.stencil.depth;
        // The standard programs differ only in how many textures a batch mixes, which no pixel shows.
        state.program = standard || !batch.program ? 0 : batch.program->Print();
        for (size_t quad = batch.firstQuad; quad < batch.firstQuad + static_cast<size_t>(batch.quadCount); ++quad) {
            // Not by address: a freed texture's address soon holds another texture.
            state.texture = m_textures[batch.firstTexture + (m_slots[quad] & kOneCorner)]->GetSerial();
            states[quad] = state;
        }
    }
    return states;
}

Renderer::Damage Renderer::CompareWithSubmitted() const
{
    if (!m_submitted.valid || m_submitted.screen != m_screen)
        return {.whole = true};
    const std::vector<QuadState> states = QuadStates();
    Damage damage;
    if (!CollectChangedAreas(states, PairWithSubmitted(states), damage.areas))
        return {.whole = true};
    JoinAreas(damage.areas);
    if (AreaOf(damage.areas) > kMostDamagedShare * m_screen.width * m_screen.height)
        return {.whole = true};
    return damage;
}

bool Renderer::IsAsSubmitted(const std::vector<QuadState>& states, size_t nowQuad, size_t thenQuad) const
{
    return states[nowQuad] == m_submitted.states[thenQuad] &&
           std::memcmp(&m_vertices[nowQuad * 4], &m_submitted.vertices[thenQuad * 4], 4 * sizeof(GpuVertex)) == 0;
}

Renderer::Pairing Renderer::PairWithSubmitted(const std::vector<QuadState>& states) const
{
    // The quads are drawn in order, so a pixel looks as before when every quad that covers it is as before, in the
    // same order. Quads that came or went lie in one run: before it each quad is matched with the one at its index,
    // after it with the one as far from the end. The run starts where the fewest quads are left unmatched.
    Pairing pairing;
    pairing.common = std::min(m_quadCount, m_submitted.states.size());
    pairing.nowShift = m_quadCount - pairing.common;
    pairing.thenShift = m_submitted.states.size() - pairing.common;
    pairing.run =
        StartOfChangedRun(pairing.common, pairing.nowShift, pairing.thenShift,
                          [&](size_t nowQuad, size_t thenQuad) { return IsAsSubmitted(states, nowQuad, thenQuad); });
    return pairing;
}

bool Renderer::CollectChangedAreas(const std::vector<QuadState>& states, const Pairing& pairing,
                                   std::vector<Rect>& areas) const
{
    const auto changed = [&](const GpuVertex* corners) {
        AddArea(areas, ScreenAreaOf(corners));
        return areas.size() > kMostChangedPlaces;
    };
    const size_t run = pairing.run;
    for (size_t i = 0; i < pairing.common; ++i) {
        const size_t nowQuad = i < run ? i : i + pairing.nowShift;
        const size_t thenQuad = i < run ? i : i + pairing.thenShift;
        if (IsAsSubmitted(states, nowQuad, thenQuad))
            continue;
        if (changed(&m_vertices[nowQuad * 4]) || changed(&m_submitted.vertices[thenQuad * 4]))
            return false;
    }
    for (size_t quad = run; quad < run + pairing.nowShift; ++quad) {
        if (changed(&m_vertices[quad * 4]))
            return false;
    }
    for (size_t quad = run; quad < run + pairing.thenShift; ++quad) {
        if (changed(&m_submitted.vertices[quad * 4]))
            return false;
    }
    return true;
}

Rect Renderer::ScreenAreaOf(const GpuVertex* corners) const
{
    float left = corners[0].x;
    float right = left;
    float bottom = corners[0].y;
    float top = bottom;
    for (int corner = 1; corner < 4; ++corner) {
        left = std::min(left, corners[corner].x);
        right = std::max(right, corners[corner].x);
        bottom = std::min(bottom, corners[corner].y);
        top = std::max(top, corners[corner].y);
    }
    // Whole units, and one more all round for the pixels that an edge only grazes; no more than the screen.
    left = std::max(std::floor(left) - 1, 0.0f);
    bottom = std::max(std::floor(bottom) - 1, 0.0f);
    right = std::min(std::ceil(right) + 1, m_screen.width);
    top = std::min(std::ceil(top) + 1, m_screen.height);
    return Rect(left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f));
}

void Renderer::EndFrame()
{
    GetCounters().quadsInFrame = m_quadCount;
    GetCounters().batchesInFrame = m_batches.size();
    m_batches.clear();
    m_textures.clear();
    m_programs.clear();
}

// They run for every quad, so they are defined here to be inlined.
inline bool Renderer::IsOffScreen(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) const
{
    const auto [width, height] = m_screen;
    return (p0.x < 0 && p1.x < 0 && p2.x < 0 && p3.x < 0) || (p0.y < 0 && p1.y < 0 && p2.y < 0 && p3.y < 0) ||
           (p0.x > width && p1.x > width && p2.x > width && p3.x > width) ||
           (p0.y > height && p1.y > height && p2.y > height && p3.y > height);
}

/// For an upright rectangle, whose other two corners repeat these corners' coordinates.
inline bool Renderer::IsOffScreen(Vec2 p0, Vec2 p2) const
{
    const auto [width, height] = m_screen;
    return (p0.x < 0 && p2.x < 0) || (p0.y < 0 && p2.y < 0) || (p0.x > width && p2.x > width) ||
           (p0.y > height && p2.y > height);
}

inline Renderer::GpuVertex* Renderer::MakeRoomForQuads(size_t count)
{
    const size_t needed = m_quadCount + count;
    if (needed > m_slots.size()) {
        m_slots.resize(needed);
        m_vertices.resize(4 * needed);
    }
    return m_vertices.data() + 4 * m_quadCount;
}

void Renderer::DrawRects(std::span<const TexturedRect> rects, const Transform& toScreen, Color tint, const Paint& paint)
{
    if (rects.empty() ||
        (tint.a == 0 && paint.blend == kBlendNormal && !paint.program && m_stencil.pass == StencilPass::Content))
        return;
    // The vertices go straight into room made for all of them; the call's quads join their batch at the end.
    GpuVertex* const first = MakeRoomForQuads(rects.size());
    GpuVertex* vertices = first;
    const auto put = [&](const TexturedRect& rect, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
        vertices[0] = {p0.x, p0.y, rect.uLeft, rect.vBottom, tint};
        vertices[1] = {p1.x, p1.y, rect.uRight, rect.vBottom, tint};
        vertices[2] = {p2.x, p2.y, rect.uRight, rect.vTop, tint};
        vertices[3] = {p3.x, p3.y, rect.uLeft, rect.vTop, tint};
        vertices += 4;
    };
    if (toScreen.b == 0 && toScreen.c == 0) {
        // Most rectangles are drawn unturned, and then two corners give the other two.
        for (const TexturedRect& rect : rects) {
            const Vec2 p0 = toScreen.Apply({rect.left, rect.bottom});
            const Vec2 p2 = toScreen.Apply({rect.right, rect.top});
            if (!IsOffScreen(p0, p2))
                put(rect, p0, {p2.x, p0.y}, p2, {p0.x, p2.y});
        }
    } else {
        for (const TexturedRect& rect : rects) {
            const Vec2 p0 = toScreen.Apply({rect.left, rect.bottom});
            const Vec2 p1 = toScreen.Apply({rect.right, rect.bottom});
            const Vec2 p2 = toScreen.Apply({rect.right, rect.top});
            const Vec2 p3 = toScreen.Apply({rect.left, rect.top});
            if (!IsOffScreen(p0, p1, p2, p3))
                put(rect, p0, p1, p2, p3);
        }
    }
    AddQuadsToBatches(static_cast<size_t>(vertices - first) / 4, paint);
}

void Renderer::DrawQuads(std::span<const Quad> quads, const Transform& toScreen, Color tint, const Paint& paint)
{
    if (quads.empty())
        return;
    GpuVertex* const first = MakeRoomForQuads(quads.size());
    GpuVertex* vertices = first;
    for (const Quad& quad : quads) {
        Vec2 p[4];
        for (int i = 0; i < 4; ++i)
            p[i] = toScreen.Apply(quad[i].position);
        if (IsOffScreen(p[0], p[1], p[2], p[3]))
            continue;
        for (int i = 0; i < 4; ++i)
            vertices[i] = {p[i].x, p[i].y, quad[i].texCoord.x, quad[i].texCoord.y, quad[i].color * tint};
        vertices += 4;
    }
    AddQuadsToBatches(static_cast<size_t>(vertices - first) / 4, paint);
}

// The stencil value of a pixel is the number of open masks that cover it.
void Renderer::Clip(const std::function<void()>& drawMask, const std::function<void()>& drawContent)
{
    const Stencil outer = m_stencil;
    const uint8_t depth = outer.depth + 1;
    m_stencil = {StencilPass::Mask, outer.depth};
    drawMask();
    m_stencil = {StencilPass::Content, depth};
    drawContent();
    m_stencil = {StencilPass::Unmask, depth};
    drawMask();
    m_stencil = outer;
}

/// The quads of one call share their paint: the first finds its batch, and the others join it until a section ends.
void Renderer::AddQuadsToBatches(size_t count, const Paint& paint)
{
    const size_t end = m_quadCount + count;
    while (m_quadCount < end) {
        const size_t sectionEnd = (m_quadCount / kQuadsPerSection + 1) * kQuadsPerSection;
        const size_t last = std::min(end, sectionEnd);
        const QuadSlots slot = AddQuadsToBatch(paint, static_cast<int>(last - m_quadCount));
        std::fill(m_slots.begin() + m_quadCount, m_slots.begin() + last, slot * kEachCorner);
        m_quadCount = last;
    }
}

/// Counts that many quads from m_quadCount on, all in one section, into a batch; returns their texture's slot there.
Renderer::QuadSlots Renderer::AddQuadsToBatch(const Paint& paint, int count)
{
    Texture* texture = paint.texture ? paint.texture : WhiteTexture();
    if (m_quadCount % kQuadsPerSection != 0) {
        Batch& batch = m_batches.back();
        if (batch.program == paint.program && batch.blend == paint.blend && batch.stencil == m_stencil) {
            const RefPtr<Texture>* textures = m_textures.data() + batch.firstTexture;
            int slot = 0;
            while (slot < batch.textureCount && textures[slot] != texture)
                ++slot;
            if (slot == batch.textureCount && slot < m_textureSlots && !paint.program) {
                m_textures.emplace_back(texture);
                ++batch.textureCount;
            }
            if (slot < batch.textureCount) {
                batch.quadCount += count;
                return slot;
            }
        }
    }
    m_batches.push_back(
        {m_quadCount, count, static_cast<uint32_t>(m_textures.size()), 1, paint.blend, m_stencil, paint.program});
    m_textures.emplace_back(texture);
    if (paint.program)
        m_programs.emplace_back(paint.program);
    return 0;
}

Texture* Renderer::WhiteTexture()
{
    if (!m_white)
        m_white = Texture::FromImage(Image::Filled(1, 1, {}));
    return m_white.Get();
}

Program* Renderer::StandardProgram(int textureCount)
{
    RefPtr<Program>& program = m_standardPrograms[textureCount - 1];
    if (!program)
        program = Program::FromSource(textureCount > 1 ? kSlottedVertexShader : Program::kStandardVertexShader,
                                      SlottedFragmentShader(textureCount));
    return program.Get();
}

void Renderer::UploadVertices()
{
    if (m_vertexBuffer == 0) {
        glGenBuffers(1, &m_vertexBuffer);
        glGenBuffers(1, &m_slotBuffer);
        glGenBuffers(1, &m_indexBuffer);
        const std::vector<uint16_t> indices = QuadIndices();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_slotBuffer);
    glBufferData(GL_ARRAY_BUFFER, m_quadCount * sizeof(QuadSlots), m_slots.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, m_quadCount * 4 * sizeof(GpuVertex), m_vertices.data(), GL_STREAM_DRAW);
}

void Renderer::PointAttributesAt(size_t firstQuad) const
{
    const auto point = [=](VertexAttribute attribute, int size, GLenum type, size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(GpuVertex),
                              BufferOffset(firstQuad * 4 * sizeof(GpuVertex) + offset));
    };
    point(kPositionAttribute, 2, GL_FLOAT, offsetof(GpuVertex, x));
    point(kTexCoordAttribute, 2, GL_FLOAT, offsetof(GpuVertex, u));
    point(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
    // Whole numbers, read as they stand.
    glBindBuffer(GL_ARRAY_BUFFER, m_slotBuffer);
    glEnableVertexAttribArray(kSlotAttribute);
    glVertexAttribPointer(kSlotAttribute, 1, GL_UNSIGNED_BYTE, GL_FALSE, 1,
                          BufferOffset(firstQuad * sizeof(QuadSlots)));
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
}

void Renderer::ApplyStencil(Stencil stencil)
{
    const bool isContent = stencil.pass == StencilPass::Content;
    glColorMask(isContent, isContent, isContent, isContent);
    if (stencil == Stencil{})
        return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, stencil.depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, isContent ? GL_KEEP : stencil.pass == StencilPass::Mask ? GL_INCR : GL_DECR);
}

void Renderer::Submit()
{
    if (!std::exchange(m_uploaded, true)) {
        m_submitted.vertices.assign(m_vertices.begin(), m_vertices.begin() + static_cast<ptrdiff_t>(m_quadCount * 4));
        m_submitted.states = QuadStates();
        m_submitted.screen = m_screen;
        m_submitted.valid = true;
        if (!m_batches.empty())
            UploadVertices();
    }
    if (m_batches.empty())
        return;
    glEnable(GL_BLEND);
    const Batch* previous = nullptr;
    const Program* programInUse = nullptr;
    for (const Batch& batch : m_batches) {
        const size_t quadInSection = batch.firstQuad % kQuadsPerSection;
        if (quadInSection == 0)
            PointAttributesAt(batch.firstQuad);
        if (!previous || previous->stencil != batch.stencil)
            ApplyStencil(batch.stencil);
        if (!previous || previous->blend != batch.blend)
            glBlendFunc(batch.blend.source, batch.blend.destination);
        previous = &batch;

        const Program* program = batch.program ? batch.program : StandardProgram(batch.textureCount);
        if (!program)
            continue;
        if (std::exchange(programInUse, program) != program)
            program->Use(m_screen);
        if (Texture* second = program->GetSecondTexture())
            second->Bind(1);
        for (int slot = 0; slot < batch.textureCount; ++slot)
            m_textures[batch.firstTexture + slot]->Bind(slot);
        glDrawElements(GL_TRIANGLES, batch.quadCount * kIndicesPerQuad, GL_UNSIGNED_SHORT,
                       BufferOffset(quadInSection * kIndicesPerQuad * sizeof(uint16_t)));
    }
    ApplyStencil({});
}

}  // namespace Engine
