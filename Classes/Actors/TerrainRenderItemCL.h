// Something that stands on the map and keeps its own nodes: a role or a ground item. Every frame the scene calls Show
// for those in view and Hide for the others. Nodes are made at the first Show, so all else works without a screen.
#pragma once

#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/RefPtr.h"

namespace Engine {
class Node;
}

/// The scene's layers, from back to front. They share one space: map pixels, with y up from the map's bottom edge.
struct RenderLayers {
    Engine::Node* ground = nullptr;    ///< ground items and corpses
    Engine::Node* bodies = nullptr;    ///< sorted by depth: a child's z order is its map y, in pixels from the top
    Engine::Node* speech = nullptr;    ///< speech bubbles, under every name, so that one never hides a neighbour's
    Engine::Node* overhead = nullptr;  ///< names, bars and numbers
    float mapHeight = 0;               ///< in pixels
};

class TerrainRenderItemCL {
public:
    TerrainRenderItemCL(const TerrainRenderItemCL&) = delete;
    TerrainRenderItemCL& operator=(const TerrainRenderItemCL&) = delete;

    /// Brings the nodes up to date and hangs them into the layers, also after these were emptied.
    virtual void Show(const RenderLayers& layers) = 0;
    /// Takes the nodes out of the layers; free when they are out already.
    void Hide();
    bool IsShown() const;

    /// The node whose origin is the foot point; null before the first Show.
    Engine::Node* getSprite() const { return m_bodyNode.Get(); }

protected:
    TerrainRenderItemCL();
    ~TerrainRenderItemCL();

    /// Makes both nodes when needed and puts them at a map position. `lift` is added to the depth order.
    void PlaceNodes(const RenderLayers& layers, Engine::Vec2 position, bool onGround, int lift = 0);
    Engine::Node* GetOverheadNode() const { return m_overheadNode.Get(); }
    /// At the foot point too, in the layer of speech.
    Engine::Node* GetSpeechNode() const { return m_speechNode.Get(); }

private:
    Engine::RefPtr<Engine::Node> m_bodyNode;
    Engine::RefPtr<Engine::Node> m_overheadNode;
    Engine::RefPtr<Engine::Node> m_speechNode;
};
