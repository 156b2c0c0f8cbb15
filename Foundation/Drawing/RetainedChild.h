// What retained drawing is made of: the child of a tag, and the way from canvas terms to the engine's.
#pragma once

#include "Foundation/Drawing/RDTypes.h"
#include "Platform/Engine/Node.h"

class ITexture;
struct CanvasCenter;

/// The child of that tag, which `make` creates when there is none yet. A child of another kind is replaced.
template <class T, class Make>
T& FindOrAddChild(Engine::Node& parent, int tag, Make make)
{
    Engine::Node* present = parent.GetChildByTag(tag);
    if (T* child = dynamic_cast<T*>(present))
        return *child;
    if (present)
        parent.RemoveChild(present);
    const Engine::RefPtr<T> child = make();
    parent.AddChild(child, 0, tag);
    return *child;
}

/// Shows a node at a canvas position: the canvas's y grows downwards, the engine's upwards.
inline Engine::Node* ShowAt(Engine::Node& node, Engine::Vec2 position)
{
    node.SetPosition(position.x, -position.y);
    node.SetVisible(true);
    return &node;
}

constexpr Engine::Color convertARGBIntToColor4B(RDColor color)
{
    return Engine::Color::FromArgb(color);
}

inline constexpr Engine::Vec2 kTopLeftAnchor{0, 1};

/// The anchor at a point given in a picture's pixels.
Engine::Vec2 CalculateAnchor(Engine::Size picture, const CanvasCenter& center);
Engine::Vec2 CalculateAnchorByTexture(const ITexture& texture, const CanvasCenter& center);
/// The anchor of an Alignment; top left for any other number.
Engine::Vec2 CalculateAnchorByFormat(int format);
