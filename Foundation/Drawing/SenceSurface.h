// A clipped drawing surface: a clipping node with a child named "content", under which a window puts its own node.
// The stencil starts as an empty node, so nothing shows until the owner fills a rectangle under GetStencil().
#pragma once

#include "Foundation/Drawing/ITexture.h"
#include "Platform/Engine/RefPtr.h"

class ICanvas;

class SenceSurface {
public:
    static constexpr char kContentName[] = "content";

    explicit SenceSurface(bool clip = false);
    /// Takes the clipping node out of the tree.
    ~SenceSurface();
    SenceSurface(const SenceSurface&) = delete;
    SenceSurface& operator=(const SenceSurface&) = delete;

    /// Adds the clipping node to `parent` with z order 1. An id of 0 keeps the present id. Returns 0.
    int SurfaceCreate(ICanvas* canvas, uint16_t width, uint16_t height, int mode, int id, Engine::Node* parent,
                      int tag);
    bool Begin(const RDRect&, RDColor, bool /*clear*/) { return true; }
    void End() {}
    /// Moves the clipping node; only the position is read.
    void Display(int x, int y, RDColor color, Engine::Node* parent, int z);
    void Release() { m_texture = nullptr; }

    const RDSmartPtr<ITexture>& GetTexture() const { return m_texture; }
    int GetID() const { return m_id; }
    bool GetCreateFlag() const { return bool(m_render); }
    uint16_t GetWidth() const { return m_width; }
    uint16_t GetHeight() const { return m_height; }
    void SetWidth(uint16_t width) { m_width = width; }
    void SetHeight(uint16_t height) { m_height = height; }
    /// Only remembers the position; Display moves the node.
    void SetPosition(int x, int y) { m_position = {x, y}; }
    RDPoint GetPosition() const { return m_position; }

    // Null until SurfaceCreate.
    Engine::ClipNode* GetRender() const { return m_render.Get(); }
    Engine::Node* GetContent() const;
    Engine::Node* GetStencil() const;

private:
    RDSmartPtr<ITexture> m_texture;
    ICanvas* m_canvas = nullptr;
    bool m_clip;
    uint16_t m_width = 0;
    uint16_t m_height = 0;
    int m_id = 0;
    RDPoint m_position;
    Engine::RefPtr<Engine::ClipNode> m_render;
};
