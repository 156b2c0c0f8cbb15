/*
 * Shows messages to the player and adjusts windows and their controls. ShowMessage finds a prompt
 * in the table, and ShowTypeMessage turns its text into UTF-8 and picks the chat, the system
 * window or a box. The window helpers work on what they are handed and keep no state between
 * calls.
 */
#include "Classes/App/Tools.h"

#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Hud/SysMsgWindow.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/PromptConfig.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

void Tools::ShowDefaultMessageBox(const std::string& text)
{
    // It only tells: a Cancel beside OK would offer a choice that there is not.
    MessageBoxCL::Show(text, MessageBoxCL::kPlain, MessageBoxCL::kOkOnly);
}

void Tools::ShowErroeMessageBox(const std::string& text)
{
    if (!text.empty())
        MessageBoxCL::Show(text);
}

namespace {

// Takes text that is already UTF-8, so ShowTypeMessage can use it without a second conversion.
// False means that the window is not there and the line is lost.
bool AddSysMsgUtf8(const std::string& text)
{
    const GameMainInterface* hud = GetWnd<GameMainInterface>();
    SysMsgWindow* lines = hud ? hud->GetSysMsgWindow() : nullptr;
    if (lines)
        lines->AddContent(text);
    return lines != nullptr;
}

}  // namespace

bool Tools::AddSysMsg(const std::string& text)
{
    return AddSysMsgUtf8(StringHelper::convertGBKToUTF8(text, true));
}

void Tools::ShowTypeMessage(int type, const std::string& text, bool, bool isGbk)
{
    // Converted once, ahead of the switch, because every branch passes on UTF-8.
    const std::string utf8 = isGbk ? StringHelper::convertGBKToUTF8(text, true) : text;
    switch (type) {
    case kMessageSystemChat:
        AddTempSystemInfo(utf8);
        break;
    case kMessageSystemWindow:
        AddSysMsgUtf8(utf8);
        break;
    case kMessageBox:
        MessageBoxCL::Show(utf8);
        break;
    case kMessageChat:
        AddTempSystemInfo(utf8, ChatWindow::CHANNEL_TEXTCOLOR[kChannelNone],
                          ChatWindow::CHANNEL_FILLBACKCOLORTABLE[kChannelNone]);
        break;
    }
}

void Tools::ShowMessage(int code, const char* text)
{
    // An unknown code shows nothing. Only null falls back to the table's words; an empty text
    // replaces them. Either is then converted from GBK, the default of ShowTypeMessage.
    if (const DATA::Prompt* prompt = DBManager::GetInstance()->GetPromptData(code))
        ShowTypeMessage(prompt->type, text ? text : std::string(TextOf(prompt->content)));
}

void Tools::ModifyWndProperty(RDWnd2DBaseCL* window, int flags, RDPoint position, RDSize size)
{
    if (!window)
        return;
    if (flags & kWndDraggable)
        window->SetMoveWithLBM();
    if (flags & kWndEscCloses)
        window->SetIsESCClose(true);
    if (flags & kWndMove)
        window->SetPosM(position.x, position.y);
    // A window without this frame is fine.
    if (RDWndBaseCL* frame = window->FindChildM("GUI_2"))
        frame->SetCanRevMsg(false);
    if (flags & kWndModal)
        RDGetUIManager()->PushPopUpDialogM(window);
    if (flags & kWndResize)
        window->SetSizeM(size.width, size.height);
    // Comes last, so that the update finds the new position and size in place.
    window->UpDatedataM();
}

void Tools::EnableAnimate(RDWnd2DBaseCL* window, std::string_view child, bool show)
{
    auto* image = FindControl<RDWnd2DImageCL>(window, child);
    if (!image)
        return;
    // A visible child is rewound when it is hidden too, so it does not stay at its last frame. One
    // that is hidden and stays so is left alone.
    if (show || image->GetVisibleM())
        image->RestartAnimation();
    image->SetVisibleM(show);
}

bool Tools::CheckAnimateEnd(RDWnd2DBaseCL* window, std::string_view child, bool hide)
{
    const auto* image = FindControl<RDWnd2DImageCL>(window, child);
    // A hidden child does not count as ended, so with `hide` set each showing reports its end
    // once.
    if (!image || !image->GetVisibleM() || !image->IsAtLastFrame())
        return false;
    if (hide)
        EnableAnimate(window, child, false);
    return true;
}

void Tools::SetRichEditScrollBarPos(RDWnd2DRichEditCL* edit, RDWnd2DScrollBarVCL* bar, bool toEnd)
{
    // Noted before the lookups fill in the missing pointer, since afterwards both are set and the
    // direction is lost. When both are given, the edit leads.
    const bool fromEdit = edit != nullptr;
    if (edit && !bar)
        bar = WndHandle<RDWnd2DScrollBarVCL>::FromId(edit->GetWndParam()).Get();
    if (bar && !edit)
        edit = WndHandle<RDWnd2DRichEditCL>::FromId(bar->GetWndParam()).Get();
    if (!edit || !bar)
        return;

    int first = 0, last = 0;
    bar->GetRengeM(&first, &last);
    // Kept in 64 bits so that the products below do not overflow an int.
    const int64_t steps = int64_t{last} - first;
    // The height that does not fit into the view, and so the furthest top position; 0 when all
    // fits.
    const int hidden = std::max(edit->GetAllItemHeight() - edit->GetHeight(), 0);
    if (!fromEdit) {
        // Bar to edit: with a range of 0 to 100, 300 hidden and the bar at 50, the top becomes 50
        // * 300 / 100 = 150. An empty range gives 0 instead of a division by zero. `toEnd` plays
        // no part in this direction.
        edit->SetTopPos(steps > 0 ? static_cast<int>((bar->GetCurPos() - first) * int64_t{hidden} / steps) : 0);
    } else if (toEnd) {
        edit->SetTopPos(hidden);
        bar->SetCurPosNoEvent(last);
    } else {
        // The reverse: a top of 150 out of 300 hidden puts the bar at 150 * 100 / 300 = 50. With
        // nothing hidden it rests at the start of its range.
        bar->SetCurPosNoEvent(first + (hidden > 0 ? static_cast<int>(edit->GetTopPos() * steps / hidden) : 0));
    }
}

std::string Tools::GetRichEditSelectItemText(const RDWnd2DRichEditCL* edit)
{
    return edit ? edit->GetSelectString() : std::string();
}

int Tools::GetRichEditSelectItemType(const RDWnd2DRichEditCL* edit)
{
    const RichEditRenderItem* item = edit ? edit->GetSelectItem() : nullptr;
    // 0 stands both for no edit and for nothing selected.
    return item ? item->GetDataType() : 0;
}
