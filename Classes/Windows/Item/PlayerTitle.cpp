/*
 * Lists the titles the player owns, then those still to be earned, and asks the server to show or
 * hide one. TitleDataUpdata numbers the entries and records in m_buttons which title each number
 * stands for; a tap stores the number, and ShowTitle_OnLButtonUp looks the title up again through
 * the same map. The current title's name is not changed when a request is sent: UpDatedataM reads
 * it from the role's properties.
 */
#include "Classes/Windows/Item/PlayerTitle.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/TitleConfig.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr char kList[] = "titleList";
constexpr char kDescription[] = "CurTitleDescRE";
constexpr int kNotOwnedColorIndex = 15;
constexpr uint32_t kDescriptionFlags = 64;

const DATA::TitleConfig* Titles()
{
    return DBManager::GetInstance()->GetTitleConfig();
}

uint16_t IdOf(int entry)
{
    // Only the low 16 bits of an entry are the title's id: 65541 (0x10005) gives 5.
    return static_cast<uint16_t>(entry & 0xFFFF);
}

}  // namespace

PlayerTitle::PlayerTitle(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    Build("PlayerTitle");
    OnTap("ShowTitle", &PlayerTitle::ShowTitle_OnLButtonUp);
    OnTap("HideTitle", &PlayerTitle::HideTitle_OnLButtonUp);
    MakeLabel("CurTitleEdit");
    if (auto* description = Child<RDWnd2DRichEditCL>(kDescription)) {
        description->AddFlagsM(kDescriptionFlags);
        description->SetEditEnable(false);
    }
    // Both are called once here, so that the list and the current title are filled before the
    // first regular update.
    TitleDataUpdata();
    UpDatedataM();
}

RDColor PlayerTitle::NotOwnedColor()
{
    return RDColor::COLORTABLE[kNotOwnedColorIndex];
}

void PlayerTitle::SendTitle(uint16_t id)
{
    auto request = MakeMessage<Proto::TitleApply>();
    request.titleId = id;
    CNetMgr::GetInstance()->SendPkg(request);
}

std::string PlayerTitle::NameOf(int id)
{
    const DATA::TitleConfig* titles = Titles();
    // Id 0 means that no title is shown, so it is not looked up; like an id without a record, it
    // gives an empty name.
    const DATA::Title* title = id != 0 && titles ? titles->Get(static_cast<uint16_t>(id)) : nullptr;
    return title ? std::string(TextOf(title->name)) : std::string();
}

void PlayerTitle::TitleDataUpdata()
{
    const RDWndBaseCL* list = FindChildM(kList);
    const DATA::TitleConfig* titles = Titles();
    if (!list || !titles)
        return;
    // The buttons are hidden first, so that a list shorter than the last one leaves no old entries
    // on view.
    for (int button = 0; button < kButtonCount; ++button) {
        if (RDWndBaseCL* control = list->GetChildM(Format("TitleBtn%d", button)))
            control->SetVisibleM(false);
    }
    m_buttons.clear();
    m_notOwned.clear();

    int count = 0;
    const auto show = [&](int entry, const DATA::Title& title, bool owned) {
        // Raised before use, so the numbers start at 1 and 0 stays free to mean that nothing is
        // selected. An entry for which the layout has no button is still numbered and recorded.
        ++count;
        auto* button = dynamic_cast<RDWnd2DButtonCL*>(list->GetChildM(Format("TitleBtn%d", count)));
        if (button) {
            button->SetVisibleM(true);
            SetControlGbk(button, std::string(TextOf(title.name)));
            button->SetTextColorM(owned ? RDColor::COLORTABLE[0] : NotOwnedColor());
            button->SetWndParam(count);
            button->SetOnLButtonUp([this](EventDataD& event) { TitleLB_OnSelectChange(event); });
        }
        m_buttons[count] = entry;
        if (!owned)
            m_notOwned.insert(count);
    };
    const std::vector<int>& owned = GUIDataManager::GetInstance()->GetPlayerTitles();
    for (const int entry : owned) {
        if (const DATA::Title* title = titles->Get(IdOf(entry)))
            show(entry, *title, true);
    }
    for (const DATA::Title* title : titles->records) {
        // Compares by id, not by whole entry: an owned 65541 keeps title 5 out of the second
        // group. A title whose tetelShow is 0 is listed only if the player owns it.
        const bool isOwned = std::ranges::any_of(owned, [&](int entry) { return IdOf(entry) == title->id; });
        if (title->tetelShow != 0 && !isOwned)
            show(title->id, *title, false);
    }
}

bool PlayerTitle::IsNotOwned(int button) const
{
    return m_notOwned.contains(button);
}

void PlayerTitle::TitleLB_OnSelectChange(EventDataD& event)
{
    if (!event.m_pWnd)
        return;
    m_selected = static_cast<int>(event.m_pWnd->GetWndParam());
    auto* description = Child<RDWnd2DRichEditCL>(kDescription);
    if (!description)
        return;
    // Cleared before the lookup, so a number without a title leaves the description empty instead
    // of showing the previous text.
    description->Clear();
    const auto found = m_buttons.find(m_selected);
    const DATA::TitleConfig* titles = Titles();
    // A title not yet owned is described by its tipsSource text, an owned one by its tips.
    const DATA::Title* title = found != m_buttons.end() && titles ? titles->Get(IdOf(found->second)) : nullptr;
    if (title)
        description->AddString(TextOf(IsNotOwned(m_selected) ? title->tipsSource : title->tips));
}

void PlayerTitle::ShowTitle_OnLButtonUp()
{
    if (m_selected == 0 || IsNotOwned(m_selected))
        return;
    // The number is looked up afresh, because the list may have been rebuilt since the tap.
    const auto found = m_buttons.find(m_selected);
    if (!GameSence::GetInstance()->GetSelfRole() || !Titles() || found == m_buttons.end())
        return;
    // Id 0 is held back here because it is the request that HideTitle_OnLButtonUp sends to take
    // the title off.
    if (const uint16_t id = IdOf(found->second); id != 0)
        SendTitle(id);
}

void PlayerTitle::HideTitle_OnLButtonUp()
{
    SendTitle(0);
}

void PlayerTitle::UpDatedataM()
{
    if (const CPlayer* player = GameSence::GetInstance()->GetSelfRole()) {
        const std::string shown = NameOf(player->GetRoleProperty()[RoleAttr::TitleId]);
        // Compared first, because this runs on every update and an unchanged name need not be set
        // again.
        if (GetChildText("CurTitleEdit") != shown)
            SetChildGbk("CurTitleEdit", shown);
    }
    GameWnd::UpDatedataM();
}
