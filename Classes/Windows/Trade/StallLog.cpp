/*
 * Keeps a rich-text box in step with the shared stall log. The constructor fills the box once and
 * sets a timer that calls ShowNewLines, where m_nShown remembers how many lines are already in it.
 */
#include "Classes/Windows/Trade/StallLog.h"

#include "Classes/App/Tools.h"
#include "Classes/Windows/Trade/GameStallLog.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr char kText[] = "LogText";
constexpr int kRefreshTimer = 1;

}  // namespace

StallLog::StallLog(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    Build("StallLog");
    CenterInParent(*this);
    CloseOnTap("Close");
    IgnoreTouches("GUI_2");
    MakeReadOnly(kText);
    if (auto* text = Child<RDWnd2DRichEditCL>(kText)) {
        text->AddFlagsM(kWndClipChildren);
        Bind(kText, WndEvent::RichEditPosChange, [text] { Tools::SetRichEditScrollBarPos(text, nullptr, false); });
    }
    Tools::ModifyWndProperty(this, Tools::kWndEscCloses | Tools::kWndDraggable);
    AddTimer(kRefreshTimer, kRefreshMs, [this](int) { ShowNewLines(); });
    ShowNewLines();
}

void StallLog::ShowNewLines()
{
    auto* text = Child<RDWnd2DRichEditCL>(kText);
    const auto& lines = GameStallLog::GetInstance()->GetStallLogList();
    // With 3 lines shown and 5 stored, only indexes 3 and 4 are appended. With nothing new it
    // returns here, so the scroll position stays where the reader left it.
    if (!text || static_cast<size_t>(m_nShown) >= lines.size())
        return;
    for (size_t index = m_nShown; index < lines.size(); ++index) {
        text->AddString(lines[index]);
        text->ChangeLine();
    }
    m_nShown = static_cast<int>(lines.size());
    // Text 500 high in a box of 200 gives a top of 300; shorter text gives 0, not a negative top.
    text->SetTopPos(std::max(text->GetAllItemHeight() - text->GetHeight(), 0));
    Tools::SetRichEditScrollBarPos(text, nullptr, true);
}

void StallLog::CloseM()
{
    SetSizeM(0, 0);
    GameWnd::CloseM();
}
