/*
 * Hands out SkillBarItemCtrl cells through one shared factory, created on the first call of
 * Instance and kept until the program ends, so no caller may delete it.
 */
#include "Classes/Windows/Hud/SkillBarCtrlFactory.h"

#include "Classes/Windows/Hud/SkillBarItemCtrl.h"

SkillBarCtrlFactory* SkillBarCtrlFactory::Instance()
{
    static SkillBarCtrlFactory factory;
    return &factory;
}

RDWnd2DItemCtrl* SkillBarCtrlFactory::CreateItemCtrl(const std::string& name, RDWndBaseCL* parent, uint32_t imageId,
                                                     RDColor color, int x, int y, int width, int height, uint32_t flags)
{
    return new SkillBarItemCtrl(name, parent, imageId, color, x, y, width, height, flags);
}
