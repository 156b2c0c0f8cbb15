/*
 * Runs one conversation: it asks for the partner's details, fills the text from the stored
 * records, and then adds lines as they are said. Live and stored lines both end in AddLine, which
 * writes and scrolls, so they look alike. SendChatMessage takes the input through the list checks,
 * the banned word filter and the length limit, then shows, stores and sends the same text. The
 * friends store is told when the window is minimised and when it is destroyed.
 */
#include "Classes/Windows/Social/FriendChatWnd.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/DataMgr/CChatRecord.h"
#include "Classes/DataMgr/CFriendChatRecordMgr.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/ProhibitWordCheck.h"
#include "Classes/Windows/Social/FriendChatLine.h"
#include "Classes/Windows/Social/FriendChatRecordWnd.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr int kPromptBlackListed = 100146;
constexpr int kPromptOffline = 100147;
constexpr int kTextLevelSuffix = 477;

constexpr char kContent[] = "ContentRE";
constexpr char kInput[] = "FriendChatWndInputEdit";
constexpr char kScrollBar[] = "ContentScroll";
constexpr int kRememberedLines = 10;
constexpr int kMaxInputBytes = 255;
constexpr int kRedrawTimer = 1;
constexpr int kRedrawMs = 100;

constexpr RDPoint kPlace{100, 40};
constexpr RDPoint kRecordPlace{330, 0};
constexpr RDSize kRecordSize{195, 318};

}  // namespace

FriendChatWnd::FriendChatWnd(const char* partner, const char* name, RDWndBaseCL* parent)
    : GameWnd(name, parent), m_playerName(partner)
{
    Build("FriendChatWnd");
    Tools::ModifyWndProperty(this, Tools::kWndMove | Tools::kWndDraggable, kPlace);
    AddFlagsM(kWndTopOnActivate);

    OnTap("MinBtn", &FriendChatWnd::MinBtn_OnLButtonUp);
    OnTap("CloseBtn", &FriendChatWnd::CloseBtn_OnLButtonUp);
    OnTap("ChatCloseBtn", &FriendChatWnd::CloseBtn_OnLButtonUp);
    if (auto* avatar = Child<RDWnd2DImageCL>("AvatarImg")) {
        avatar->SetFitSize(true);
        avatar->SetEnableM(false);
    }
    for (const char* field : {"NameEdit", "ProfessionEdit", "GradeEdit"})
        MakeLabel(field);

    auto* content = Child<RDWnd2DRichEditCL>(kContent);
    if (content) {
        content->AddFlagsM(kWndClipChildren);
        content->SetEditEnable(false);
    }
    Bind(kContent, WndEvent::RichEditPosChange, &FriendChatWnd::RichEdit_OnPosChange);
    // Linked before InitChatRecords below, whose lines scroll the text and move the bar.
    LinkFriendChatScrollBar(content, Child<RDWnd2DScrollBarVCL>(kScrollBar));
    Bind(kScrollBar, WndEvent::ScrollChange, &FriendChatWnd::RichEdit_OnScrollChange);

    auto* input = Child<RDWnd2DEditCL>(kInput);
    if (input) {
        input->SetRememberStrNum(kRememberedLines);
        // The same limit is applied again when sending, after the word filter has run.
        input->SetMaxCharNum(kMaxInputBytes);
    }
    Bind(kInput, WndEvent::EditKeyEnter, &FriendChatWnd::InputEdit_OnEnter);
    OnTap("ChatRecordBtn", &FriendChatWnd::ChatRecordBtn_OnLButtonUp);
    OnTap("ChatSendBtn", &FriendChatWnd::ChatSendBtn_OnLButtonUp);
    AddTimer(kRedrawTimer, kRedrawMs, [this](int id) { OnTimer(id); });

    // Sends the request without waiting; the card is filled when UpdateUI is called with the
    // details.
    CFriendDataMgr::GetInstance()->ReqForFriendDetail(m_playerName);
    InitChatRecords();
    if (input)
        input->SetActiveM(true);
}

FriendChatWnd::~FriendChatWnd()
{
    // The store keeps this window under its partner's name, so it has to drop the entry before the
    // window is gone.
    CFriendDataMgr::GetInstance()->ForgetFriendChatWnd(*this);
}

void FriendChatWnd::UpdateUI(const CFriendDetailData& detail)
{
    SetChildImage("AvatarImg", GetPlayerHeadImage(detail.portrait, detail.gender));
    SetChildGbk("NameEdit", detail.data.name);
    SetChildUtf8("ProfessionEdit", Tools::GetPlayerProfession(detail.job));
    // The level and its suffix are joined as GBK, like the name, while the profession is passed on
    // as UTF-8. Mixing the two setters would garble the text.
    SetChildGbk("GradeEdit", std::to_string(detail.level) + GbkText(kTextLevelSuffix));
}

void FriendChatWnd::AddChatContent(const std::string& sender, [[maybe_unused]] const std::string& receiver,
                                   const std::string& message)
{
    AddLine(sender, Tools::GetCurTimeStr(), message);
}

void FriendChatWnd::AddChatContent(const CFriendChatRecord& record)
{
    AddLine(record.Sender(), Tools::GetTimeStr(static_cast<uint64_t>(record.timeStamp)), record.Text());
}

void FriendChatWnd::AddLine(std::string_view sender, const std::string& time, std::string_view message)
{
    auto* content = Child<RDWnd2DRichEditCL>(kContent);
    // Without the player's own role no line is shown, and that goes for the history as well.
    if (!content || !GameSence::GetInstance()->GetSelfRole())
        return;
    WriteFriendChatLine(*content, sender, time, message);
    ScrollFriendChatToEnd(*content);
}

void FriendChatWnd::InitChatRecords()
{
    auto* content = Child<RDWnd2DRichEditCL>(kContent);
    if (!content)
        return;
    // Cleared first, so that calling this again replaces the history instead of doubling it.
    content->Clear();
    for (const CFriendChatRecord& record :
         CFriendChatRecordMgr::GetInstance()->GetRecords(Tools::GetPlayerSelfName(), m_playerName))
        AddChatContent(record);
}

void FriendChatWnd::SendChatMessage()
{
    CFriendDataMgr& friends = *CFriendDataMgr::GetInstance();
    // Anyone may be written to who is not on the lists; a listed player only while a friend and online.
    if (const CFriendData* data = friends.GetFriendData(m_playerName)) {
        if (data->IsBlackListed()) {
            Tools::ShowMessage(kPromptBlackListed);
            return;
        }
        // Any online value other than 1 counts as unreachable here, not just 0.
        if (data->online != 1) {
            Tools::ShowMessage(kPromptOffline);
            return;
        }
    }
    std::string text = GetChildText(kInput);
    if (text.empty())
        return;
    // The input is emptied only after the list checks, so a message refused for a blocked or
    // offline partner stays there to be sent later.
    SetChildGbk(kInput, "");
    // The input and the wire use GBK but the word filter takes UTF-8, hence the conversion there
    // and back.
    std::string words = StringHelper::convertGBKToUTF8(text, true);
    text = StringHelper::convertUTF8ToGBK(ProhibitWordCheck::GetInstance()->ReplaceBanChatWord(words), true);
    // The record and the wire hold 255 bytes: the line shown is the one stored and sent.
    text = std::string(GbkPrefix(text, kMaxInputBytes));

    const CPlayer* self = GameSence::GetInstance()->GetSelfRole();
    if (!self)
        return;
    const std::string own = self->GetPlayerName();
    // All three uses come after the filter and the cut, so the screen, the record and the partner
    // get the same words. The line is shown at once, without waiting for the server.
    AddChatContent(own, m_playerName, text);
    CFriendChatRecordMgr::GetInstance()->AddRecord(CFriendChatRecord(own, m_playerName, text, Tools::GetCurTime()),
                                                   true);
    CChatDataMgr::SendPrivateLine(Proto::kChatFriend, m_playerName, text);
    // Reached only when a line was really handed over for sending; refused or empty input leaves
    // the recent contacts alone.
    friends.AddToRecentContact(m_playerName);
}

void FriendChatWnd::MinBtn_OnLButtonUp()
{
    CFriendDataMgr::GetInstance()->MinimizeFriendChatWnd(this);
}

void FriendChatWnd::CloseBtn_OnLButtonUp()
{
    CloseM();
}

void FriendChatWnd::ChatRecordBtn_OnLButtonUp()
{
    // The button toggles the pane. The handle yields null once the pane is gone by another way,
    // and the tap then opens a new one.
    if (FriendChatRecordWnd* open = m_recordWnd.GetLive()) {
        open->CloseM();
        // Reset at once, so that the next tap opens a new pane even if the closed one is not yet
        // destroyed.
        m_recordWnd.Reset();
        return;
    }
    auto* pane = new FriendChatRecordWnd("FriendChatRecordWnd", this);
    pane->AttachNode();
    // The place is relative to this window, as the pane is its child: 330 to the right, level with
    // the top.
    pane->SetPosM(kRecordPlace.x, kRecordPlace.y);
    pane->SetSizeM(kRecordSize.width, kRecordSize.height);
    m_recordWnd = WndHandle<FriendChatRecordWnd>(pane);
}

void FriendChatWnd::RichEdit_OnPosChange()
{
    Tools::SetRichEditScrollBarPos(Child<RDWnd2DRichEditCL>(kContent), nullptr, false);
}

void FriendChatWnd::RichEdit_OnScrollChange()
{
    Tools::SetRichEditScrollBarPos(nullptr, Child<RDWnd2DScrollBarVCL>(kScrollBar), true);
}

void FriendChatWnd::OnTimer([[maybe_unused]] int id)
{
    // Redraws the conversation ten times a second, whether or not a line has come.
    if (auto* content = Child<RDWnd2DRichEditCL>(kContent))
        content->Invalidate();
}
