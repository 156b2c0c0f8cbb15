/*
 * Looks painters up by the name that a sheet gives, so a new one is found only once the table here
 * lists it.
 */
#include "tools/ResourceBuilder/Painters/Painters.h"

#include <map>

namespace Resources {

Painter FindPainter(std::string_view name)
{
    static const std::map<std::string_view, Painter> kPainters = {
        {"CoolDown", PaintCoolDown},
        {"Figures", PaintFigures},
        {"Ground", PaintGround},
    };
    const auto found = kPainters.find(name);
    return found == kPainters.end() ? nullptr : found->second;
}

}  // namespace Resources
