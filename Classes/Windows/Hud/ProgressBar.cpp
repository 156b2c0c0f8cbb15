/*
 * Derives the filled share from the time since StartProgess on every update, so the bar needs no
 * step counter and may miss updates without drifting.
 */
#include "Classes/Windows/Hud/ProgressBar.h"

#include "Foundation/Core/TickCount.h"
#include "Foundation/Text/Format.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"

ProgressBar::ProgressBar(const std::string& name) : GameWnd(name)
{
    BuildScript("ProgressBar");
    MakeLabel("Edit", RDWnd2DEditCL::kCenterHorizontally);
    MakeLabel("ProgressText", RDWnd2DEditCL::kCenterHorizontally);
}

void ProgressBar::StartProgess(uint32_t durationMs)
{
    m_nStartTick = RDGetTickCount();
    m_nDuration = durationMs;
}

void ProgressBar::UpDatedataM()
{
    // Unsigned subtraction stays right when the tick counter wraps past zero.
    const uint32_t elapsed = RDGetTickCount() - m_nStartTick;
    // After 2500 of 10000 ms the rate is 0.25, shown as 25%. A duration of 0 takes the other
    // branch and is full at once, without a division by zero.
    m_fRate = elapsed < m_nDuration ? static_cast<float>(elapsed) / m_nDuration : 1.0f;
    if (auto* bar = Child<RDWnd2DImageCL>("RateImage"))
        bar->SetDrawRect(0, m_fRate, 0, 1);
    SetChildGbk("Edit", Format("%d%%", static_cast<int>(m_fRate * 100)));
    GameWnd::UpDatedataM();
}
