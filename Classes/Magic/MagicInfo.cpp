/*
 * Keeps an end on its role while it has one, and on its pixel otherwise.
 */
#include "Classes/Magic/MagicInfo.h"

namespace {

RDPoint ToPixel(Engine::Vec2 position)
{
    return {static_cast<int>(position.x), static_cast<int>(position.y)};
}

}  // namespace

MagicEnd MagicEnd::At(const RDSmartPtr<AttacAbleObject>& object)
{
    // The object must not be null; when the cast yields no role, the pixel alone counts.
    return {ToPixel(object->GetCurPos()), SmartCast<RoleCL>(object)};
}

Engine::Vec2 MagicEnd::GetCurPos() const
{
    return role ? role->GetCurPos() : Engine::Vec2(point.x, point.y);
}

void MagicEnd::LetGoOf(const RoleCL& leaver)
{
    if (role.get() == &leaver)
        *this = {ToPixel(leaver.GetCurPos())};
}
