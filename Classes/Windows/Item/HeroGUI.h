// The panel of the player's hero: its equipment on the left, and beside it one of its numbers and its skills; the
// protection settings take the whole panel. It lives only while the hero is out.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/Windows/Common/GameWnd.h"

class HeroEquiment;
class HeroPropertyGUI;
class HeroSkill;

class HeroGUI final : public GameWnd, public RolePropertyObsever {
public:
    enum Page : int { kProperty, kSkill, kProtect, kPageCount };

    explicit HeroGUI(const std::string& name);

    /// Any number beyond the pages does nothing.
    void SelectPage(int index);
    int GetActivePageIdx() const { return m_activePage; }

    HeroPropertyGUI* GetHeroPropertyGUI() const;
    HeroSkill* GetHeroSkillGUI() const;
    HeroEquiment* GetHeroEquiment() const;

    void OnActivePage(int index);
    void HideAllChildDlg();
    void UpdataRoleProperty() override {}
    void UpdataHeroProperty() override;
    void CloseM() override;

private:
    template <class Window>
    RDWnd2DBaseCL* AddPage(const char* name, int x, bool visible);
    /// The equipment page alone, with the package page's button marked.
    void ShowPackagePage();

    int m_activePage = kProperty;
    WndHandle<RDWnd2DBaseCL> m_equipment;
    WndHandle<RDWnd2DBaseCL> m_property;
    WndHandle<RDWnd2DBaseCL> m_skill;
    WndHandle<RDWnd2DBaseCL> m_protect;
};
