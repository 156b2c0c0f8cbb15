// The title dialog: in its first mode it gives the member chosen on the member page a title; in its second the
// leader creates, renames and deletes titles.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "Network/Protocol/Records/FamilyRecords.h"

#include <memory>

class FamilyTitleWnd : public GameWnd {
public:
    enum Mode : int { kGiveTitle = 0, kEditTitles = 1 };

    explicit FamilyTitleWnd(const std::string& name);

    /// The rows of a title list: from the second lowest id up, then the lowest; none with three titles or fewer.
    static std::vector<std::string> TitleRows();

    void SetInfo(int mode, const Proto::MEMBER_INFO* member);
    void ShowButtons();
    void UpdateUI_Titles();
    int LBGetCurSel() const;
    std::string LBGetCurSelStr() const;
    /// -1 without a selection.
    int GetCurSelTitleID() const;

    void SetBtn_OnLButtonUp();
    void CreateBtn_OnLButtonUp();
    void EditBtn_OnLButtonUp();
    void DelBtn_OnLButtonUp();
    void CloseBtn_OnLButtonUp() { CloseM(); }

private:
    int m_mode = kGiveTitle;
    std::unique_ptr<Proto::MEMBER_INFO> m_member = std::make_unique<Proto::MEMBER_INFO>();
};
