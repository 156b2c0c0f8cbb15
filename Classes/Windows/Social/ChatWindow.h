// The chat panel of the main interface: shows the store's lines, filters channels, and sends what the player types.
// Its parts: ChatWindow.cpp (building, showing), _Filters, _Touch, _Input, _Sending, _Commands. Texts are GBK.
#pragma once

#include "Classes/Windows/Common/RowMenu.h"
#include "Classes/Windows/Social/ChatLinesWnd.h"

#include <optional>

class ChannelBar;
class ChatWindowMenu;
class RDWnd2DButtonCL;
class RDWnd2DEditCL;
class RichEditRenderItem;
struct RichEditScripData;

class ChatWindow : public ChatLinesWnd {
public:
    static inline ChannelColors CHANNEL_TEXTCOLOR;
    static inline ChannelColors CHANNEL_FILLBACKCOLORTABLE;
    static inline ChannelColors CHANNEL_TEXTGROWCOLOR;
    static inline bool m_BackWhiteColor = true;
    // The least milliseconds between two lines.
    static inline int32_t COMMN_CHAT_BREAKTIME = 1000;
    static inline int32_t WORLD_CHAT_BREAKTIME = 10000;

    ChatWindow(const std::string& name, RDWndBaseCL* parent);
    /// Escape folds the channel list, else hides the chat, as its close button does.
    void CloseByEscapeM() override;
    int OnVisibleM(bool visible) override;
    /// That of the open main interface, or null.
    static ChatWindow* Find();

    // Showing.

    /// Each player's line is then a row with a portrait, and the channel is not taken from the typed text.
    bool IsBubbleMode() const { return m_bubbleMode; }
    void SetBubbleMode(bool bubbles) { m_bubbleMode = bubbles; }
    static void InitChannelTextColor();
    void SetChatRichEditScrollBarToBottom() override;
    /// Shows only the conversation with that player; the name may be UTF-8.
    void ShowPrivatePage(const RDWnd2DButtonCL* button, const std::string& name);

    void SetAutoVoiceChat(bool play, int channel);
    bool GetAutoVoiceChat(int channel) const { return IsChatChannel(channel) && m_autoVoice[channel]; }

    // Voice lines (ChatWindow_Auto.cpp).

    /// Plays a new line's voice when its channel plays voices by itself; while a voice plays, the line waits.
    void AutoPlayVoiceChat(const CChatRecord& record);
    /// Plays the voice link of a bubble row through the link's handler, and remembers the row.
    void AutoPlayVoiceChat(RDWnd2DRichEditCL* box, const RichEditScripData* link);
    /// When a voice has ended: the one that waited for it.
    void PlayLastVoiceChat();
    /// A bubble row whose voice waits for the one that plays.
    void SetPendingVoiceBox(RDWnd2DRichEditCL* box);
    /// The clip that a voice link's parameter names: its text after the first character, up to the first '@'.
    /// Nothing unless that is a plain file name, since it comes from another player.
    static std::optional<std::string> VoiceKeyOf(std::string_view param);

    // Filters.

    /// Also makes it the current channel.
    void SetShowChannelText(int channel, bool show);
    void SetShowAllChannelText(bool show);
    void SetAllChannelButtonEnable(bool show);
    /// Whether the lines of a channel are taken at all.
    static void ChannelFilterToggle(RDWnd2DButtonCL* button, int channel, bool open);
    /// For a button whose window parameter is its channel.
    static void ChannelFilter_OnLButtonUp(const EventDataD& event);

    // Touches.

    /// The row that was touched last in bubble mode.
    RDWnd2DRichEditCL* GetSelectedChatLine() const;
    void OnItemLinkTipEvent(uint64_t itemId);
    void RenderHintM(ICanvas* canvas) override;

    // The input line.

    int GetCurrentChannel() const { return m_channel; }
    void SetCurrentChannel(int channel) { m_channel = channel; }
    /// `reset` replaces the input with the channel's mark.
    void SetCurSelChannel(int channel, bool reset);
    void ChangeToNextChannel(bool keepActive);
    std::string GetChannelMarkString(int channel) const;
    ChannelBar* GetChannelBar() const;

    bool InputEditGetFocus() const;
    void InputEditSetFocus(bool focus);
    std::string GetInputText() const;
    void ClearInputEdit() { SetInputText(""); }
    void AddItemLinkToChatWindow(uint64_t itemId);
    void StartPrivateChat(const std::string& name);
    /// The menu on the other player whose name the item is, as a line of this window or of the summary shows it.
    void ShowNameMenu(const RichEditRenderItem* item);

    // Sending.

    /// Runs or sends a line. False leaves it in the input.
    bool DoInputEditEnter(std::string text, int channel);
    /// False when it came too soon after the one before.
    bool SendChatReq(std::string_view text, int channel);
    /// Replaces "&name&" with the pending item link.
    std::string AnayzeSendString(std::string_view text) const;

    // The role's chat setting (ChatWindow_Auto.cpp).

    static constexpr int kMinAutoChatSeconds = 15;
    /// Whether the stranger filter hides that player's private lines.
    static bool RefusesPrivateLineOf(std::string_view sender);
    /// For every new private line, hidden or not.
    void AutoReplyProc(std::string_view sender);

private:
    static constexpr char kInputName[] = "ChatInputEdit";
    static constexpr char kScrollName[] = "ChatScroll";
    static constexpr int kScrollRange = 100;
    static constexpr int kTextOneLinkOnly = 298;

    struct ItemLink {
        std::string name;
        std::string markup;
    };

    void PlaceClassicLayout();
    void SetUpContent(bool classic);
    void SetUpScrollBar();
    void SetUpInput();
    void ReadOptions();

    Palette GetPalette() const override;
    bool WantsPrefix(const CChatRecord& record) const override;
    void WritePlayerLine(ChatLineWriter& line, const CChatRecord& record, bool isNew) override;
    void AddChatLine(const CChatRecord& record, RDColor textColor);
    void RichEdit_OnScrollChange();
    void RichEdit_OnPosChange();

    void BindFilterButtons();
    void ShowChannel(int channel, bool show);
    void AllChannel_OnLButtonUp();
    void Channel_OnLButtonUp(int channel);
    void SetLocked(bool locked);
    void ChatLockBtn_ChangeState();

    void RichEdit_OnLButtonUp(const EventDataD& event);
    void RichEdit_OnRButtonUp();
    void RichEdit_OnMouseMove(const EventDataD& event);
    void RichEdit_OnLButtonDbClick();
    void SelectInChatLine(RDPoint point);

    RDWnd2DEditCL* GetInputEdit() const;
    void SetInputText(const std::string& text);
    void InputEditInit(int channel) { SetInputText(GetChannelMarkString(channel)); }
    void ChatChannelBtn_OnLButtonUp();
    void ChatInputEdit_OnStrChange();
    void ChatInputEdit_OnEnter();

    std::string_view StripChannelMark(std::string_view text, int channel);
    void AutoChatProc();
    /// On the channel of its mark.
    bool SendMarkedLine(const std::string& line);
    bool TakeTurn(int channel);
    void SendPrivateLine(std::string_view text);
    void ShowOwnPrivateLine(const CChatRecord& record);

    /// Each answers whether it has taken the line.
    bool CheckClientControl(const std::string& text);
    bool RunDeveloperCommand(std::string_view command);
    static bool IsClientCommand(std::string_view text);
    static bool ClientCommandHandler(std::string text);
    static bool IsGMCommand(std::string_view text);
    static void GMCommandHandler(std::string_view text);

    bool m_bubbleMode = false;
    bool m_allChannelsShown = true;
    bool m_filled = false;  // with the lines from before it was first shown
    int m_rowNumber = 0;
    std::array<bool, kChannelCount> m_autoVoice{};

    int m_channel = kChannelNear;
    std::string m_typedPartner;    // of the line that was sent last
    std::string m_privatePartner;  // of the conversation
    std::optional<ItemLink> m_itemLink;
    uint32_t m_lastCommonSendTime = 0;
    uint32_t m_lastWorldSendTime = 0;
    std::optional<uint32_t> m_lastAutoTime;  // of prepared lines and replies alike
    size_t m_lastAutoSlot = 0;

    RowMenu<ChatWindowMenu> m_menu;

    WndHandle<RDWnd2DRichEditCL> m_pendingVoiceBox;
    WndHandle<RDWnd2DRichEditCL> m_lastVoiceBox;
    std::optional<CChatRecord> m_pendingVoiceRecord;

    WndHandle<RDWnd2DRichEditCL> m_selectedLine;
    uint64_t m_hoveredItem = 0;
    RDPoint m_lastPointer{-1, -1};
    uint32_t m_lastTipRequestTick = 0;
};
