#pragma once

#include "Foundation/Drawing/QVLayer.h"

/// A layer for interface nodes: it draws its children in the order of their adding, and itself only when it has none.
class QVUILayer : public QVLayer {
public:
    static Engine::RefPtr<QVUILayer> create() { return Engine::MakeRef<QVUILayer>(); }

    void Visit(Engine::Renderer& renderer, const Engine::DrawState& parent) override
    {
        if (GetChildren().empty())
            Engine::Layer::Visit(renderer, parent);
        else
            QVLayer::Visit(renderer, parent);
    }
};
