// The optional second row of skill cells, which shows the quick bar's slots 20 to 29.
#pragma once

#include "Classes/Windows/Hud/SkillBarBase.h"

class SkillBar2 : public SkillBarBase {
public:
    /// Closes itself when there is no script for it.
    SkillBar2(const std::string& name, RDWndBaseCL* parent);

    void UpdataGUIFromData() { FillCells(); }

private:
    void SkillBtn_OnLButtonUp(const EventDataD& event);
};
