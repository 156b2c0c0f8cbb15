// The names of the palette's colours, and the reading of a colour from a text.
#pragma once

#include "Foundation/Drawing/RDTypes.h"

#include <span>
#include <string_view>

struct NamedColor {
    std::string_view name;  ///< As markup writes it: "COLOR_RED", "SPEAKER_TEXTCOLOR".
    RDColor::Index index;
};

std::span<const NamedColor> GetNamedColors();

/// Reads "#RRGGBB", "#RRGGBBAA" or a colour's name without its "COLOR_" ("WHITE", "SKYBLUE"), which gives the
/// palette's present entry. Anything else gives the palette's first colour.
RDColor RDGetColor(std::string_view text);
