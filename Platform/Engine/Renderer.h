// Collects a frame's quads into as few draw calls as their order allows, and submits them at the end.
#pragma once

#include "Platform/Engine/Paint.h"
#include "Platform/Engine/Program.h"

#include <functional>
#include <span>
#include <vector>

namespace Engine {

class Renderer {
public:
    static constexpr int kMaxTextureSlots = 8;

    // For Node::Draw. What lies off the screen is dropped.
    void DrawRects(std::span<const TexturedRect> rects, const Transform& toScreen, Color tint, const Paint& paint);
    void DrawQuads(std::span<const Quad> quads, const Transform& toScreen, Color tint, const Paint& paint);
    /// Shows what `drawContent` draws only inside the quads that `drawMask` draws. May nest.
    void Clip(const std::function<void()>& drawMask, const std::function<void()>& drawContent);

    /// Where a frame differs from the one submitted last, in screen units: nowhere, in a few areas, or as a whole.
    struct Damage {
        bool whole = false;
        std::vector<Rect> areas;  ///< when not whole

        bool IsNone() const { return !whole && areas.empty(); }
    };

    /// Starts collecting for a screen of that size. Collecting needs no window.
    void BeginFrame(Size screen);
    /// What the frame collected so far changes in the picture that the last frame submitted left: drawing it again
    /// just in these areas gives the picture that drawing all of it would.
    Damage CompareWithSubmitted() const;
    /// Draws what was collected into the current viewport, where the scissor lets it. May be called again in the same
    /// frame for another area.
    void Submit();
    /// Lets go of the frame's textures and programs.
    void EndFrame();

    /// How many textures one draw call may mix.
    void SetTextureSlots(int slots);

private:
    enum class StencilPass : uint8_t { Content, Mask, Unmask };
    struct Stencil {
        StencilPass pass = StencilPass::Content;
        uint8_t depth = 0;

        bool operator==(const Stencil&) const = default;
    };
    struct GpuVertex {
        float x, y, u, v;
        Color color;
    };
    /// The texture slot of a quad, once for each of its corners. Apart from the vertices, which it would widen by a
    /// fifth.
    using QuadSlots = uint32_t;
    static_assert(sizeof(GpuVertex) == 20);
    struct Batch {
        size_t firstQuad = 0;
        int quadCount = 0;
        uint32_t firstTexture = 0;  ///< in m_textures
        int textureCount = 0;
        BlendFunc blend = kBlendNormal;
        Stencil stencil;
        Program* program = nullptr;  ///< m_programs holds it
    };

    /// What a quad is drawn with, beside its vertices.
    struct QuadState {
        uint64_t texture = 0;  ///< its serial
        uint64_t mode = 0;     ///< blend and stencil
        uint64_t program = 0;  ///< the print of one that is not standard

        bool operator==(const QuadState&) const = default;
    };
    /// A frame as it was submitted: enough to tell which quads of a later one differ.
    struct Submitted {
        std::vector<GpuVertex> vertices;
        std::vector<QuadState> states;
        Size screen;
        bool valid = false;
    };

    /// Every quad's state, in the order of drawing.
    std::vector<QuadState> QuadStates() const;
    /// How this frame's quads pair with those submitted: the first `common` of each, matched by index before `run`
    /// and as far from the end from it on. Between lie the `nowShift` quads that came, or the `thenShift` that went.
    struct Pairing {
        size_t common = 0;
        size_t nowShift = 0;
        size_t thenShift = 0;
        size_t run = 0;
    };
    /// Whether this frame's quad is the submitted one: the same state and vertices.
    bool IsAsSubmitted(const std::vector<QuadState>& states, size_t nowQuad, size_t thenQuad) const;
    Pairing PairWithSubmitted(const std::vector<QuadState>& states) const;
    /// Adds where each quad that differs lies, both now and then. False once that is in too many places to tell.
    bool CollectChangedAreas(const std::vector<QuadState>& states, const Pairing& pairing,
                             std::vector<Rect>& areas) const;
    /// The pixels that a quad may touch, within the screen.
    Rect ScreenAreaOf(const GpuVertex* corners) const;
    bool IsOffScreen(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) const;
    bool IsOffScreen(Vec2 p0, Vec2 p2) const;
    /// Where the vertices of that many more quads go.
    GpuVertex* MakeRoomForQuads(size_t count);
    /// Counts that many quads, whose vertices are in place after the frame's, into batches and gives them slots.
    void AddQuadsToBatches(size_t count, const Paint& paint);
    QuadSlots AddQuadsToBatch(const Paint& paint, int count);
    Texture* WhiteTexture();
    Program* StandardProgram(int textureCount);
    void UploadVertices();
    void PointAttributesAt(size_t firstQuad) const;
    static void ApplyStencil(Stencil stencil);

    Size m_screen;
    Stencil m_stencil;
    int m_textureSlots = kMaxTextureSlots;
    size_t m_quadCount = 0;
    std::vector<GpuVertex> m_vertices;  ///< only grows; m_quadCount tells how much is in use
    std::vector<QuadSlots> m_slots;     ///< as m_vertices, one for each quad
    std::vector<Batch> m_batches;
    // What the batches draw with, until EndFrame. Only the last batch gains textures, so each batch's lie in a row.
    std::vector<RefPtr<Texture>> m_textures;
    std::vector<RefPtr<Program>> m_programs;

    Submitted m_submitted;
    bool m_uploaded = false;  ///< the frame's vertices, by its first Submit

    RefPtr<Texture> m_white;
    std::array<RefPtr<Program>, kMaxTextureSlots> m_standardPrograms;
    unsigned m_vertexBuffer = 0;
    unsigned m_slotBuffer = 0;
    unsigned m_indexBuffer = 0;
};

}  // namespace Engine
