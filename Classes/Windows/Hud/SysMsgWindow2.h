// The twin of SysMsgWindow whose lines are rich text.
#pragma once

#include "Classes/Windows/Hud/SysMsgWindow.h"

#include <map>

class SysMsgWindow2 : public SysMsgWindow {
public:
    using SysMsgWindow::SysMsgWindow;

private:
    /// Rich text keeps to its line's control.
    std::vector<SysMsgRec> FitToScreen(SysMsgRec line) const override { return {std::move(line)}; }
    void HideLines() override;
    void DrawLine(ICanvas* canvas, const SysMsgRec& line, int number, int y) override;

    std::map<int, std::string> m_parsedTexts;  ///< what each line's control holds
};
