// A node whose children show only where its stencil draws. Clip nodes may nest.
#pragma once

#include "Platform/Engine/Node.h"

namespace Engine {

/// The stencil is a tree of its own in this node's space. Its shapes count, not their colours or alpha; an empty
/// stencil hides everything, and none at all hides nothing.
class ClipNode : public Node {
public:
    explicit ClipNode(RefPtr<Node> stencil) : m_stencil(std::move(stencil)) {}

    Node* GetStencil() const { return m_stencil.Get(); }

    void Visit(Renderer& renderer, const DrawState& parent) override;

private:
    RefPtr<Node> m_stencil;
};

}  // namespace Engine
