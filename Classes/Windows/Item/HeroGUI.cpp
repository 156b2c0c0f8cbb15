/*
 * Lays four child windows over one frame and changes pages by showing and hiding them. A page
 * button leads to SelectPage, which marks the button, hides all four windows and shows those that
 * belong to the index; the package button has a path of its own that borrows the protection page's
 * index. The windows are made once in the constructor and kept in handles, which are asked for a
 * live window at each use, so one that has gone is passed over.
 */
#include "Classes/Windows/Item/HeroGUI.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/Windows/Item/HeroEquiment.h"
#include "Classes/Windows/Item/HeroPropertyGUI.h"
#include "Classes/Windows/Item/HeroProtectSetting.h"
#include "Classes/Windows/Item/HeroSkill.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"

namespace {

/// The page buttons' names, by the page that they mark.
constexpr const char* kPageButtons[HeroGUI::kPageCount] = {"HeroPropertyPage", "HeroSkillPage", "HeroProtectPage"};
// Kept out of kPageButtons because it has no Page value; its mark is therefore set and cleared
// separately.
constexpr char kPackagePageButton[] = "HeroPackagePage";
/// The right-hand pages lie beside the equipment, which fills the left of the panel.
constexpr int kRightPageX = 320;

bool IsPage(int index)
{
    return index >= 0 && index < HeroGUI::kPageCount;
}

void Show(const WndHandle<RDWnd2DBaseCL>& page, bool visible)
{
    if (RDWnd2DBaseCL* window = page.GetLive())
        window->SetVisibleM(visible);
}

}  // namespace

template <class Window>
RDWnd2DBaseCL* HeroGUI::AddPage(const char* name, int x, bool visible)
{
    RDWnd2DBaseCL* window = new Window(name, this);
    window->AttachNode();
    // Needs the node, so AttachNode has to come first.
    window->GetNode()->SetZOrder(1);
    window->SetPosM(x, 0);
    // A page lies over the panel, page buttons included: only its controls take touches.
    window->SetSizeM(0, 0);
    window->SetVisibleM(visible);
    return window;
}

HeroGUI::HeroGUI(const std::string& name) : GameWnd(name)
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    PlayOpenAndCloseSounds();
    Build("HeroGUI");
    AddFlagsM(kWndTopOnActivate);
    for (const char* backdrop : {"GUI_2", "GUI_0"}) {
        // A backdrop is optional in the panel's script.
        if (FindChildM(backdrop))
            IgnoreTouches(backdrop);
    }
    OnTap(kPageButtons[kProperty], [this] { SelectPage(kProperty); });
    OnTap(kPageButtons[kSkill], [this] { SelectPage(kSkill); });
    OnTap(kPageButtons[kProtect], [this] { SelectPage(kProtect); });
    OnTap(kPackagePageButton, &HeroGUI::ShowPackagePage);
    CloseOnTap("Close");
    // The pages come after the panel's own controls. The visible flags already match the property
    // page; SelectPage below then also marks its button.
    m_equipment = WndHandle<RDWnd2DBaseCL>(AddPage<HeroEquiment>("HeroEquiment", 0, true));
    m_property = WndHandle<RDWnd2DBaseCL>(AddPage<HeroPropertyGUI>("HeroPropertyGUI", kRightPageX, true));
    m_skill = WndHandle<RDWnd2DBaseCL>(AddPage<HeroSkill>("HeroSkill", kRightPageX, false));
    m_protect = WndHandle<RDWnd2DBaseCL>(AddPage<HeroProtectSetting>("HeroProtectSetting", 0, false));
    SelectPage(kProperty);
    UpdataHeroProperty();
}

void HeroGUI::CloseM()
{
    // The pages are closed before the panel, and only once: a second call while the panel is
    // closing goes straight to the base.
    if (IsLiveM() && !IsClosing()) {
        for (const auto* page : {&m_skill, &m_equipment, &m_property, &m_protect}) {
            if (RDWnd2DBaseCL* window = page->GetLive())
                window->CloseM();
        }
    }
    GameWnd::CloseM();
}

void HeroGUI::SelectPage(int index)
{
    if (!IsPage(index))
        return;
    // An index of 1 shows equipment and skills, 2 the protection settings alone; 7 has already
    // returned, leaving the current page on show.
    OnActivePage(index);
    HideAllChildDlg();
    Show(m_equipment, index != kProtect);
    Show(m_property, index == kProperty);
    Show(m_skill, index == kSkill);
    Show(m_protect, index == kProtect);
}

void HeroGUI::ShowPackagePage()
{
    // The index stays that of the protection page, but the button pressed is the one marked.
    OnActivePage(kProtect);
    // Both marks must be changed after OnActivePage, which has just marked the protection button
    // and cleared the package one. GetActivePageIdx answers 2 from now on, although the equipment
    // is what shows.
    if (auto* protect = FindChild<RDWnd2DButtonCL>(kPageButtons[kProtect]))
        protect->SetIsActivePageBtn(false);
    if (auto* button = FindChild<RDWnd2DButtonCL>(kPackagePageButton))
        button->SetIsActivePageBtn(true);
    HideAllChildDlg();
    Show(m_equipment, true);
}

// Records the index and moves the mark, but neither shows nor hides a page; SelectPage and
// ShowPackagePage do that afterwards.
void HeroGUI::OnActivePage(int index)
{
    if (!IsPage(index))
        return;
    m_activePage = index;
    if (auto* button = FindChild<RDWnd2DButtonCL>(kPackagePageButton))
        button->SetIsActivePageBtn(false);
    for (int page = 0; page < kPageCount; ++page) {
        if (auto* button = FindChild<RDWnd2DButtonCL>(kPageButtons[page]))
            button->SetIsActivePageBtn(page == index);
    }
}

void HeroGUI::HideAllChildDlg()
{
    for (const auto* page : {&m_equipment, &m_skill, &m_property, &m_protect})
        Show(*page, false);
}

void HeroGUI::UpdataHeroProperty()
{
    const CPlayer* hero = GameSence::GetInstance()->GetHeroRole();
    if (!IsLiveM() || !hero)
        return;
    SetChildGbk("RoleLevel", Format("%d", hero->GetRoleProperty()[RoleAttr::Level]));
    SetChildGbk("RoleName", hero->GetPlayerName());
}

HeroPropertyGUI* HeroGUI::GetHeroPropertyGUI() const
{
    // The cast holds because the constructor fills this handle from AddPage with the same class; a
    // page that has gone gives null. The two getters below rely on the same pairing.
    return static_cast<HeroPropertyGUI*>(m_property.GetLive());
}

HeroSkill* HeroGUI::GetHeroSkillGUI() const
{
    return static_cast<HeroSkill*>(m_skill.GetLive());
}

HeroEquiment* HeroGUI::GetHeroEquiment() const
{
    return static_cast<HeroEquiment*>(m_equipment.GetLive());
}
