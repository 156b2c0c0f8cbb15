// The tracker's other list, "TaskText", with its tabs and scroll bar. A layout need have none of them.
#include "Classes/Windows/Quest/TaskWindow.h"

#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Quest/QuestDlg.h"
#include "Classes/Windows/Quest/QuestLinks.h"
#include "Classes/Windows/Quest/TaskRichEdit.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"

#include <algorithm>
#include <ranges>

namespace {

// The row's index is the page: it becomes the tab's parameter and indexes m_mapPageFold and
// m_pageTops, so the order here and kPageCount belong together.
constexpr struct {
    const char* name;
    WordingKey title;
    RDColor color;
} kTabs[] = {
    {"Edit0", WordingKey("主线"), 0xFF70D052},
    {"Edit1", WordingKey("支线"), 0xFF6BD1D1},
    {"Edit2", WordingKey("日常"), 0xFFD59442},
};

constexpr int kMaxLines = 1000;
// The bar runs from 0 to 100 whatever the length of the text, so its position is a percentage of
// the hidden height.
constexpr int kScrollRange = 100;
constexpr int kScrollStep = 5;
// The offer query runs on the same window under id 2, so the two ids must stay different.
constexpr int kRedrawTimer = 1;
constexpr int kRedrawMs = 100;
constexpr RDSize kScratchSize{200, 20};

/// Not positive when the text fits.
int HiddenHeight(const RDWnd2DRichEditCL& text)
{
    // Text that ends at 500 in an edit 300 high hides 200.
    return text.GetCurPosY() - text.GetHeight();
}

/// Whether the markup gives an item of that text and type.
bool Renders(const std::string& markup, const std::string& text, int itemType)
{
    // The markup is laid out in an edit without a parent, so that names which carry markup can be
    // compared with the plain text of a touched item.
    RDWnd2DRichEditCL scratch("Scratch", nullptr, 0, 0, kScratchSize.width, kScratchSize.height);
    scratch.AppendGbkString(markup);
    return std::ranges::any_of(scratch.GetRenderItemList(), [&](const auto& item) {
        return item->GetStr() == text && item->GetItemType() == itemType;
    });
}

}  // namespace

void TaskWindow::SetUpPages()
{
    if (RDWnd2DBaseCL* model = FindChild("TaskText")) {
        // Position and size are copied here, before the model goes.
        const RDPoint position = model->GetPosM();
        const RDSize size = model->GetSizeM();
        // Its namesake closes the model.
        auto* text =
            new TaskRichEdit("TaskText", this, position.x, position.y, size.width, size.height, kWndClipChildren);
        MoveTempChildLstToChildLst();
        ChangeChildWnd(model, text);
        text->AttachNode();
        text->SetMaxLineNum(kMaxLines);
        text->SetEditEnable(false);
        Bind("TaskText", WndEvent::LButtonDown, &TaskWindow::RichEdit_OnLButtonDown);
        // The edit is looked up on each tick instead of being captured, so the timer holds no
        // pointer to it.
        AddTimer(kRedrawTimer, kRedrawMs, [this](int) {
            if (RDWnd2DRichEditCL* shown = GetTaskText())
                shown->Invalidate();
        });
    }
    for (int page = 0; page < kPageCount; ++page) {
        auto* tab = FindChild<RDWnd2DEditCL>(kTabs[page].name);
        if (!tab)
            continue;
        tab->SetTextM(Wording(kTabs[page].title));
        tab->SetTextColorM(kTabs[page].color);
        tab->SetCanEdit(false);
        tab->AddFlagsM(RDWnd2DEditCL::kCenterHorizontally);
        tab->SetWndParam(page);
        Bind(kTabs[page].name, WndEvent::LButtonDown, &TaskWindow::Edit_OnLButtonDown);
        Bind(kTabs[page].name, WndEvent::MouseWheel, &TaskWindow::Ctrls_OnMouseWheel);
    }
    if (auto* bar = FindChild<RDWnd2DScrollBarVCL>("TaskScroll")) {
        bar->SetRangeM(0, kScrollRange);
        bar->SetStep(kScrollStep);
        bar->SetNoUpDownBtn();
        Bind("TaskScroll", WndEvent::ScrollChange, &TaskWindow::RichEdit_OnScrollChange);
    }
    UpdateShowPageButton();
}

RDWnd2DRichEditCL* TaskWindow::GetTaskText() const
{
    return FindChild<RDWnd2DRichEditCL>("TaskText");
}

void TaskWindow::Edit_OnLButtonDown(EventDataD& event)
{
    const uint32_t page = event.m_pWnd->GetWndParam();
    // The parameter is unsigned and the page signed, hence cmp_equal. A tap on the current tab
    // toggles its folds, one on another tab switches, and a parameter of 3 or more does nothing.
    if (std::cmp_equal(page, m_nCurPage))
        ToggleAllFolds();
    else if (page < kPageCount)
        SwitchPage(static_cast<int>(page));
}

void TaskWindow::ToggleAllFolds()
{
    auto folds = m_mapPageFold[m_nCurPage] | std::views::values;
    // One true entry is enough to set them all to false; only when there is none do they all
    // become true. From {true, false} the first tap gives {false, false}, the next {true, true}.
    // The count is taken before the fill changes anything.
    std::ranges::fill(folds, std::ranges::count(folds, true) == 0);
    if (RDWnd2DRichEditCL* text = GetTaskText())
        text->SetTopPos(0);
}

void TaskWindow::OnMiniButton_OnLButtonUp(EventDataD& event)
{
    std::map<int, bool>& folds = m_mapPageFold[m_nCurPage];
    // A quest without an entry on this page is passed over, not added.
    if (const auto fold = folds.find(static_cast<int>(event.m_pWnd->GetWndParam())); fold != folds.end())
        fold->second = !fold->second;
}

void TaskWindow::SwitchPage(int page)
{
    if (RDWnd2DRichEditCL* text = GetTaskText()) {
        // The old page's position has to be stored while m_nCurPage still names that page.
        m_pageTops[m_nCurPage] = text->GetTopPos();
        // The remembered position is cut to what can be scrolled: 250 with 180 hidden gives 180. A
        // text that fits is left where it is.
        if (HiddenHeight(*text) > 0)
            text->SetTopPos(std::min(m_pageTops[page], HiddenHeight(*text)));
    }
    // Set before the highlight is moved, since UpdateShowPageButton reads it.
    m_nCurPage = page;
    UpdateShowPageButton();
}

void TaskWindow::UpdateShowPageButton()
{
    RDWnd2DBaseCL* highlight = FindChild("EditBack");
    const RDWnd2DBaseCL* tab = FindChild(kTabs[m_nCurPage].name);
    if (highlight && tab)
        highlight->SetPosM(tab->GetPosM().x, tab->GetPosM().y);
}

void TaskWindow::RichEdit_OnLButtonDown()
{
    RDWnd2DRichEditCL* text = GetTaskText();
    // This handler is bound only where SetUpPages has created "TaskText", hence no check for null.
    // The log opens first, then the link is followed with an empty action.
    OpenLogForTitle(*text);
    QuestLinks::Follow(*text, *this, {});
}

/// Opens the log when the touched item is the name of a quest.
void TaskWindow::OpenLogForTitle(const RDWnd2DRichEditCL& text)
{
    const RichEditRenderItem* item = text.GetSelectClickItem();
    if (!item)
        return;
    std::string title = item->GetStr();
    const std::string doneMark = GbkWording("(完成)");
    // The mark for a finished quest is cut out of the touched text, because the names it is
    // compared with are those of the trace list.
    if (const size_t mark = GbkFind(title, doneMark); mark != title.npos)
        title.erase(mark, doneMark.size());

    const QuestData::TraceList& taken = QuestData::GetInstance()->GetQuestTraceData();
    // Taken quests are compared by what their name renders to and by item type, offers below by
    // the name as stored.
    const auto isTouched = [&](const QuestTraceData& trace) { return Renders(trace.name, title, item->GetItemType()); };
    if (const auto trace = std::ranges::find_if(taken, isTouched); trace != taken.end())
        ShowWnd<QuestDlg>()->ShowTask(trace->questId);

    const QuestData::TraceList& offers = QuestData::GetInstance()->GetCanAcceptQuestTraceData();
    if (const auto offer = std::ranges::find(offers, title, &QuestTraceData::name); offer != offers.end())
        ShowWnd<QuestDlg>()->ShowUnacceptTask(offer->questId);
}

void TaskWindow::RichEdit_OnScrollChange()
{
    const auto* bar = FindChild<RDWnd2DScrollBarVCL>("TaskScroll");
    // Multiplied before dividing, as 50 / 100 would be 0 in integers: position 50 with 200 hidden
    // gives a top of 100.
    if (RDWnd2DRichEditCL* text = GetTaskText())
        text->SetTopPos(bar->GetCurPos() * HiddenHeight(*text) / kScrollRange);
}

void TaskWindow::Ctrls_OnMouseWheel(EventDataD& event)
{
    if (RDWnd2DRichEditCL* text = GetTaskText())
        text->MouseWheelM(static_cast<int>(event.m_lParam), {event.m_nX, event.m_nY}, 0);
}

void TaskWindow::UpDatedataM()
{
    const RDWnd2DRichEditCL* text = GetTaskText();
    auto* bar = FindChild<RDWnd2DScrollBarVCL>("TaskScroll");
    // While the window is folded the bar is left alone, or this update would show it again after
    // ShowTaskWindow hid it.
    if (m_bExpanded && text && bar) {
        const int hiddenHeight = HiddenHeight(*text);
        bar->SetEnableM(hiddenHeight > 0);
        bar->SetVisibleM(hiddenHeight > 0);
        // The check also guards the division. The bar is set without an event because
        // RichEdit_OnScrollChange would write the rounded value back: a top of 101 with 300 hidden
        // gives position 33, and that would move the text to 99.
        if (hiddenHeight > 0)
            bar->SetCurPosNoEvent(text->GetTopPos() * kScrollRange / hiddenHeight);
    }
    GameWnd::UpDatedataM();
}
