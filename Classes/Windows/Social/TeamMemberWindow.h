// The main interface's panel of the other members' heads: two pages of heads switched by arrows, and a tab that
// slides the panel out of the screen and back.
#pragma once

#include "Classes/Windows/Social/BackdropWnd.h"

class TeamRoleHeadInfo;

class TeamMemberWindow : public BackdropWnd {
public:
    static constexpr int kSlideStep = 10;

    TeamMemberWindow(const std::string& name, RDWndBaseCL* parent);

    /// From the team store.
    void UpdateUI_Members();
    void UpDatedataM() override;

private:
    RDWnd2DBaseCL* Container() const;
    TeamRoleHeadInfo* Head(int slot) const;
    int OtherMembers() const;
    void Slide();

    void HideBtn_OnLButtonUp();
    void ShowBtn_OnLButtonUp();
    void TurnPage(bool toFirst);

    int m_speed = 0;
    int m_panelWidth = 0;
    int m_rowHeight = 0;
    int m_rows;
    bool m_firstPage = true;
    bool m_hidden;
};
