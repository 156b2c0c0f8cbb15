// The chat window's switches: which channels it shows and takes, and its lock.
#include "Classes/Windows/Social/ChatWindow.h"

#include "Classes/DataMgr/CChatDataMgr.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"

namespace {

constexpr uint32_t kHiddenOverlay = 1930000248;
constexpr uint32_t kUnlockedImage = 1903600001;
constexpr uint32_t kLockedImage = 1903600005;
constexpr int kTextCloseChannel = 304;
constexpr int kTextOpenChannel = 305;

// Kept as the window parameter of the "ChatLock" button, from which ChatLockBtn_ChangeState reads
// it back.
enum LockState : uint32_t { kLocked = 0, kUnlocked = 1 };

}  // namespace

void ChatWindow::BindFilterButtons()
{
    OnTap("AllChannel", &ChatWindow::AllChannel_OnLButtonUp);
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // Channels without a button name in their ChannelInfo have no switch. The lambda copies
        // `channel`, as it runs long after the loop.
        if (const std::string_view button = ChannelInfo(channel).filterButton; !button.empty())
            OnTap(button, [this, channel] { Channel_OnLButtonUp(channel); });
    }
}

// The flag is set even if the button is not found; the overlay on the button merely mirrors it.
void ChatWindow::ShowChannel(int channel, bool show)
{
    CChatDataMgr::GetInstance()->SetShowChannel(channel, show);
    if (auto* button = FindChild<RDWnd2DButtonCL>(ChannelInfo(channel).filterButton))
        button->SetDrawPostTexture(show ? 0 : kHiddenOverlay);
}

void ChatWindow::Channel_OnLButtonUp(int channel)
{
    // The flag is changed before UpdataRecordFromFile is called, an order that the other switches
    // here keep as well.
    ShowChannel(channel, !CChatDataMgr::GetInstance()->GetShowChannel(channel));
    CChatDataMgr::GetInstance()->UpdataRecordFromFile();
}

void ChatWindow::AllChannel_OnLButtonUp()
{
    // Switches of single channels do not touch this flag. If it is true and one channel was hidden
    // by hand, the next tap hides the others too.
    m_allChannelsShown = !m_allChannelsShown;
    SetAllChannelButtonEnable(m_allChannelsShown);
    CChatDataMgr::GetInstance()->UpdataRecordFromFile();
}

void ChatWindow::SetAllChannelButtonEnable(bool show)
{
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // Channels without a button keep their setting, since the player would have no switch to
        // bring them back one by one.
        if (!ChannelInfo(channel).filterButton.empty())
            ShowChannel(channel, show);
    }
}

// Sets the flag without ShowChannel, so the overlay on the filter button stays as it was. In
// bubble mode the input line is left alone, because it carries no channel mark.
void ChatWindow::SetShowChannelText(int channel, bool show)
{
    CChatDataMgr::GetInstance()->SetShowChannel(channel, show);
    SetCurrentChannel(channel);
    CChatDataMgr::GetInstance()->UpdataRecordFromFile();
    if (!m_bubbleMode) {
        InputEditInit(channel);
        InputEditSetFocus(true);
    }
}

// Unlike SetAllChannelButtonEnable this covers channels without a button as well, and it leaves no
// channel current.
void ChatWindow::SetShowAllChannelText(bool show)
{
    for (int channel = 0; channel < kChannelCount; ++channel)
        CChatDataMgr::GetInstance()->SetShowChannel(channel, show);
    SetCurrentChannel(kChannelNone);
    if (show)
        CChatDataMgr::GetInstance()->UpdataRecordFromFile();
}

// `open` is the new state. The hint names what the next tap will do, so an open channel offers to
// close, and a channel without a hint text of its own shows just the action.
void ChatWindow::ChannelFilterToggle(RDWnd2DButtonCL* button, int channel, bool open)
{
    if (!button)
        return;
    const int channelText = ChannelInfo(channel).hintText;
    button->SetHint(GbkText(open ? kTextCloseChannel : kTextOpenChannel) + (channelText ? GbkText(channelText) : ""));
    button->SetIsShowDisableBtn(!open);
    CChatDataMgr::GetInstance()->SetChannelOpen(channel, open);
}

void ChatWindow::ChannelFilter_OnLButtonUp(const EventDataD& event)
{
    // The button's window parameter holds its channel. The disabled look means closed, so passing
    // it as the new `open` flips the state.
    if (auto* button = dynamic_cast<RDWnd2DButtonCL*>(event.m_pWnd))
        ChannelFilterToggle(button, static_cast<int>(button->GetWndParam()), button->GetIsShowDisableBtn());
}

void ChatWindow::SetLocked(bool locked)
{
    RDWnd2DBaseCL* button = Child("ChatLock");
    if (!button)
        return;
    button->SetWndParam(locked ? kLocked : kUnlocked);
    button->SetImageID(locked ? kLockedImage : kUnlockedImage);
    button->SetHint(locked ? GbkWording("解锁聊天窗口   (Alt+~)") : GbkWording("锁定聊天窗口   (Alt+~)"));
}

void ChatWindow::ChatLockBtn_ChangeState()
{
    // A parameter of kUnlocked locks the window; any other value unlocks it.
    SetLocked(Child("ChatLock")->GetWndParam() == kUnlocked);
}
