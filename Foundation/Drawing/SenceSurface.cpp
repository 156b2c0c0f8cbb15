/*
 * Builds a clipping node from two empty nodes, the stencil and the content, which the owner then
 * fills. Before SurfaceCreate the getters return null and Display does nothing.
 */
#include "Foundation/Drawing/SenceSurface.h"

#include "Platform/Engine/ClipNode.h"

namespace {

constexpr int kSurfaceZOrder = 1;

}  // namespace

SenceSurface::SenceSurface(bool clip) : m_clip(clip) {}

SenceSurface::~SenceSurface()
{
    // The parent holds its own reference, so dropping m_render alone would leave the node in the
    // tree.
    if (m_render)
        m_render->RemoveFromParent();
}

int SenceSurface::SurfaceCreate(ICanvas* canvas, uint16_t width, uint16_t height, int, int id, Engine::Node* parent,
                                int tag)
{
    m_render = Engine::MakeRef<Engine::ClipNode>(Engine::MakeRef<Engine::Node>());
    m_render->AddChild(Engine::MakeRef<Engine::Node>(), 0, kContentName);
    // Without a parent the node is still created, but stays outside the tree.
    if (parent)
        parent->AddChild(m_render, kSurfaceZOrder, tag);
    m_width = width;
    m_height = height;
    m_canvas = canvas;
    if (id != 0)
        m_id = id;
    return 0;
}

void SenceSurface::Display(int x, int y, RDColor, Engine::Node*, int)
{
    if (m_render)
        m_render->SetPosition({x, -y});
}

Engine::Node* SenceSurface::GetContent() const
{
    return m_render ? m_render->GetChildByName(kContentName) : nullptr;
}

Engine::Node* SenceSurface::GetStencil() const
{
    return m_render ? m_render->GetStencil() : nullptr;
}
