/*
 * Shows up to three of the account's roles and passes the player's choices on. A role's index in
 * m_roles is also its slot number, so the list, the drawn slots and m_selected have to change
 * together. Server answers alter the lists through the add, delete and recover methods, while a
 * tap on delete only sends a request. Entering the world goes through m_entry, which the frame
 * update advances. Deleted roles wait in m_recoverable, which is handed to the recover window
 * whenever it changes here.
 */
#include "Classes/Windows/Login/SelectRole.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Account/PlatformServer.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Common/ProgressBarBox.h"
#include "Classes/Windows/Login/CreateRole.h"
#include "Classes/Windows/Login/RecoverRoleList.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr char kRecoverWnd[] = "RecoverRoleList";
constexpr int kChildWndZOrder = 100;
constexpr int kWaitMs = 2000;

constexpr int kTextDeleteQuestion = 104;
constexpr int kTextNoRole = 105;

// Slot numbers start at 0 and end the control's name: "PlayerName" and 2 give "PlayerName2".
std::string InSlot(const char* control, int slot)
{
    return control + std::to_string(slot);
}

}  // namespace

SelectRole::SelectRole(const std::string& name) : GameWnd(name)
{
    Tools::GameStatusBeginSelRole();
    // UpDatedataM enables the EnterGame button only while this is false, so a value left over from
    // an earlier entry would keep the button off.
    GameStatus::GetInstance()->m_roleEntrySent = false;
    BuildScript("SelectRole");
    if (LuaAux::GetLuaGlobal("SelectRole_AutoGetList", true)) {
        AutoLoginHandle::GetInstance()->HandleLogin();
        RDLog("select role 请求角色列表");
    }

    // All create buttons share one handler, which is not told the slot and works from the number
    // of roles instead.
    for (int slot = 0; slot < kSlots; ++slot)
        OnTap(InSlot("RoleCreateButton", slot), &SelectRole::OnLButCreateRole);
    OnTap("Back", &SelectRole::GoBack);
    OnTap("EnterGame", &SelectRole::OnLButEnterGame);
    OnTap("ResetRole", &SelectRole::ResetRole_OnLButtonUp);
    ShowWaitBox();
    const AccountSetting* account = GameSettingParse::GetInstance()->GetAccountSetting();
    if (GameStatus::GetInstance()->m_channelTag.empty() && account &&
        (account->m_LastLoginAccoutType == AccountSetting::kPasswordLogin ||
         account->m_LastLoginAccoutType == AccountSetting::kWeChatLogin) &&
        LuaAux::GetLuaGlobal("ShowBindPhoneWnd", false))
        PlatformServer::GetInstance()->checkBindPhone();
}

void SelectRole::ShowWaitBox()
{
    auto* box = new ProgressBarBox("ProgressBarBox", this);
    box->AttachNode(kChildWndZOrder);
    box->SetBarText(Wording("等待服务器回应"));
    box->SetProgressTime(kWaitMs);
    box->StartProgress();
    // The handle lets OnRoleListAck remove the box as soon as the list arrives, even before the
    // 2000 ms have run out.
    m_waitBox = WndHandle<>(box);
}

void SelectRole::CloseM()
{
    GameWnd::CloseM();
    Tools::GameStatusClearSelRoleSnd();
}

void SelectRole::UpDatedataM()
{
    GameStatus& status = *GameStatus::GetInstance();
    // The order of the two tests matters: without a selected role the request is not consumed, and
    // it stays pending until a frame finds one.
    if (HasRole(m_selected) && std::exchange(status.m_enterGameRequested, false))
        EnterGame();
    m_entry.Update();
    LoginRoad::KeepEnabled(Child("EnterGame"), !status.m_roleEntrySent);
    LoginRoad::KeepKeys(*this);
    GameWnd::UpDatedataM();
}

// The lists

void SelectRole::OnRoleListAck()
{
    // Merely closed, it would catch touches on the middle slot until it is deleted.
    SafeDelete(m_waitBox.Get());
}

// m_selected is left alone as well. HasRole rejects it while the list is empty, so a stale index
// is not used to enter.
void SelectRole::ClearRole()
{
    m_roles.clear();
    m_recoverable.clear();
}

void SelectRole::AddSelectRole(const Role& role)
{
    // The size before the push is the new role's slot: with one role listed, the next goes to slot
    // 1. Roles past the third are listed but not drawn.
    if (std::ssize(m_roles) < kSlots)
        ShowRole(static_cast<int>(m_roles.size()), role);
    m_roles.push_back(role);
    // The selection is made anew with each added role. If slot 2 was used last, the first two
    // additions select nothing and the third selects slot 2.
    const int lastSlot = GameStatus::GetInstance()->m_lastRoleIndex;
    OnSelect(lastSlot != kNoSlot ? lastSlot : 0);
}

int SelectRole::SlotOf(uint64_t guid) const
{
    return static_cast<int>(std::ranges::find(m_roles, guid, &Role::roleGuid) - m_roles.begin());
}

void SelectRole::SetSelectRoleGUID(uint64_t guid)
{
    if (const int slot = SlotOf(guid); HasRole(slot))
        OnSelect(slot);
}

// An unknown GUID makes freed equal to the number of roles: nothing is erased or shifted, the
// slots are redrawn and the first role is selected.
void SelectRole::DeleteRole(uint64_t guid)
{
    const int freed = SlotOf(guid);
    if (HasRole(freed)) {
        // Marked before the copy, so that the entry in m_recoverable carries the deleted state
        // too.
        m_roles[freed].param2 = Role::kDeleted;
        if (!std::ranges::count(m_recoverable, guid, &Role::roleGuid))
            m_recoverable.push_back(m_roles[freed]);
        RefreshRecoverWnd();
        m_roles.erase(m_roles.begin() + freed);
    }
    // After the erase this holds only if a later role has moved down into the freed slot. Deleting
    // the last role leaves no portrait to move.
    if (HasRole(freed))
        ShiftPortraits(freed);
    for (int slot = 0; slot < kSlots; ++slot)
        HasRole(slot) ? ShowRole(slot, m_roles[slot]) : HideRole(slot);
    OnSelect(HasRole(freed) ? freed : 0);
}

void SelectRole::OnReconverRole(uint64_t guid)
{
    const auto found = std::ranges::find(m_recoverable, guid, &Role::roleGuid);
    if (found != m_recoverable.end()) {
        // Copied first, because erasing invalidates the iterator.
        Role role = *found;
        m_recoverable.erase(found);
        role.param2 = Role::kActive;
        if (std::ssize(m_roles) < kSlots)
            AddSelectRole(role);
    }
    RefreshRecoverWnd();
}

// The slots

void SelectRole::ShowRole(int slot, const Role& role) const
{
    FillSlot(slot, &role);
}

void SelectRole::HideRole(int slot) const
{
    FillSlot(slot, nullptr);
}

// A null role means an empty slot: the texts are cleared, the role's controls hidden and the
// create button shown. The portrait's image is not touched here, which is why DeleteRole moves the
// images separately.
void SelectRole::FillSlot(int slot, const Role* role) const
{
    SetChildUtf8(InSlot("PlayerName", slot), role ? StringHelper::convertGBKToUTF8(role->roleName, true) : "");
    SetChildGbk(InSlot("PlayerLevel", slot), role ? std::to_string(static_cast<int32_t>(role->level)) : "");
    for (const char* control : {"NameBack", "DeleteRole", "RoleButton", "PlayerName", "PlayerLevel"})
        SetChildVisible(InSlot(control, slot), role != nullptr);
    SetChildVisible(InSlot("RoleCreateButton", slot), role == nullptr);
}

void SelectRole::ShiftPortraits(int freedSlot) const
{
    // Going upwards reads each image before it is overwritten. With slot 0 freed, slot 0 takes the
    // image of slot 1, then slot 1 that of slot 2.
    for (int slot = freedSlot; slot + 1 < kSlots; ++slot) {
        if (const RDWnd2DBaseCL* next = Child(InSlot("RoleButton", slot + 1)))
            SetChildImage(InSlot("RoleButton", slot), next->GetImageID());
    }
}

// The buttons

void SelectRole::OnLButEnterGame()
{
    if (HasRole(m_selected))
        EnterGame();
    else if (m_roles.empty())
        MessageBoxCL::Show(Text(kTextNoRole));
}

// Needs a valid m_selected, which both callers check. The stored slot is what AddSelectRole
// selects when the list is filled again.
void SelectRole::EnterGame()
{
    GameStatus::GetInstance()->m_lastRoleIndex = m_selected;
    m_entry.Request(m_roles[m_selected].roleGuid);
}

void SelectRole::OnLButCreateRole()
{
    const int roleCount = static_cast<int>(m_roles.size());
    if (roleCount >= kSlots)
        return;
    CloseM();
    if (CreateRole* creation = ShowWnd<CreateRole>())
        creation->SetRoleCount(roleCount);
}

void SelectRole::OnDeletRole(int slot)
{
    // For an empty slot this clears the selection, and no question follows.
    OnSelect(slot);
    if (HasRole(slot)) {
        Confirm(Text(kTextDeleteQuestion) + StringHelper::convertGBKToUTF8(m_roles[slot].roleName, true) + " ?",
                [this, guid = m_roles[slot].roleGuid] { RequestDeletion(guid); });
    }
}

/// By the GUID that the question named: a fresh list may have moved the selection since.
void SelectRole::RequestDeletion(uint64_t guid) const
{
    if (!HasRole(SlotOf(guid)))
        return;
    // Only asks the server; the role stays listed until DeleteRole is called.
    auto request = MakeMessage<Proto::DeleteRoleReq>();
    request.roleGuid = guid;
    CNetMgr::GetInstance()->SendPkg(request);
}

void SelectRole::GoBack()
{
    for (int slot = 0; slot < kSlots; ++slot)
        SetChildEnable(InSlot("RoleCreateButton", slot), false);
    LoginRoad::BackToLogin();
    GameWndLibAPI::ClearPlatformAccount();
}

void SelectRole::ResetRole_OnLButtonUp()
{
    // A window that has been closed can still be found by its name, so it must also be live to be
    // used again.
    const RDWnd2DBaseCL* open = FindChild(kRecoverWnd);
    if (!open || !open->IsLiveM())
        (new RecoverRoleList(kRecoverWnd, this))->AttachNode(kChildWndZOrder);
    RefreshRecoverWnd();
}

void SelectRole::RefreshRecoverWnd() const
{
    if (auto* window = FindChild<RecoverRoleList>(kRecoverWnd))
        window->UpdateRoleList(m_recoverable);
}
