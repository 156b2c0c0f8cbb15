// The member page of the family window: the family's titles, a grid of member names fetched a page at a time, a
// search, the buttons that invite, remove, leave and hand out titles, and a menu on a member. The member card and
// the title dialog open beside it.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Common/ListPager.h"
#include "Classes/Windows/Common/RowMenu.h"
#include "QVGUI/Core/WndHandle.h"

namespace Proto {
struct MEMBER_INFO;
}

class FamilyMemberInfoWnd;
class FamilyMemberWndMenu;

class FamilyMemberWnd : public GameWnd {
public:
    static constexpr int kPageSize = 24;
    static constexpr int kColumns = 4;

    FamilyMemberWnd(const std::string& name, RDWnd2DBaseCL* parent);

    // From the store and the family window.

    void UpdateUI_Members();
    void UpdateUI_Titles();
    void UpdateUI_MemberBasic();
    void Reflesh();
    void UpDatedataM() override;
    /// The log is GBK.
    void ShowInfo(const std::string& log);

    /// Asks for a page of members, from 1, of the selected title or whose names hold `name`.
    void GetMembersByTitleAndPage(int page, const std::string& name);
    void TitleLB_OnSelectChange();

    const Proto::MEMBER_INFO* MembersLBGetCurSelObj() const;
    /// Null when nobody is selected or the selected member is no longer on the page.
    const Proto::MEMBER_INFO* GetSelectedMember() const;
    FamilyMemberInfoWnd* GetFamilyMemberInfoWnd();
    void DisplayPlayerInfo(const Proto::MEMBER_INFO* member);
    std::string TitlesLBGetCurStr() const;
    const ListPager& GetPager() const { return m_pager; }

    // The menu's actions, on the selected member.

    void AddFriendHandler();
    void TeamInviteHandler();
    void SetToPrivateChatHandler();
    void CopyNameHandler();
    void AddBlackListHandler();
    void ShowPlayerInfoHandler();

private:
    /// Beside the family window, within the screen.
    void PlaceMemberCard(FamilyMemberInfoWnd& card) const;
    void SearchMemberBtn_OnLButtonUp();
    void AddBtn_OnLButtonUp();
    void ApplyListBtn_OnLButtonUp();
    void DelBtn_OnLButtonUp();
    void QuitBtn_OnLButtonUp();
    void TitleResetBtn_OnLButtonUp();
    void TitleEditBtn_OnLButtonUp();
    void TitleSetBtn_OnLButtonUp();
    void MembersLB_OnLButtonUp();
    void MembersLB_OnRButtonUp();
    void RichEdit_OnPosChange();
    void RequestPage(int index, const std::string& name);
    void SetTitleButtonsEnabled(bool enable) const;
    /// The family window's button.
    RDWnd2DBaseCL* ApplyListButton() const;
    std::string SelectedName() const;

    RowMenu<FamilyMemberWndMenu> m_menu;
    uint64_t m_selectedId = 0;
    ListPager m_pager{kPageSize};
    /// What the pages show: a name searched for, else the selected title.
    std::string m_searched;
};
