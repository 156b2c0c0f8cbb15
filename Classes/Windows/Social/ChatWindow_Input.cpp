// The chat window's input line, and the channel in which the player speaks.
#include "Classes/Windows/Social/ChatWindow.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Social/ChannelBar.h"
#include "Foundation/Text/CVarTypeCvt.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Records/ItemRecords.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

namespace {

constexpr char kChannelButton[] = "ChatChannelBtn";
constexpr char kChannelBar[] = "ChannelBar";
constexpr int kRememberedLines = 10;
constexpr int kMaxInput = 200;
constexpr int kMaxBroadcastInput = 120;

}  // namespace

// The order matters at the end: SetCurSelChannel gives the input line the focus, and the last call
// takes it away again.
void ChatWindow::SetUpInput()
{
    if (RDWnd2DEditCL* edit = GetInputEdit())
        edit->SetRememberStrNum(kRememberedLines);
    Bind(kInputName, WndEvent::EditKeyEnter, &ChatWindow::ChatInputEdit_OnEnter);
    Bind(kInputName, WndEvent::EditStrChange, &ChatWindow::ChatInputEdit_OnStrChange);
    OnTap(kChannelButton, &ChatWindow::ChatChannelBtn_OnLButtonUp);
    SetCurSelChannel(kChannelNear, true);
    InputEditSetFocus(false);
}

RDWnd2DEditCL* ChatWindow::GetInputEdit() const
{
    return Child<RDWnd2DEditCL>(kInputName);
}

std::string ChatWindow::GetInputText() const
{
    return GetChildText(kInputName);
}

void ChatWindow::SetInputText(const std::string& text)
{
    // The limit is the one that SetCurSelChannel last set for the channel, so a text set before a
    // change of channel is cut by the old limit.
    if (RDWnd2DEditCL* edit = GetInputEdit())
        edit->SetGbkText(std::string(GbkPrefix(text, edit->GetMaxCharNum())));
}

bool ChatWindow::InputEditGetFocus() const
{
    const RDWnd2DEditCL* edit = GetInputEdit();
    return edit && edit->GetActiveM();
}

void ChatWindow::InputEditSetFocus(bool focus)
{
    if (RDWnd2DEditCL* edit = GetInputEdit())
        edit->SetActiveM(focus);
}

// For the private channel the mark includes the partner typed last and a blank, as in "/Moon ", so
// the player can go on writing to the same one.
std::string ChatWindow::GetChannelMarkString(int channel) const
{
    const std::string mark(ChannelInfo(channel).inputMark);
    return channel == kChannelPrivate && !m_typedPartner.empty() ? mark + m_typedPartner + ' ' : mark;
}

// With `reset` the line is replaced by the channel's mark. ChatInputEdit_OnStrChange passes false,
// because there the channel follows a text that must stay. The focus is taken even if the channel
// is then refused.
void ChatWindow::SetCurSelChannel(int channel, bool reset)
{
    InputEditSetFocus(true);
    RDWnd2DEditCL* edit = GetInputEdit();
    if (!edit || channel == kChannelNone || !IsChatChannel(channel))
        return;
    edit->SetMaxCharNum(channel == kChannelMap || channel == kChannelSpeaker ? kMaxBroadcastInput : kMaxInput);
    SetCurrentChannel(channel);
    SetChildImage(kChannelButton, ChannelInfo(channel).buttonImage);
    // In bubble mode no mark is taken off a line, so it would be sent as text.
    if (reset && m_bubbleMode)
        ClearInputEdit();
    else if (reset)
        InputEditInit(channel);
    OnGameLuaEvent(LuaEvent::ChatChannelChanged, channel, reset);
}

void ChatWindow::ChangeToNextChannel(bool keepActive)
{
    int next = IsChatChannel(m_channel) ? m_channel : kChannelNone;
    // Goes round past channels without a button image and may come back to where it began. At
    // least one channel must have an image, or the loop would not end.
    do
        next = (next + 1) % kChannelCount;
    while (ChannelInfo(next).buttonImage == 0);
    SetCurSelChannel(next, true);
    // SetCurSelChannel has just taken the focus, so it is given back here unless the caller wants
    // it.
    if (!keepActive)
        InputEditSetFocus(false);
}

// A bar that is found by name but no longer live counts as closed, so the next tap opens a new
// one.
ChannelBar* ChatWindow::GetChannelBar() const
{
    auto* bar = FindChild<ChannelBar>(kChannelBar);
    return bar && bar->IsLiveM() ? bar : nullptr;
}

void ChatWindow::ChatChannelBtn_OnLButtonUp()
{
    if (ChannelBar* open = GetChannelBar()) {
        open->CloseM();
        InputEditSetFocus(true);
        return;
    }
    const RDWnd2DBaseCL& button = *Child(kChannelButton);
    // No pointer to the bar is kept; GetChannelBar finds it again by its name, and a second tap
    // closes it.
    auto* bar = new ChannelBar(kChannelBar, this);
    bar->AttachNode();
    // Moved up by its buttons' full height so that it ends at the channel button's top: for 8
    // buttons of height 30 and a button at y 600, it starts at 360.
    bar->SetPosM(button.GetPosM().x, button.GetPosM().y - ChannelBar::kButtonCount * button.GetSizeM().height);
}

void ChatWindow::ChatInputEdit_OnStrChange()
{
    std::string text = GetInputText();
    if (m_itemLink) {
        // "look &Sword& here" splits into "look ", "Sword" and " here". The link lives as long as
        // the second piece is its name; changing the name, or typing an '&' before it, drops the
        // link.
        const std::vector<std::string> pieces = GbkSplit(text, '&');
        if (pieces.size() < 3 || pieces[1] != m_itemLink->name)
            m_itemLink.reset();
    }
    if (!m_bubbleMode)
        SetCurSelChannel(ChannelOfLine(CVarTypeCvt::trim(text, " ")), false);
}

void ChatWindow::ChatInputEdit_OnEnter()
{
    // A line that was not taken stays in the edit, so that the player can change it.
    if (!DoInputEditEnter(GetInputText(), m_channel))
        return;
    ClearInputEdit();
    // The channel follows the line, and an emptied line raises no change of its own: without this the button would
    // still name the last line's channel, "Private" say, over a line that goes out near.
    const bool active = InputEditGetFocus();
    ChatInputEdit_OnStrChange();
    // The call above takes the focus through SetCurSelChannel, which would undo its release in
    // DoInputEditEnter.
    InputEditSetFocus(active);
}

void ChatWindow::AddItemLinkToChatWindow(uint64_t itemId)
{
    if (m_itemLink) {
        Tools::AddTempSystemInfo(Text(kTextOneLinkOnly));
        return;
    }
    const Proto::ITEM_INFO* item = GameItemData::GetInstance()->GetItemInfoByID(itemId);
    if (!item)
        return;
    const std::string fullName = item->itemName.Str();
    // Keeps what follows the last '#'. Without one, npos + 1 is 0 and the whole name stays. A
    // search by bytes will do, since '#' cannot be the second byte of a GBK character.
    const std::string name = fullName.substr(fullName.rfind('#') + 1);
    m_itemLink = {name, Format("#ITEMLINK<STR:%s,OWERGUID:%llu,ITEMGUID:%llu,ID:%d>#", name, Tools::GetPlayerSelfGUID(),
                               item->itemGuid, item->itemId)};
    // The line shows just the name between two '&', while the markup waits in m_itemLink until
    // AnayzeSendString puts it in.
    SetInputText(GetInputText() + '&' + name + '&');
}

void ChatWindow::StartPrivateChat(const std::string& name)
{
    if (name.empty() || name == Tools::GetPlayerSelfName())
        return;
    // In bubble mode lines carry no mark, so the partner is noted directly instead of being
    // written into the line.
    if (m_bubbleMode) {
        m_privatePartner = name;
        return;
    }
    // Asked from elsewhere, as from a player's menu, the chat opens to take the line.
    if (!GetVisibleM())
        SetVisibleM(true);
    SetInputText('/' + name + ' ');
    InputEditSetFocus(true);
    // Called directly so that the channel turns private from the new mark at once.
    ChatInputEdit_OnStrChange();
}
