// Text that stands in the world: small, and outlined so that it reads on any ground.
#pragma once

#include "Foundation/Drawing/RDTypes.h"
#include "Platform/Engine/Label.h"

#include <span>

enum class WorldFont { Name, HitPoints };

/// A new child of `parent`, which holds it. The text is GBK.
Engine::Label* AddWorldLabel(Engine::Node& parent, std::string_view text, RDColor color,
                             WorldFont font = WorldFont::Name);

/// A label's box in the world, y up, and how far it rises to stand clear of the others.
struct LabelBox {
    float left, bottom, width, height;
    float lift = 0;
};

/// Lifts the boxes, the lowest first, until none overlaps another: labels of things on neighbouring cells would
/// otherwise run into one another.
void SpreadLabels(std::span<LabelBox*> boxes);
