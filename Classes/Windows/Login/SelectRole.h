// The account's roles in three slots: to enter the world with one, to delete one, or to go on and create one.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Login/LoginRoad.h"
#include "Network/Protocol/Messages/LoginMessages.h"

class SelectRole final : public GameWnd {
public:
    using Role = Proto::ROLE_BRIEF_INFO;
    static constexpr int kSlots = 3;

    explicit SelectRole(const std::string& name);

    // What the server says

    void OnRoleListAck();
    /// The slots keep their content.
    void ClearRole();
    void AddSelectRole(const Role& role);
    void AddRecoverRole(const Role& role) { m_recoverable.push_back(role); }
    void DeleteRole(uint64_t guid);
    void OnReconverRole(uint64_t guid);

    // What the player does

    /// A slot without a role selects none.
    void OnSelect(int slot) { m_selected = HasRole(slot) ? slot : kNoSlot; }
    /// Nothing for a GUID that is not listed.
    void SetSelectRoleGUID(uint64_t guid);
    void OnLButEnterGame();
    void OnLButCreateRole();
    /// Asks first.
    void OnDeletRole(int slot);

    const std::vector<Role>& GetSelectRoleList() const { return m_roles; }
    const std::vector<Role>& GetRecoverRoleList() const { return m_recoverable; }

    void UpDatedataM() override;
    void CloseM() override;

private:
    static constexpr int kNoSlot = -1;

    bool HasRole(int slot) const { return slot >= 0 && slot < std::ssize(m_roles); }
    /// The number of roles when none has the GUID.
    int SlotOf(uint64_t guid) const;
    void ShowRole(int slot, const Role& role) const;
    void HideRole(int slot) const;
    void FillSlot(int slot, const Role* role) const;
    void ShiftPortraits(int freedSlot) const;
    void ShowWaitBox();
    void EnterGame();
    void RequestDeletion(uint64_t guid) const;
    void GoBack();
    void ResetRole_OnLButtonUp();
    void RefreshRecoverWnd() const;

    std::vector<Role> m_roles;
    std::vector<Role> m_recoverable;
    int m_selected = kNoSlot;
    LoginRoad::RoleEntry m_entry;
    WndHandle<> m_waitBox;
};
