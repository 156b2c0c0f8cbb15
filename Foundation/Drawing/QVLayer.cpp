/*
 * A hidden layer skips its whole subtree; otherwise one derived state serves all its visible
 * children.
 */
#include "Foundation/Drawing/QVLayer.h"

void QVLayer::Visit(Engine::Renderer& renderer, const Engine::DrawState& parent)
{
    if (!IsVisible())
        return;
    const Engine::DrawState state = StateForChildren(parent);
    for (const auto& child : GetChildren()) {
        if (child->IsVisible())
            child->Visit(renderer, state);
    }
}
