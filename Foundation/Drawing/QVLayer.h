// A layer that draws its children in the order in which they were added, whatever their z order, and not itself.
// The world's planes are made of it, which spares them a sort on every frame.
#pragma once

#include "Platform/Engine/Layer.h"

class QVLayer : public Engine::Layer {
public:
    static Engine::RefPtr<QVLayer> create() { return Engine::MakeRef<QVLayer>(); }

    void Visit(Engine::Renderer& renderer, const Engine::DrawState& parent) override;
};
