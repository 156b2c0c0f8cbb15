// Building the chat window, and showing and scrolling its lines.
#include "Classes/Windows/Social/ChatWindow.h"

#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/Windows/Social/ChannelBar.h"
#include "Classes/Windows/Social/ChatBubbleRow.h"
#include "Classes/Windows/Social/ChatFaceData.h"
#include "Classes/Windows/Social/ChatLineWriter.h"
#include "Classes/Windows/Social/ChatWindowMenu.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

// A Lua function that may adjust the window; the constructor calls it just before the options are
// read.
constexpr char kSetUpHook[] = "SetChatWindowChannelParam";
constexpr int kBubbleModeValue = 0;  // a user value of the content
constexpr int kSpareInputLines = 20;
constexpr int kScrollStep = 5;
constexpr int kAutoChatTimer = 1;
constexpr int kAutoChatMs = 1000;
constexpr int kRedrawTimer = 2;
constexpr int kRedrawMs = 100;

// The classic layout; insets count from the screen's right and bottom edges.
constexpr int kClassicX = 163;
// On a 1024 x 768 screen the window's top is 768 - 139 = 629, the filter buttons stand at 1024 -
// 402 = 622 plus the script's offset, and the content is 1024 - 452 = 572 wide.
constexpr int kClassicBottomInset = 139;
constexpr int kFilterRightInset = 402;
constexpr int kContentWidthInset = 452;
constexpr int kContentHeight = 108;

struct TextColors {
    int channel;
    RDColor onDark;
    RDColor onWhite;
};
// Only channels whose colour depends on the background table, plus the map channel, are listed;
// InitChannelTextColor sets the none and speaker channels apart.
constexpr TextColors kTextColors[] = {
    {kChannelNear, 0xFFFFFFFF, 0xFF000000},
    {kChannelTeam, 0xFFA55DFE, 0xFF6400FF},
    {kChannelFamily, 0xFFBD6213, 0xFF823C00},
    {kChannelMap, 0xFFF04140, 0xFFF04140},
};

// The height of the text that does not fit, which is the distance the content can scroll. A text
// 300 high in a box of 108 gives 192, and a text shorter than the box gives 0 instead of a
// negative range.
int HiddenHeight(const RDWnd2DRichEditCL& content)
{
    return std::max(content.GetBoxY() - content.GetHeight(), 0);
}

}  // namespace

// The order matters: the layout must exist before its children can be found, bound and sized, and
// the options come last because the set-up hook may still change them. No chat lines are written
// here; they wait for OnVisibleM.
ChatWindow::ChatWindow(const std::string& name, RDWndBaseCL* parent) : ChatLinesWnd(name, parent)
{
    const bool classic = LuaApi::Lua_OpenWindow(GetGUIID(), "ChatWindow.lua");
    if (classic) {
        PlaceClassicLayout();
        BindFilterButtons();
        InitChannelTextColor();
    } else {
        BuildFromScript(*this, "ChatWindowEX");
        // The scripted layout takes its background from Lua. The classic one keeps the static's
        // present value, which InitChannelTextColor has already used above.
        m_BackWhiteColor = LuaAux::GetLuaGlobal("ChatWindowWhiteBack", false);
    }
    SetIsESCClose(true);
    OnTap("BlockBtn", [] { GameWndLibAPI::OnChatBlockBtn(); });
    SetUpContent(classic);
    SetLocked(false);
    OnTap("ChatLock", &ChatWindow::ChatLockBtn_ChangeState);
    SetUpScrollBar();
    SetUpInput();

    AddTimer(kAutoChatTimer, kAutoChatMs, [this](int) { AutoChatProc(); });
    // Redraws the content ten times a second, whether or not a line has arrived.
    AddTimer(kRedrawTimer, kRedrawMs, [this](int) {
        if (RDWnd2DRichEditCL* content = GetContent())
            content->Invalidate();
    });
    // Channels with a button start open; AddChatContent would otherwise drop their lines for as
    // long as the store reports them closed.
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (ChannelInfo(channel).buttonImage != 0)
            CChatDataMgr::GetInstance()->SetChannelOpen(channel, true);
    }
    m_menu.Create("ChatWindowMenu");

    if (LuaAux::FunctionExist(kSetUpHook))
        CallLua(kSetUpHook);
    ReadOptions();
}

// The exchange sets m_filled on the first showing, so hiding and showing the window again does not
// repeat the old lines. Hiding it before that leaves the flag alone, since the left side is tested
// first.
int ChatWindow::OnVisibleM(bool visible)
{
    // The lines that came before the window was first shown, as the summary has them.
    if (visible && !std::exchange(m_filled, true))
        CChatDataMgr::GetInstance()->FillChatWindow(*this);
    return ChatLinesWnd::OnVisibleM(visible);
}

void ChatWindow::CloseByEscapeM()
{
    if (ChannelBar* bar = GetChannelBar())
        bar->CloseM();
    else
        SetVisibleM(false);
}

ChatWindow* ChatWindow::Find()
{
    return dynamic_cast<ChatWindow*>(FindInMainInterface("ChatWindow"));
}

// Moves the filter buttons into one column and keeps the height each already has. A channel
// without a filter button, or a button that the script did not create, is passed over.
void ChatWindow::PlaceClassicLayout()
{
    const ICanvas& canvas = *GetScreenCanvas();
    const int x = LuaAux::GetLuaGlobal("ChatChannelXOffset", 0) + canvas.GetDeviceWidth() - kFilterRightInset;
    const auto moveButton = [&](std::string_view name) {
        if (RDWnd2DBaseCL* button = name.empty() ? nullptr : Child(name))
            button->SetPosM(x, button->GetPosM().y);
    };
    moveButton("AllChannel");
    for (const ChatChannelInfo& channel : kChatChannels)
        moveButton(channel.filterButton);
    SetPosM(kClassicX, canvas.GetDeviceHeight() - kClassicBottomInset);
}

void ChatWindow::SetUpContent(bool classic)
{
    RDWnd2DRichEditCL* content = GetContent();
    if (!content)
        return;
    // A script value of 0 or less becomes 1. The upper bound leaves room for the spare lines, so
    // the sum passed to SetInputTotalLineNum cannot overflow an int.
    const int maxLines = std::clamp(LuaAux::GetLuaGlobal("ChatWindowMaxLine", 50), 1, INT32_MAX - kSpareInputLines);
    content->SetUseDBClickString(true);
    content->AddFlagsM(kWndClipChildren);
    content->SetEditEnable(false);
    content->SetMaxLineNum(maxLines);
    content->SetInputTotalLineNum(maxLines + kSpareInputLines);
    content->SetCurFont(kContentFont);
    if (classic)
        content->SetSizeM(GetScreenCanvas()->GetDeviceWidth() - kContentWidthInset, kContentHeight);
    // The store keeps to the same limit as the control.
    CChatDataMgr::GetInstance()->SetRecordLimit(maxLines);

    OnTap(kContentName, &ChatWindow::RichEdit_OnLButtonUp);
    Bind(kContentName, WndEvent::RButtonUp, &ChatWindow::RichEdit_OnRButtonUp);
    Bind(kContentName, WndEvent::RichEditPosChange, &ChatWindow::RichEdit_OnPosChange);
    Bind(kContentName, WndEvent::MouseMove, &ChatWindow::RichEdit_OnMouseMove);
    Bind(kContentName, WndEvent::LButtonDbClick, &ChatWindow::RichEdit_OnLButtonDbClick);
}

void ChatWindow::SetUpScrollBar()
{
    // The bar counts from 0 to 100 whatever the text's height; the two handlers below convert
    // between that and the content's position.
    if (auto* bar = Child<RDWnd2DScrollBarVCL>(kScrollName)) {
        bar->SetRangeM(0, kScrollRange);
        bar->SetStep(kScrollStep);
    }
    Bind(kScrollName, WndEvent::ScrollChange, &ChatWindow::RichEdit_OnScrollChange);
    SetChatRichEditScrollBarToBottom();
}

// Runs after the set-up hook, so globals and content user values set there take effect. Both
// pauses have a lower bound, which also replaces a missing, zero or negative script value.
void ChatWindow::ReadOptions()
{
    constexpr int kLeastCommonBreak = 1;
    constexpr int kLeastWorldBreak = 10;
    COMMN_CHAT_BREAKTIME = std::max(LuaAux::GetLuaGlobal("CommonChatBreakTime", 0), kLeastCommonBreak);
    WORLD_CHAT_BREAKTIME = std::max(LuaAux::GetLuaGlobal("WorldChatBreakTime", 0), kLeastWorldBreak);
    m_fillsBack = LuaAux::GetLuaGlobal("ChatContentFillBack", true);
    m_forcesWhite = LuaAux::GetLuaGlobal("ChatContentColorForceWhite", false);
    ReadChannelNames();

    ChatFaceData::GetInstance()->LoadFromData();
    if (RDWnd2DRichEditCL* content = GetContent()) {
        ChatFaceData::GetInstance()->ApplyTo(*content);
        // The script marks bubble mode on the content itself. Only plain lines get the left
        // border.
        m_bubbleMode = content->GetUserData(kBubbleModeValue) != 0;
        if (!m_bubbleMode)
            content->SetTextLeftBorder(kContentLeftBorder);
    }
}

// Picks by m_BackWhiteColor at the time of the call, so a later change of that flag needs another
// call to reach the text colours. Being static, the tables are shared with whatever else reads or
// writes them.
void ChatWindow::InitChannelTextColor()
{
    for (const auto& [channel, onDark, onWhite] : kTextColors)
        CHANNEL_TEXTCOLOR[channel] = m_BackWhiteColor ? onWhite : onDark;
    CHANNEL_TEXTCOLOR[kChannelNone] = CHANNEL_TEXTCOLOR[kChannelSpeaker] = RDColor::COLORTABLE[RDColor::kWhite];

    for (const int channel : {kChannelNone, kChannelNear, kChannelTeam, kChannelFamily})
        CHANNEL_FILLBACKCOLORTABLE[channel] = {};
    CHANNEL_FILLBACKCOLORTABLE[kChannelMap] = RDColor::COLORTABLE[RDColor::kPureYellow];
    CHANNEL_FILLBACKCOLORTABLE[kChannelSpeaker] = RDColor::COLORTABLE[RDColor::kPureMagenta];

    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (ChannelInfo(channel).buttonImage != 0)
            CHANNEL_TEXTGROWCOLOR[channel] = {};
    }
}

// Palette holds references, not copies, so the tables must outlive it. These are static, and a
// change that a script makes to them shows from the next line on.
ChatLinesWnd::Palette ChatWindow::GetPalette() const
{
    return {CHANNEL_TEXTCOLOR, CHANNEL_FILLBACKCOLORTABLE, CHANNEL_TEXTGROWCOLOR, m_BackWhiteColor};
}

/// A row names its channel in its own header.
bool ChatWindow::WantsPrefix(const CChatRecord& record) const
{
    // In bubble mode the prefix stays for system lines and for lines without a sender, since the
    // latter do not become rows in WritePlayerLine.
    return !m_bubbleMode || record.kind == kLineSystem || record.channel == kChannelSystem || !*record.sender;
}

// Chooses between a bubble row, which needs both the mode and a sender, and a plain line. The row
// path returns early, so the plain text and the voice playback below are not run for it.
void ChatWindow::WritePlayerLine(ChatLineWriter& line, const CChatRecord& record, bool isNew)
{
    if (m_bubbleMode && *record.sender) {
        AddChatLine(record, line.GetTextColor());
        return;
    }
    // On a filled background the name takes the line's own colour; otherwise it is orange.
    WriteSender(line, record, m_fillsBack ? line.GetTextColor() : RDColor::COLORTABLE[RDColor::kOrange], " ");
    line.Words(record.text, m_bubbleMode ? ChatLineWriter::kColoredCodes : ChatLineWriter::kPlainCodes);
    line.EndLine();
    // A bubble row plays its own voice.
    if (isNew)
        AutoPlayVoiceChat(record);
}

// Needs the content to exist; AddChatContent has checked that before the call arrives here.
void ChatWindow::AddChatLine(const CChatRecord& record, RDColor textColor)
{
    RDWnd2DRichEditCL& content = *GetContent();
    ChatBubbleRow::Add(content, m_rowNumber, record, GetChannelTag(record.channel), textColor);
    // Row numbers run from 0 to the maximum and then start over: with 50 lines that is 0 to 50, so
    // a number returns only after 51 rows.
    if (++m_rowNumber > content.GetMaxLineNum())
        m_rowNumber = 0;
}

// The button serves only as a condition: without one, nothing is cleared or shown. The name is
// converted to GBK first because the stored senders are compared in that encoding, with any level
// cut off by SenderName.
void ChatWindow::ShowPrivatePage(const RDWnd2DButtonCL* button, const std::string& name)
{
    if (!button || !GetContent())
        return;
    ClearChatWindowData();
    m_privatePartner = StringHelper::convertUTF8ToGBK(name, true);
    for (CChatRecord& record : CChatDataMgr::GetInstance()->GetChatLogRecords(kChannelPrivate)) {
        if (SenderName(record.sender) == m_privatePartner)
            AddContentToChatWindow(record, false);
    }
}

void ChatWindow::SetAutoVoiceChat(bool play, int channel)
{
    if (IsChatChannel(channel))
        m_autoVoice[channel] = play;
}

// Moves the bar without an event, so that RichEdit_OnScrollChange does not answer by setting the
// content's position as well; the base class does that.
void ChatWindow::SetChatRichEditScrollBarToBottom()
{
    if (auto* bar = Child<RDWnd2DScrollBarVCL>(kScrollName))
        bar->SetCurPosNoEvent(kScrollRange);
    ChatLinesWnd::SetChatRichEditScrollBarToBottom();
}

// Turns the bar's position into a content offset: at 50 with 192 hidden, the top becomes 50 * 192
// / 100 = 96. When all the text fits, the result is 0.
void ChatWindow::RichEdit_OnScrollChange()
{
    const auto* bar = Child<RDWnd2DScrollBarVCL>(kScrollName);
    if (RDWnd2DRichEditCL* content = GetContent(); content && bar)
        content->SetTopPos(bar->GetCurPos() * HiddenHeight(*content) / kScrollRange);
}

// The reverse of RichEdit_OnScrollChange: a top of 97 with 192 hidden gives 50. Sent back, that 50
// would move the content to 96, so the bar is set without an event. The test for hidden text also
// prevents a division by zero.
void ChatWindow::RichEdit_OnPosChange()
{
    const RDWnd2DRichEditCL& content = *GetContent();
    const int hidden = HiddenHeight(content);
    if (auto* bar = Child<RDWnd2DScrollBarVCL>(kScrollName))
        bar->SetCurPosNoEvent(hidden > 0 ? content.GetTopPos() * kScrollRange / hidden : 0);
}
