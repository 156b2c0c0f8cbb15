// The rich edit as a window: drawing, touches, keys and selection.
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Text/Gbk.h"
#include "QVGUI/Core/DispatchScope.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/Core/UIWndProperty.h"
#include "QVGUI/RichText/BubbleItem.h"
#include "QVGUI/RichText/TextItem.h"

#include <algorithm>
#include <ranges>

namespace {

constexpr int kTagBigImage = 100;
constexpr int kNoItem = 0;  // items are numbered from 1
constexpr int kTagBack = 101;
constexpr int kBigImageZ = -1;
constexpr int kBackZ = -2;
constexpr int kBackHeightPerLine = 13;
constexpr int kEmptyCaretHeight = 20;
constexpr uint32_t kClippedRedrawMs = 120;
constexpr std::string_view kSpeakerSeparator = ": ";

// The test may be a lambda or a member function such as GetCurSelect, thanks to std::invoke. The
// first match wins, and the list still owns the item that is returned.
RichEditRenderItem* FindItem(const RDWnd2DRichEditCL::ItemList& items, auto test)
{
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return std::invoke(test, *item); });
    return found != items.end() ? found->get() : nullptr;
}

std::string JoinTexts(const RDWnd2DRichEditCL::ItemList& items, auto test)
{
    std::string text;
    for (const auto& item : items) {
        if (std::invoke(test, *item))
            text += item->GetStr();
    }
    return text;
}

/// Speakers' names, which are selectable without being links, do not belong to what a double click copies.
bool IsCopiedAt(const RichEditRenderItem& item, int y)
{
    const bool isName = item.GetBSelect() && item.GetDataType() == kLinkNone;
    // The row is half open: an item at 20 with a height of 16 takes 20 to 35, and a line that
    // begins at 36 does not share it.
    return item.GetType() == kRichText && !isName && y >= item.GetPosY() && y < item.GetPosY() + item.GetHeight();
}

}  // namespace

RDWnd2DRichEditCL::RDWnd2DRichEditCL(std::string name, RDWndBaseCL* parent, int x, int y, int width, int height,
                                     uint32_t flags, ICanvas*)
    : RDWnd2DBaseCL(std::move(name), parent, flags), m_contentSize{width, height}
{
    if (const ICanvas* canvas = GetScreenCanvas()) {
        // The gap is added only to the height of the window's own font: 14 with the default gap of
        // 2 gives 16. The canvas's text height is taken as it is.
        m_lineHeight = GetFontM() ? GetFontM()->FontHeight + m_lineGap : canvas->GetTextHeight();
        m_fontName = m_returnFontName = canvas->GetCurFontName();
    }
    SetPosM(x, y);
    // The line height has to be set by now, since the height is rounded to whole lines.
    RoundHeight();
    Initial();
}

RDWnd2DRichEditCL::~RDWnd2DRichEditCL()
{
    // m_items is declared ahead of the other instance members and would be destroyed after them;
    // clearing here ends the items while the control is still whole.
    Clear();
}

std::string RDWnd2DRichEditCL::GetTextM() const
{
    return JoinTexts(m_items, [](const RichEditRenderItem&) { return true; });
}

std::string RDWnd2DRichEditCL::GetStringByID(int id) const
{
    return JoinTexts(m_items, [id](const RichEditRenderItem& item) { return item.GetID() == id; });
}

std::string RDWnd2DRichEditCL::GetSelectString() const
{
    return JoinTexts(m_items, &RichEditRenderItem::GetCurSelect);
}

std::string RDWnd2DRichEditCL::GetShowText() const
{
    std::string text;
    const RichEditRenderItem* previous = nullptr;
    for (const auto& item : m_items) {
        if (previous && item->GetLine() != previous->GetLine())
            text += '\n';
        text += item->GetStr();
        previous = item.get();
    }
    return text;
}

TextItem* RDWnd2DRichEditCL::FindText(int index) const
{
    // The index counts items of every type: behind a leading image, the first text has index 1.
    // The cast gives null for an item that is not a text.
    return index >= 0 && index < GetTextItemCount() ? dynamic_cast<TextItem*>(m_items[index].get()) : nullptr;
}

std::string RDWnd2DRichEditCL::GetTextItemByIdx(int index) const
{
    const TextItem* item = FindText(index);
    return item ? item->GetStr() : std::string();
}

RDColor RDWnd2DRichEditCL::GetTextItemColor(int index) const
{
    const TextItem* item = FindText(index);
    return item ? item->GetColor() : RDColor();
}

void RDWnd2DRichEditCL::SetTextItemColor(int index, RDColor color)
{
    if (TextItem* item = FindText(index))
        item->SetColor(color);
}

RichEditRenderItem* RDWnd2DRichEditCL::GetSelectItem() const
{
    return FindItem(m_items, &RichEditRenderItem::GetCurSelect);
}

RichEditRenderItem* RDWnd2DRichEditCL::GetSelectClickItem() const
{
    return FindItem(m_items, &RichEditRenderItem::GetCurClickSelect);
}

RichEditRenderItem* RDWnd2DRichEditCL::AutoGetSelectClickItem() const
{
    // This relies on the order of the link kinds: those from kLinkPosition to kLinkClose count as
    // links.
    return FindItem(m_items, [](const RichEditRenderItem& item) {
        return item.GetDataType() >= kLinkPosition && item.GetDataType() <= kLinkClose;
    });
}

int RDWnd2DRichEditCL::GetSelectID() const
{
    const RichEditRenderItem* item = GetSelectItem();
    return item ? item->GetID() : 0;
}

// Items that share the id are marked together, and all others lose the click mark, so kNoItem
// clears every one. The plain selection is only added to, never removed, which is why a press
// calls DeselectAll first.
void RDWnd2DRichEditCL::SetBtnClickSelect(int id)
{
    for (const auto& item : m_items) {
        item->SetCurClickSelect(item->GetID() == id);
        if (item->GetID() == id)
            item->SetCurSelect(true);
    }
}

void RDWnd2DRichEditCL::DeselectAll()
{
    for (const auto& item : m_items)
        item->SetCurSelect(false);
}

void RDWnd2DRichEditCL::PlayBubbleAnim(bool play, std::string_view voiceParam)
{
    for (const auto& item : m_items) {
        // Only the first bubble with this voice parameter is changed.
        if (auto* bubble = dynamic_cast<BubbleItem*>(item.get()); bubble && bubble->GetVoiceParam() == voiceParam) {
            bubble->PlayAnim(play);
            return;
        }
    }
}

bool RDWnd2DRichEditCL::DrawM(ICanvas* canvas)
{
    // The glow setting belongs to the canvas, so it is remembered and put back for what is drawn
    // afterwards.
    const bool glow = canvas->GetUseTextGrow();
    if (!m_textGlow)
        canvas->SetUseTextGrow(false);
    DrawBack(canvas);
    DrawContent(canvas);
    if (m_bActive && IsShowCursor())
        PlaceCaret();
    if (!m_textGlow)
        canvas->SetUseTextGrow(glow);
    return RDWnd2DBaseCL::DrawM(canvas);
}

void RDWnd2DRichEditCL::DrawBack(ICanvas* canvas)
{
    // kRichEditNoBack rules out both kinds of back, and a single image takes precedence over
    // m_multiBack. The two share kTagBack, so the old part is hidden before the other kind is
    // drawn.
    if (FlagsMask(kRichEditNoBack) || m_backImage == 0) {
        HidePart(kTagBack);
        if (m_multiBack && !FlagsMask(kRichEditNoBack))
            GUIAPI::DrawDlgBack(canvas, 0, 0, *m_multiBack, GetNode(), kTagBack);
        return;
    }
    // The piece of the image grows with the text: with m_curLine at 3 it is 13 * 4 = 52 high.
    const RDRect part = RDRect::FromSize(0, 0, m_contentSize.width, kBackHeightPerLine * (m_curLine + 1));
    if (Engine::Node* back = canvas->Draw(0, 0, part, m_backImage, kTagBack, GetNode()))
        back->SetZOrder(kBackZ);
}

void RDWnd2DRichEditCL::DrawContent(ICanvas* canvas)
{
    // Turns content positions into window positions: with a render position of 5 and m_top at 40
    // the shift is -35, and an item at 50 appears at 15. The big image scrolls along.
    const RDPoint shift{m_renderPos.x, m_renderPos.y - m_top};
    canvas->AddOffset(shift.x, shift.y);
    const RDPoint bigImageAt = shift + RDPoint{m_bigImageRect.left, m_bigImageRect.top};
    if (Engine::Node* image = canvas->Draw(bigImageAt.x, bigImageAt.y, m_bigImage, kTagBigImage, GetNode()))
        image->SetZOrder(kBigImageZ);

    // A button's callback runs in its Render, and may change the list or delete the window.
    const DispatchScope scope;
    // An index is used, with the size read anew on each pass, because a callback that adds or
    // drops items would invalidate an iterator. For the same reason `item` must not be used after
    // its Render.
    for (size_t i = 0; i < m_items.size(); ++i) {
        RichEditRenderItem& item = *m_items[i];
        // A long chat keeps hundreds of lines above the box, which the clip would hide anyway: they are not drawn.
        const bool shown = !IsCulledOutOfBox(item) || IsInBox(item, shift.y);
        // The node outlives the draw, so an item that is skipped has to be hidden, or it would
        // stay where it was last drawn.
        item.GetNode()->SetVisible(shown);
        if (shown)
            item.Render(canvas);
    }
    // The saved shift is taken back, not a newly computed one: a callback may have changed m_top,
    // and the canvas would then stay displaced.
    canvas->AddOffset(-shift.x, -shift.y);
}

/// Texts and pictures only draw; other items may act or place windows in their Render, so they always run it.
bool RDWnd2DRichEditCL::IsCulledOutOfBox(const RichEditRenderItem& item)
{
    switch (item.GetType()) {
    case kRichText:
    case kRichLinkText:
    case kRichAlternateLinkText:
    case kRichImage:
        return true;
    default:
        return false;
    }
}

bool RDWnd2DRichEditCL::IsInBox(const RichEditRenderItem& item, int shiftY) const
{
    const int top = shiftY + item.GetPosY();
    // Touching an edge is not enough: with a height of 16, a top of -16 is out and -15 is in; in a
    // window 100 high, a top of 100 is out.
    return top + item.GetHeight() > 0 && top < GetSizeM().height;
}

void RDWnd2DRichEditCL::RenderHintM(ICanvas* canvas)
{
    if (m_pParent)
        m_pParent->RenderHintM(canvas);
}

void RDWnd2DRichEditCL::UpdataBackBuff()
{
    // While there is a surface, it is redrawn at most every 120 ms: after a draw at tick 1000, a
    // call at 1100 returns and one at 1120 draws. Without a surface the call goes through at once.
    if (GetBkSurface() && RDGetTickCount() - m_dwLastDrawTick < kClippedRedrawMs)
        return;
    m_dwLastDrawTick = RDGetTickCount();
    RDWnd2DBaseCL::UpdataBackBuff();
}

int RDWnd2DRichEditCL::PostMessageM(const WndMsg& msg)
{
    const DispatchScope scope;
    bool consumed = false;
    switch (msg.id) {
    case WndMessage::KeyUp:
        RaiseEventM(WndEvent::KeyUp, EventDataD(this, msg.wparam));
        consumed = OnKeyUpM(msg.wparam, msg.point) != 0;
        break;
    case WndMessage::KeyDown:
        RaiseEventM(WndEvent::KeyDown, EventDataD(this, msg.wparam));
        // The result is dropped, so a key press is reported as passed on even when it was handled.
        OnKeyDownM(msg.wparam, msg.point);
        break;
    case WndMessage::Char:
        consumed = m_editable;
        if (m_editable)
            TakeCharacter(msg);
        break;
    default:
        consumed = RDWnd2DBaseCL::PostMessageM(msg) == kMsgConsumed;
    }
    // With m_ignoresPointer set, nothing is reported as consumed unless an item is selected, and
    // this holds for keys and characters too.
    return consumed && (!m_ignoresPointer || GetSelectItem()) ? kMsgConsumed : kMsgPassed;
}

/// A message brings a whole text or, in its parameter, one byte of GBK.
void RDWnd2DRichEditCL::TakeCharacter(const WndMsg& msg)
{
    const char byte = static_cast<char>(msg.wparam);
    // The order of the tests matters. A printable byte is a character of its own only while no
    // first half is waiting, because the second byte of a GBK character can lie in the same range.
    if (!msg.text.empty()) {
        OnCharM(std::string(msg.text), false);
    } else if (m_typedBytes.empty() && byte >= ' ' && byte <= '~') {
        OnCharM(std::string(1, byte), false);
    } else if (RDGetUIManager()->IsUseIME()) {
        return;
    } else if (!m_typedBytes.empty()) {
        // The exchange empties the buffer for the next character: 0xC4 is held back, and a
        // following 0xE3 completes a text of two bytes.
        OnCharM(std::exchange(m_typedBytes, {}) + byte, false);
    } else if (IsGbkLeadByte(byte)) {
        m_typedBytes = byte;
    }
}

int RDWnd2DRichEditCL::OnCharM(const std::string& text, bool)
{
    if (m_editable) {
        // Typed text takes the same way as any markup, so control codes in it are applied, and it
        // goes to the end of the content.
        AppendString(text);
        if (m_bActive)
            PlaceCaret();
    }
    return 1;
}

int RDWnd2DRichEditCL::LButtonDownM(int, RDPoint point, int)
{
    DeselectAll();
    const auto isHit = [&](const RichEditRenderItem& item) {
        // Items are placed in content coordinates, so the scroll position is added: a press at y
        // 10 with m_top at 40 looks at 50.
        return item.GetBSelect() && item.GetHitRect().Contains(point.x, point.y + m_top);
    };
    // A press beside every link forgets the link pressed before, which would otherwise answer for it.
    const RichEditRenderItem* hit = PtInWindowM(point.x, point.y) ? FindItem(m_items, isHit) : nullptr;
    SetBtnClickSelect(hit ? hit->GetID() : kNoItem);
    Invalidate();
    return 0;
}

int RDWnd2DRichEditCL::RButtonDownM(int wparam, RDPoint point, int touchIndex)
{
    // The qualified name bypasses virtual dispatch, so a derived class's own left press does not
    // run here.
    return RDWnd2DRichEditCL::LButtonDownM(wparam, point, touchIndex);
}

int RDWnd2DRichEditCL::LButtonDbClickM(int, RDPoint point, int)
{
    m_dbClickString.clear();
    // The old string is already cleared, so a double click on a selected item leaves it empty.
    if (!m_collectsOnDbClick || GetSelectItem())
        return 0;
    bool found = false;
    // Walking from the end and inserting in front restores the reading order. The first item that
    // does not qualify after a match ends the run: "Ann" as a name, ": ", "hello " and "there"
    // give "hello there". The separator is left out but does not end the run.
    for (auto place = m_items.rbegin(); place != m_items.rend(); ++place) {
        const RichEditRenderItem& item = **place;
        if (IsCopiedAt(item, point.y + m_top)) {
            found = true;
            if (item.GetStr() != kSpeakerSeparator)
                m_dbClickString.insert(0, item.GetStr());
        } else if (found) {
            break;
        }
    }
    return 0;
}

int RDWnd2DRichEditCL::MouseMoveM(int wparam, RDPoint, int)
{
    // Only content taller than the box scrolls. `wparam` is the distance to add to m_top, and the
    // event is raised even when SetTopPos leaves the position unchanged.
    if (GetBoxY() > m_contentSize.height) {
        SetTopPos(m_top + wparam);
        RaiseEventM(WndEvent::RichEditPosChange);
    }
    Invalidate();
    return 0;
}

int RDWnd2DRichEditCL::MouseOutM(int wparam, RDPoint point)
{
    // With m_ignoresPointer the selection is kept, as PostMessageM reads it to decide whether a
    // message counts as consumed.
    if (!m_ignoresPointer)
        DeselectAll();
    Invalidate();
    return RDWnd2DBaseCL::MouseOutM(wparam, point);
}

void RDWnd2DRichEditCL::PlaceCaret()
{
    const RichEditRenderItem* last = m_items.empty() ? nullptr : m_items.back().get();
    // The caret reaches from the top of the line to the bottom of the last item: for an item at
    // 50, 16 high, in a line that begins at 46, that is 20.
    const int height = last ? last->GetPosY() + last->GetHeight() - last->GetLineTop() : kEmptyCaretHeight;
    const RDPoint screen = GetPosInScreenM(m_write);
    RDGetUIManager()->GetImeCtrlM()->SetIMEPosM(screen.x, screen.y, height);
}

int RDWnd2DRichEditCL::OnActiveM(bool active)
{
    RDUIManagerCL* manager = RDGetUIManager();
    if (active && m_editable) {
        PlaceCaret();
        manager->SetActiveEditWnd(this);
    } else if (!active && manager->GetActiveEditWnd() == this) {
        // Only the control's own registration is withdrawn; another edit may have registered
        // itself before this one hears that it is inactive.
        manager->SetActiveEditWnd(nullptr);
    }
    return 0;
}

bool RDWnd2DRichEditCL::IsShowCursor()
{
    // This is the position last given to the IME control, possibly by another edit, so it has to
    // lie in this window to count.
    const RDPoint caret = RDGetUIManager()->GetImeCtrlM()->GetPosM();
    return m_bVisible && m_bEnable && m_bInputEnable && m_editable && GetWindowRectM().Contains(caret.x, caret.y);
}

int RDWnd2DRichEditCL::OnSizeChangeParentM(RDWndBaseCL* parent)
{
    if (m_followsParentSize && parent) {
        const RDSize size = parent->GetSizeM();
        // The control fills the parent from its own position to the right and bottom edges: at x
        // 20 in a parent 300 wide it becomes 280 wide. A position beyond the edge gives 0 instead
        // of a negative size.
        SetSizeM(std::max(size.width - m_nPosX, 0), std::max(size.height - m_nPosY, 0));
    }
    return 1;
}

UIWndPropertyPtr RDWnd2DRichEditCL::GetUIWndProperty()
{
    auto record = std::make_shared<RichEdit_UIWndProperty>();
    DescribeWindow(*record);
    record->m_dwTextColor = GetWndTextColor();
    record->Title = GetTextM();
    // The record holds one line less than the control: 99 for the default of 100.
    record->m_nMaxLine = m_maxLines - 1;
    record->m_aExtParam[RichEdit_UIWndProperty::kReadOnly] = !m_editable;
    return record;
}

void RDWnd2DRichEditCL::UpdataByProperty(const UIWndProperty& record)
{
    RDWnd2DBaseCL::UpdataByProperty(record);
    // The record stores the opposite of m_editable, so the flag is inverted here as it is in
    // GetUIWndProperty.
    m_editable = record.m_aExtParam[RichEdit_UIWndProperty::kReadOnly] == 0;
}
