// The edit field's content and input.
#include "QVGUI/Controls/RDWnd2DEditCL.h"

#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Core/GameGUIDataBridge.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/Core/UIWndProperty.h"

#include <algorithm>
#include <cstdlib>

namespace {

enum KeyboardKind { kKeyboardPassword = 0, kKeyboardDigits = 2, kKeyboardText = 4 };

// Keys that the field leaves to the game.
constexpr int kKeyShift = 16;
constexpr int kKeyInsert = 45;

constexpr int kOlder = 1;
constexpr int kNewer = -1;

bool IsDigits(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

uint32_t PackBytes(std::string_view character)
{
    uint32_t packed = 0;
    for (size_t i = 0; i < std::min(character.size(), sizeof packed); ++i)
        packed |= uint32_t{static_cast<uint8_t>(character[i])} << 8 * i;
    return packed;
}

}  // namespace

RDWnd2DEditCL::RDWnd2DEditCL(std::string name, RDWndBaseCL* parent, int x, int y, int width, int height, uint32_t flags)
    : RDWnd2DBaseCL(std::move(name), parent, flags | kCenterVertically)
{
    SetPosM(x, y);
    SetSizeM(width, height);
}

void RDWnd2DEditCL::SetTextM(const std::string& text)
{
    SetGbkText(StringHelper::convertUTF8ToGBK(text));
}

void RDWnd2DEditCL::SetGbkText(const std::string& text)
{
    if (m_nRememberStrNum > 0 && GetLength() > 0) {
        m_vRememberStr.push_back(m_Text.Text());
        if (std::ssize(m_vRememberStr) > m_nRememberStrNum)
            m_vRememberStr.erase(m_vRememberStr.begin());
        m_nRememberIdx = 0;
    }
    ReplaceText(text);
}

void RDWnd2DEditCL::ReplaceText(const std::string& text)
{
    SetPosToBegin();
    if (text == m_Text.Text())
        return;
    m_Text.Clear();
    InsertAtCaret(text);
}

void RDWnd2DEditCL::SetInt(int value)
{
    SetGbkText(std::to_string(value));
}

int RDWnd2DEditCL::GetInt() const
{
    return StringHelper::stringToInt(m_Text.Text());
}

void RDWnd2DEditCL::SetFloat(float value)
{
    SetGbkText(Format("%.1f", value));
}

float RDWnd2DEditCL::GetFloat() const
{
    if (GetLength() == 0)
        return 0;
    char* end = nullptr;
    const float value = std::strtof(m_Text.GetStr(), &end);
    return end != m_Text.GetStr() ? value : 1;
}

void RDWnd2DEditCL::SetTextColor(RDColor color)
{
    m_TextColor = color;
    Invalidate();
}

void RDWnd2DEditCL::SetPosToBegin()
{
    MoveCaret(0);
    m_nTextStartPos = 0;
    Invalidate();
}

std::string_view RDWnd2DEditCL::Slice(int from, int to) const
{
    const std::string_view head = GbkFirstChars(m_Text.Text(), std::max(to, 0));
    return head.substr(GbkFirstChars(head, std::max(from, 0)).size());
}

/// Whether the text may take the place of the selection.
bool RDWnd2DEditCL::Accepts(const std::string& text) const
{
    if (m_bNumber && !IsDigits(text))
        return false;
    const auto [from, to] = std::minmax(m_nCurSorPos, m_nSelectPos);
    const std::string result = std::string(Slice(0, from)).append(text).append(Slice(to, GetLength()));
    if (m_nMaxCharNum > 0 && std::ssize(result) > m_nMaxCharNum)
        return false;
    return !m_bIsMultipleLine || std::ssize(MakeGridString(result)) * GetFontHeight() <= m_nHeight;
}

int RDWnd2DEditCL::OnCharM(const std::string& text, bool)
{
    if (IsEditable())
        InsertAtCaret(text);
    return 0;
}

void RDWnd2DEditCL::InsertAtCaret(const std::string& text)
{
    if (!Accepts(text))
        return;
    CutM(m_nCurSorPos, m_nSelectPos, false);
    MoveCaret(std::clamp(m_nCurSorPos, 0, GetLength()));
    if (text.empty())
        return;
    const int lengthBefore = GetLength();
    m_Text.Insert(text.c_str(), m_nCurSorPos);
    MoveCaret(m_nCurSorPos + GetLength() - lengthBefore);
    Invalidate();
    SendStrChange();
}

void RDWnd2DEditCL::Erase(int from, int count)
{
    if (from < GetLength())
        m_Text.erase(from, std::min(count, GetLength() - from));
    MoveCaret(from);
    Invalidate();
}

void RDWnd2DEditCL::DeleteCharM()
{
    if (!IsEditable())
        return;
    if (m_nCurSorPos < 0)
        m_nCurSorPos = 0;
    else if (m_nCurSorPos == m_nSelectPos)
        Erase(m_nCurSorPos, 1);
    else
        CutM(m_nCurSorPos, m_nSelectPos, false);
    MoveCaret(m_nCurSorPos);
    Invalidate();
    SendStrChange();
}

std::string RDWnd2DEditCL::CopyM(int from, int to) const
{
    const auto [first, last] = std::minmax(from, to);
    return first < 0 ? std::string() : std::string(Slice(first, last));
}

std::string RDWnd2DEditCL::CutM(int from, int to, bool notify)
{
    std::string text = CopyM(from, to);
    if (text.empty())
        return text;
    Erase(std::min(from, to), static_cast<int>(GbkCharCount(text)));
    if (notify)
        SendStrChange();
    return text;
}

int RDWnd2DEditCL::PasteM(int position, std::string text)
{
    if (!m_bIsMultipleLine)
        std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    if (!Accepts(text))
        return 0;
    if (!CutM(m_nCurSorPos, m_nSelectPos, false).empty())
        position = m_nCurSorPos;
    m_Text.Insert(text.c_str(), position);
    Invalidate();
    SendStrChange();
    return static_cast<int>(GbkCharCount(text));
}

int RDWnd2DEditCL::PostMessageM(const WndMsg& msg)
{
    switch (msg.id) {
    case WndMessage::Char:
        if (m_bUseOnChar)
            RaiseEventM(WndEvent::Char, EventDataD(this, PackBytes(msg.text)));
        else
            TakeCharacters(msg.text);
        return kMsgConsumed;
    case WndMessage::KeyDown:
        RaiseEventM(WndEvent::KeyDown, EventDataD(this, msg.wparam));
        return OnKeyDownM(msg.wparam, msg.point);
    case WndMessage::KeyUp:
        RaiseEventM(WndEvent::KeyUp, EventDataD(this, msg.wparam));
        return OnKeyUpM(msg.wparam, msg.point);
    default:
        return RDWnd2DBaseCL::PostMessageM(msg);
    }
}

void RDWnd2DEditCL::TakeCharacters(std::string_view utf8)
{
    std::vector<std::string> characters;
    StringHelper::Utf8ToCharset(utf8, characters);
    bool refused = false;
    for (const std::string& character : characters) {
        const bool printable = character.size() == 1 && character[0] >= ' ' && character[0] <= '~';
        const bool wide = character.size() > 1 && StringHelper::isUTF8(character);
        if (character.size() == 1 && !printable)
            continue;  // a control key, no typing
        const std::string gbk =
            printable || (wide && !m_bIsPassWord) ? StringHelper::convertUTF8ToGBK(character, true) : "";
        if (gbk.empty()) {
            refused = m_bRefusedLast = true;
            continue;
        }
        // What stood between two blanks is left out: one blank is enough.
        const bool doubled =
            m_bRefusedLast && gbk == " " && m_nCurSorPos > 0 && Slice(m_nCurSorPos - 1, m_nCurSorPos) == " ";
        m_bRefusedLast = false;
        if (!doubled)
            OnCharM(gbk, true);
    }
    if (refused)
        GameGUIDataBridge::GetInstance()->OnCharactersRefused(*this);
}

int RDWnd2DEditCL::OnKeyDownM(int key, Engine::Vec2)
{
    if (m_bUseOnChar)
        return kMsgConsumed;
    Invalidate();
    switch (key) {
    case kKeyUp:
        BrowseRemembered(kOlder);
        RaiseEventM(WndEvent::EditKeyUp);
        return kMsgConsumed;
    case kKeyDown:
        BrowseRemembered(kNewer);
        RaiseEventM(WndEvent::EditKeyDown);
        return kMsgConsumed;
    case kKeyEnter:
    case kKeyKeypadEnter:
        if (m_bIsMultipleLine) {
            OnCharM("\n", true);
            return kMsgConsumed;
        }
        RaiseEventM(WndEvent::EditKeyEnter);
        return kMsgPassed;
    case kKeyDelete:
        return DeleteBackwards();
    case kKeyShift:
    case kKeyInsert:
        return kMsgPassed;
    default:
        return kMsgConsumed;
    }
}

int RDWnd2DEditCL::DeleteBackwards()
{
    if (!IsEditable())
        return kMsgConsumed;
    const bool hasSelection = m_nCurSorPos != m_nSelectPos;
    if (m_nCurSorPos > GetLength() || (m_nCurSorPos <= 0 && !hasSelection))
        return kMsgPassed;
    if (!hasSelection)
        MoveCaret(m_nCurSorPos - 1);
    DeleteCharM();
    return kMsgPassed;
}

/// Shows the entry at the browse position, and only then steps on.
void RDWnd2DEditCL::BrowseRemembered(int direction)
{
    if (m_bIsMultipleLine || m_nRememberStrNum < 1 || m_vRememberStr.empty())
        return;
    const int last = static_cast<int>(m_vRememberStr.size()) - 1;
    const int index = std::clamp(m_nRememberIdx, 0, last);
    m_nRememberIdx = std::clamp(index + direction, 0, last);
    // A copy, since a handler of the change may set a text of its own.
    ReplaceText(std::string(m_vRememberStr[last - index]));
    SendStrChange();
}

int RDWnd2DEditCL::LButtonDownM(int, RDPoint, int)
{
    MoveCaret(GetLength());
    MakeTextStartPosM();
    m_bMouseSelecting = true;
    Invalidate();
    if (m_bCanEdit)
        OpenKeyboard();
    else
        RaiseEventM(WndEvent::EditLBtnDown);
    return 0;
}

void RDWnd2DEditCL::OpenKeyboard()
{
    GameGUIDataBridge* bridge = GameGUIDataBridge::GetInstance();
    bridge->setKeyboardText(StringHelper::convertGBKToUTF8(m_Text.Text(), true));
    bridge->setKeyboardMaxLength(m_nMaxCharNum);
    bridge->setKeyboardInputFlag(m_bNumber ? kKeyboardDigits : m_bIsPassWord ? kKeyboardPassword : kKeyboardText);
    bridge->attachWithIM();
}

int RDWnd2DEditCL::LButtonUpM(int, RDPoint, int)
{
    m_bMouseSelecting = false;
    return 0;
}

int RDWnd2DEditCL::ItemCtrlLButtonUpM(int wparam, RDPoint point, int touchIndex)
{
    return LButtonUpM(wparam, point, touchIndex);
}

/// Dragging past either side scrolls the text.
int RDWnd2DEditCL::MouseMoveM(int, RDPoint point, int)
{
    if (!m_bMouseSelecting || GetLength() == 0)
        return 0;
    MoveCaret(GetLength());
    if (point.x < 0)
        m_nTextStartPos = std::max(m_nTextStartPos - 1, 0);
    else if (point.x > m_nWidth && WidthOf(Slice(m_nTextStartPos, GetLength())) > m_nWidth)
        ++m_nTextStartPos;
    Invalidate();
    return 0;
}

int RDWnd2DEditCL::MouseInM(int, RDPoint)
{
    RaiseEventM(WndEvent::EditMouseIn);
    return 0;
}

int RDWnd2DEditCL::MouseOutM(int wparam, RDPoint point)
{
    RaiseEventM(WndEvent::EditMouseOut);
    return RDWnd2DBaseCL::MouseOutM(wparam, point);
}

int RDWnd2DEditCL::OnActiveM(bool active)
{
    RDUIManagerCL* manager = RDGetUIManager();
    if (!active || !m_bInputEnable) {
        if (manager->GetActiveEditWnd() == this)
            manager->SetActiveEditWnd(nullptr);
        return 0;
    }
    if (m_bCanEdit) {
        MoveCaret(m_nCurSorPos);
        PlaceCaret();
        // A field that shows its caret takes the key focus, also when a dialog gave it the caret before any tap.
        OpenKeyboard();
    }
    manager->SetActiveEditWnd(this);
    return 0;
}

void RDWnd2DEditCL::ResumeTypingM()
{
    if (IsEditable())
        OpenKeyboard();
}

UIWndPropertyPtr RDWnd2DEditCL::GetUIWndProperty()
{
    auto record = std::make_shared<Edit_UIWndProperty>();
    DescribeWindow(*record);
    record->Title = m_Text.Text();
    record->RGBA = m_TextColor;
    record->m_nMaxCharNum = m_nMaxCharNum;
    record->m_aExtParam[Edit_UIWndProperty::kReadOnly] = !m_bCanEdit;
    record->m_aExtParam[Edit_UIWndProperty::kMultipleLine] = m_bIsMultipleLine;
    record->m_aExtParam[Edit_UIWndProperty::kDigitsOnly] = m_bNumber;
    record->m_aExtParam[Edit_UIWndProperty::kPassword] = m_bIsPassWord;
    return record;
}

void RDWnd2DEditCL::UpdataByProperty(const UIWndProperty& record)
{
    RDWnd2DBaseCL::UpdataByProperty(record);
    SetCanEdit(!record.m_aExtParam[Edit_UIWndProperty::kReadOnly]);
    SetIsMultipleLine(record.m_aExtParam[Edit_UIWndProperty::kMultipleLine]);
    SetBNumber(record.m_aExtParam[Edit_UIWndProperty::kDigitsOnly]);
}
