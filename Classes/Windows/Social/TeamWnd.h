// The window of the player's team: the leader, the other members, and the buttons to form a team, invite, remove
// and leave; its check box says whether others may invite the player. It shows what the team store holds.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/Windows/Social/BackdropWnd.h"

class TeamWnd : public BackdropWnd, public RolePropertyObsever {
public:
    explicit TeamWnd(const std::string& name);
    ~TeamWnd() override;

    /// `joined` when the player has just formed or joined a team.
    void UpdateUI_Members(bool joined);
    /// Shows the invitation switch.
    void UpdataRoleProperty() override;

private:
    void NewAddBtn_OnLButtonUp();
    void DelBtn_OnLButtonUp();
    void LeaveBtn_OnLButtonUp();
    void AllowCB_OnLButtonUp();
    void MemberLB_OnSelectChange(EventDataD& event);
    /// The bar beside the list follows the list's top row, which the wheel moves too.
    void MemberLB_OnPosChange();

    std::string m_selectedName;  ///< GBK
};
