/*
 * Hands the renderer two callbacks: the stencil drawn in the children's state, and the node's
 * usual visit with the parent's.
 */
#include "Platform/Engine/ClipNode.h"

#include "Platform/Engine/Renderer.h"

namespace Engine {

void ClipNode::Visit(Renderer& renderer, const DrawState& parent)
{
    if (!IsVisible() || !m_stencil)
        return Node::Visit(renderer, parent);
    const DrawState state = StateForChildren(parent);
    renderer.Clip([&] { m_stencil->Visit(renderer, state); }, [&] { Node::Visit(renderer, parent); });
}

}  // namespace Engine
