/*
 * Sets up the shared palette at compile time, so that code running during static initialisation
 * can already read it.
 */
#include "Foundation/Drawing/RDTypes.h"

namespace {

constexpr RDColor Rgb(uint8_t red, uint8_t green, uint8_t blue)
{
    return RDColor::FromRgba(red, green, blue);
}

// The position is the index that RDColor::Index names: (240, 65, 64) is entry 9, kRed. An entry
// put in between would shift all later ones.
constexpr std::array<RDColor, RDColor::kTableSize> kStartColors = {
    Rgb(255, 255, 255), Rgb(246, 157, 61),  Rgb(252, 220, 4),  Rgb(22, 226, 171), Rgb(0, 255, 255),
    Rgb(36, 207, 255),  Rgb(121, 255, 53),  Rgb(120, 221, 55), Rgb(23, 226, 171), Rgb(240, 65, 64),
    Rgb(252, 1, 166),   Rgb(222, 199, 123), Rgb(254, 226, 78), Rgb(247, 157, 61), Rgb(226, 65, 217),
    Rgb(98, 98, 98),    Rgb(239, 112, 160), Rgb(0, 0, 0),      Rgb(93, 32, 4),    Rgb(153, 107, 79),
    Rgb(255, 199, 49),  Rgb(67, 67, 67),    Rgb(161, 149, 91), Rgb(255, 0, 0),    Rgb(255, 228, 0),
    Rgb(255, 0, 255),   Rgb(244, 137, 205), Rgb(10, 90, 0),    Rgb(21, 134, 21),  Rgb(255, 204, 0),
};

}  // namespace

constinit std::array<RDColor, RDColor::kTableSize> RDColor::COLORTABLE = kStartColors;
