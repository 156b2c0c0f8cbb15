// The deleted roles that the server still keeps; one can be chosen and brought back.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "Network/Protocol/Messages/LoginMessages.h"

class RecoverRoleList final : public GameWnd {
public:
    RecoverRoleList(const std::string& name, RDWndBaseCL* parent);

    /// Selects the first.
    void UpdateRoleList(const std::vector<Proto::ROLE_BRIEF_INFO>& roles);
    static void RequestRecovery(uint64_t guid);

private:
    static constexpr int kNoRow = -1;

    RDWnd2DBaseCL* FindRow(int row) const;
    /// Counts a row of the layout, or a new one.
    void TakeRow(RDWnd2DBaseCL& row);
    void SelectRow(int selected);
    void Recover_OnLButtonUp();

    int m_selectedRow = kNoRow;
    int m_rowCount = 0;
    std::vector<Proto::ROLE_BRIEF_INFO> m_roles;
};
