// The player's character panel: seven page buttons over seven pages, of which one shows at a time. Page 0, the
// equipment, is the item window that takes what the package hands on while it shows.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class RoleEquiment;
class RoleSkill;
class PlayerTitle;

class RoleGUI final : public GameWnd {
public:
    enum Page : int {
        kEquipment,
        kProperty,
        kStatus,
        kSkill,
        kTitle,
        kOther,
        kSkillSet,
        kPageCount,
    };

    explicit RoleGUI(const std::string& name);

    /// Any number beyond the pages does nothing. Page 0 shows without taking items from the package.
    void SelectPage(int index);
    void ShowEquipment();
    void ShowRoleSkill();
    int GetActivePageIdx() const { return m_activePage; }

    RoleEquiment* GetRoleEquiment() const;
    RoleSkill* GetRoleSkill() const;
    PlayerTitle* GetPlayerTitle() const;
    /// After the worn items have changed.
    void UpdateDataTOGUI();

    void OnActivePage(int index);
    void HideAllChildDlg();
    void CloseM() override;

private:
    template <class Window>
    void AddPage(Page page);
    void ShowPage(int index, bool takesItems);

    int m_activePage = kEquipment;
    std::array<WndHandle<RDWnd2DBaseCL>, kPageCount> m_pages;
};
