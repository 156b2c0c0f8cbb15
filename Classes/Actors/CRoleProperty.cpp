/*
 * Merges the appearance fields of one property record into the role's own, listing them one at a
 * time, so a field added to SRoleProp stays untouched here until it gets a line too.
 */
#include "Classes/Actors/CRoleProperty.h"

#include "Foundation/Text/FixedText.h"

void CRoleProperty::UpdataAppearData(const SRoleProp& source)
{
    prop.clothesId = source.clothesId;
    prop.weaponId = source.weaponId;
    prop.wingId = source.wingId;
    prop.mountId = source.mountId;
    prop.mountShadowId = source.mountShadowId;
    prop.shadowId = source.shadowId;
    prop.weaponLevel = source.weaponLevel;
    prop.hairColor = source.hairColor;
    prop.hairId = source.hairId;
    prop.bareHairId = source.bareHairId;
    prop[RoleAttr::Job] = source[RoleAttr::Job];
    prop[RoleAttr::Sex] = source[RoleAttr::Sex];
    CopyText(prop.name, TextOf(source.name));
}
