/*
 * Puts the second joystick to rest on each change of type and shows it only while m_fixed and
 * m_twoRockers are both set.
 */
#include "Classes/Windows/Hud/RockerWnd2.h"

RockerWnd2::RockerWnd2(const std::string& name, RDWndBaseCL* parent) : RockerBase(name, parent, "RockerWnd2")
{
    SetRockerTypeFixed(m_fixed);
}

void RockerWnd2::SetRockerTypeFixed(bool fixed)
{
    m_fixed = fixed;
    InActive();
    SetVisibleM(m_fixed && m_twoRockers);
}
