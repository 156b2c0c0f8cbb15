// The dialog that binds a skill, which is its window parameter, to one of the 16 hot keys.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class SkillHotKey : public GameWnd {
public:
    SkillHotKey(const std::string& name, RDWndBaseCL* parent);

    void SetSkillImage(uint32_t imageId) { SetChildImage("SkillImage", imageId); }

    void UpDatedataM() override;

private:
    void Key_OnLButtonUp(const EventDataD& event);

    std::string m_skillName;  ///< GBK
};
