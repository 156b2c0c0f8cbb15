// Text that stands in the world: small, and outlined so that it reads on any ground.
#pragma once

#include "Foundation/Drawing/RDTypes.h"
#include "Platform/Engine/Label.h"

enum class WorldFont { Name, HitPoints };

/// A new child of `parent`, which holds it. The text is GBK.
Engine::Label* AddWorldLabel(Engine::Node& parent, std::string_view text, RDColor color,
                             WorldFont font = WorldFont::Name);
