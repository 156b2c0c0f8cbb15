/*
 * Runs a talk from the page that the server sends to the option that the player picks. SetTalkInfo
 * builds the controls of a form, parses the remaining markup into m_script and fills the rich
 * edit, where each option carries its index in m_script. A tap reads that index back, and Choose
 * sends the option's function to the server. Choosing may also set m_closeTick, on which
 * UpDatedataM closes the window unless another page resets it first.
 */
#include "Classes/Windows/Quest/NpcTalk.h"

#include "Classes/Actors/CNpc.h"
#include "Classes/App/CSoundManagerCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/LuaCom/Forms/GUICtrlFactory.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIPublicApi.h"
#include "Classes/Windows/Quest/NpcContainer.h"
#include "Classes/Windows/Quest/TaskOperationDlg.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/NpcConfig.h"
#include "Network/Protocol/Messages/NpcMessages.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Core/DispatchScope.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr char kOpenSound[] = "Sound/UI/mianbantanchu";
constexpr char kClickSound[] = "Sound/UI/cuowutishi";

constexpr uint32_t kClickIntervalMs = 500;
// The time that the next page has to take over the window after a choice.
constexpr uint32_t kCloseDelayMs = 200;
constexpr int kContainerZ = 10;

constexpr std::string_view kWrittenLineBreak = "\\n";
constexpr char kContentPath[] = "TouchBg\\BkImg\\NpcTalkContent";

/// These open a window that is used beside the talk.
constexpr std::string_view kKeepOpenLines[] = {"ShowRepire#1", "ShowRepireEx#1", "SellItem#1", "OpenShop#1"};

}  // namespace

const DATA::Npc* NpcTalk::FindTemplate(uint64_t npcGuid)
{
    const auto npc = GameSence::GetInstance()->GetNPC(npcGuid);
    const DATA::NpcConfig* table = DBManager::GetInstance()->GetNPCConfig();
    return npc && table ? table->Get(static_cast<uint16_t>(npc->GetTemplateID())) : nullptr;
}

void NpcTalk::OpenQuest(const _TASK& quest, uint64_t npcGuid)
{
    // Any state but the first two opens the dialog as waiting.
    const QUEST_OPERATION_TYPE operation = quest.state == _TASK::kFinishable ? kQuestFinish
                                           : quest.state == _TASK::kOnOffer  ? kQuestOffer
                                                                             : kQuestAwait;
    const auto npc = GameSence::GetInstance()->GetNPC(npcGuid);
    TaskOperationDlg::Open(quest.id, operation, npc ? npc->GetTemplateID() : 0);
}

// Clamps before scaling, so that the product fits an int. The fraction is cut off: 300 becomes
// 499.98 and then 499.
int NpcTalk::FromServerUnits(int length)
{
    constexpr double kScale = 1.6666;
    constexpr int kLimit = 1 << 20;
    return static_cast<int>(std::clamp(length, -kLimit, kLimit) * kScale);
}

std::string NpcTalk::GetOneLineName(const DATA::Npc& npc)
{
    std::string name(TextOf(npc.name));
    // GbkFind respects character borders, since the second byte of a GBK character can equal a
    // backslash. The position stays put after an erasure, so two breaks in a row both go.
    for (size_t at = 0; (at = GbkFind(name, kWrittenLineBreak, at)) != name.npos;)
        name.erase(at, kWrittenLineBreak.size());
    return name;
}

NpcTalk::NpcTalk(const std::string& name) : GameWnd(name), m_classic(GameStatus::GetInstance()->m_classicNpcTalk)
{
    if (HasLooseLayout("NpcTalk")) {
        Build("NpcTalk");
        Tools::ModifyWndProperty(this, Tools::kWndEscCloses | Tools::kWndDraggable);
        AddFlagsM(kWndTopOnActivate);
    } else {
        BuildScript(m_classic ? "NpcTalkMobile" : "NpcTalk");
    }

    // The classic look finds its text control in the layout, the framed one creates its own. Both
    // leave it in m_text, which the rest of the class uses.
    if (m_classic) {
        m_text = WndHandle<RDWnd2DRichEditCL>(Child<RDWnd2DRichEditCL>(kContentPath));
        OnTap(kContentPath, &NpcTalk::RichEdit_OnLButtonUp);
        CloseOnTap("TouchBg\\BkImg\\Close");
    } else {
        SetUpFramedLook();
    }
    CSoundManagerCL::GetInstance()->Play2D(kOpenSound, kVolumeInterface);
}

void NpcTalk::SetTalkInfo(int width, int height, uint64_t npcGuid, const std::string& talk,
                          const std::vector<_TASK>& quests)
{
    const DispatchScope scope;  // a form's scripts may delete this window
    // Set before ShowFramed, which looks up the character by this member.
    m_npcGuid = npcGuid;
    // The page that answers an option must not close along with the one that offered it.
    m_closeTick.reset();

    const std::string markup = ParseNpcTalkString(talk);
    // Looks for a real newline as well as the written one. A page that ends in neither, even an
    // empty one, gets a break after its last item.
    m_addsLineBreak = !markup.ends_with('\n') && !markup.ends_with(kWrittenLineBreak);
    // ParseScript appends, so the options of the last page would stay and shift the indices.
    m_script.Clear();
    m_script.ParseScript(markup);

    if (!m_classic)
        ShowFramed({FromServerUnits(width), FromServerUnits(height)}, quests);
    else if (const DATA::Npc* npc = FindTemplate(npcGuid))
        SetChildGbk("TouchBg\\BkImg\\NpcNameEdit", GetOneLineName(*npc));
    UpdateRichEditInfo();
    // Comes after the layout, because it copies the position and size of the text.
    PlaceContainer();
}

/// Builds the controls of a talk that is a form, and answers the markup that is left to show.
std::string NpcTalk::ParseNpcTalkString(const std::string& talk)
{
    // The old form goes even when the new talk is plain text, or its controls would lie over that
    // text.
    if (NpcContainer* previous = m_container.GetLive())
        previous->CloseM();
    if (!talk.starts_with("<form "))
        return talk;

    auto* container = new NpcContainer("Container", this);
    container->AttachNode(kContainerZ);
    m_container = WndHandle<NpcContainer>(container);

    GUICtrlFactory builder;
    // A form that cannot be parsed leaves the container without controls and the text empty.
    if (!builder.ParseString(talk))
        return {};
    builder.RunScript();
    builder.CreateAllCtrls(container);
    container->UpDatedataM();
    // The form gives positions in the server's units. They can be converted only once the controls
    // exist: (60, 30) becomes (99, 49). Sizes are left as they were created.
    for (RDWndBaseCL* child : container->GetAllChildren()) {
        if (RDWnd2DBaseCL* control = child->As2D(); control && control->IsLiveM()) {
            // The container covers the text, so a wheel turn over a control is handed on to scroll
            // the text beneath.
            control->SetOnMouseWheel(std::bind_front(&NpcTalk::Ctrls_OnMouseWheel, this));
            control->SetPosM(FromServerUnits(control->GetPosM().x), FromServerUnits(control->GetPosM().y));
        }
    }
    return builder.GetUnknowText();
}

void NpcTalk::Ctrls_OnMouseWheel(EventDataD& event)
{
    if (RDWnd2DRichEditCL* text = m_text.GetLive())
        text->MouseWheelM(static_cast<int>(event.m_lParam), {event.m_nX, event.m_nY}, 0);
}

void NpcTalk::UpdateRichEditInfo()
{
    RDWnd2DRichEditCL* text = m_text.GetLive();
    if (!text)
        return;
    text->Clear();
    // Ends at the first index out of range, where GetItem answers null. The index goes along as
    // the parameter of buttons and links, and RichEdit_OnLButtonUp uses it to find the item again.
    for (int index = 0; const CNPCScriptItem* item = m_script.GetItem(index); ++index) {
        const NpcButton& button = item->button;
        const RichItemParam param = intptr_t{index};
        if (item->kind == CNPCScriptItem::kText) {
            text->AppendGbkString(item->text);
        } else if (button.image != 0) {
            text->AddButtonItem(item->text, param, button.image, button.param1, button.param2, button.width,
                                button.height);
        } else {
            text->AddLinkStrItem(item->text, kRichLinkText, param, text->m_LinkColor[text->kNpcLinkColor]);
        }
    }
    if (m_addsLineBreak)
        text->ChangeLine();
}

/// A form lies exactly over the text.
void NpcTalk::PlaceContainer()
{
    NpcContainer* container = m_container.GetLive();
    const RDWnd2DRichEditCL* text = m_text.GetLive();
    if (!container || !text)
        return;
    // The text may sit deep within other controls, while the container is a direct child of the
    // window. Going through screen coordinates bridges the two.
    const RDPoint corner = ChangeScreenToClientM(text->GetPosInScreenM());
    container->SetPosM(corner.x, corner.y);
    container->SetSizeM(text->GetSizeM().width, text->GetSizeM().height);
    container->BringTopM();
}

void NpcTalk::RichEdit_OnLButtonUp()
{
    RDWnd2DRichEditCL* text = m_text.GetLive();
    const uint32_t now = RDGetTickCount();
    // The unsigned difference stays right when the tick counter wraps around. A tap that is
    // dropped here does not move m_clickTick, so the 500 ms run from the last tap that counted.
    if (!text || (m_clickTick && now - *m_clickTick < kClickIntervalMs))
        return;
    m_clickTick = now;

    // A link within a run of text carries its own data instead of an index.
    RichEditRenderItem* clicked = text->GetSelectClickItem();
    if (clicked && clicked->GetCurSelect() && !clicked->GetScripData()) {
        const CNPCScriptItem* item = m_script.GetItem(static_cast<int>(clicked->GetParam()));
        if (item && item->kind == CNPCScriptItem::kOption)
            Choose(*item);
    }
    CSoundManagerCL::GetInstance()->Play2D(kClickSound, kVolumeInterface);
    GUIPublicApi::GetInstance()->OnRichEditDown(text, this);
}

/// By value, since a script may answer the event with another talk.
void NpcTalk::Choose(CNPCScriptItem option)
{
    // Set before the event at the end. A talk that a script opens in answer resets the tick, and
    // setting it afterwards would close that new page.
    if (!KeepsWindowOpen(option.function))
        m_closeTick = RDGetTickCount();
    // Without a character the request carries just the link, and scripts get no event, as there is
    // no key name to report.
    if (m_npcGuid == 0) {
        auto request = MakeMessage<Proto::NpcTalkReqEx>();
        request.link = option.function;
        CNetMgr::GetInstance()->SendPkg(request);
        return;
    }
    auto request = MakeMessage<Proto::NpcTalkReq>();
    request.npcId = m_npcGuid;
    request.link = option.function;
    CNetMgr::GetInstance()->SendPkg(request);
    if (const DATA::Npc* npc = FindTemplate(m_npcGuid)) {
        OnGameLuaEvent(LuaEvent::NpcTalkChosen, StringHelper::convertGBKToUTF8(npc->keyName, true),
                       StringHelper::convertGBKToUTF8(option.text, true));
    }
}

// Compares the whole function text, arguments included: "SellItem#1" matches, "SellItem#2" does
// not.
bool NpcTalk::KeepsWindowOpen(std::string_view function) const
{
    return std::ranges::count(kKeepOpenLines, function) > 0 || (!m_classic && function == "InfoItemRefine");
}

void NpcTalk::UpDatedataM()
{
    GameWnd::UpDatedataM();
    const bool answered = m_closeTick && RDGetTickCount() - *m_closeTick > kCloseDelayMs;
    // The second check applies only to a talk with a character.
    if (answered || (m_npcGuid != 0 && !GUIPublicApi::GetInstance()->CheckShowNPCWndForm()))
        CloseM();
}

bool NpcTalk::PtInWindowM(int x, int y)
{
    // Points on or beyond the right and lower edges are refused first, so the portrait can add
    // hits only above the window or to its left.
    if (x >= m_nWidth || y >= m_nHeight)
        return false;
    if (x > 0 && y > 0)
        return true;
    // The portrait may rise above the window.
    RDWnd2DImageCL* head = m_head.GetLive();
    // The rectangle, in window coordinates, is the cheap test; then the picture decides in its
    // own.
    return head && m_headRect.Contains(x, y) && head->PtInWindowM(x - head->GetPosM().x, y - head->GetPosM().y);
}
