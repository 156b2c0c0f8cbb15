// The main panels, by the names under which scripts and links know them.
#include "Classes/Windows/Common/GUIFormManager.h"

#include "Classes/DataMgr/CRankDataMgr.h"
#include "Classes/Windows/Activity/BigMapWindow.h"
#include "Classes/Windows/Hud/GameMainBar.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Item/RoleGUI.h"
#include "Classes/Windows/Item/RoleSkill.h"
#include "Classes/Windows/Quest/TaskWindow.h"

#include <algorithm>

namespace {

struct Panel {
    std::string_view displayName;
    std::string_view className;  ///< Empty for a part of the main interface, which neither opens nor closes.
    void (*show)() = nullptr;    ///< In place of opening the class.
    RDWnd2DBaseCL* (*get)() = nullptr;
};

void ShowBigMap()
{
    BigMapWindow::Open();
}

void ShowSkills()
{
    if (RoleGUI* panel = ShowWnd<RoleGUI>())
        panel->ShowRoleSkill();
}

RDWnd2DBaseCL* GetSkills()
{
    ShowSkills();
    const RoleGUI* panel = GetWnd<RoleGUI>();
    return panel ? panel->GetRoleSkill() : nullptr;
}

void ShowCharacter()
{
    if (RoleGUI* panel = ShowWnd<RoleGUI>())
        panel->ShowEquipment();
}

/// The window opens when the answer arrives.
void AskForRanks()
{
    CRankDataMgr::GetInstance()->FirstReq();
}

RDWnd2DBaseCL* GetMainBar()
{
    return GameMainInterface::FindMainBar();
}

RDWnd2DBaseCL* GetTaskTracker()
{
    return TaskWindow::Find();
}

constexpr Panel kPanels[] = {
    {"包裹", "Package"},
    {"大地图", "BigMapWindow", ShowBigMap},
    {"人物面板", "RoleGUI", ShowCharacter},
    {"任务面板", "QuestDlg"},
    {"邮件", "MailWnd"},
    {"技能", "RoleGUI", ShowSkills, GetSkills},
    {"系统设置", "SystemSet"},
    {"仓库", "WareHouse"},
    {"高级仓库", "AdvWareHouse"},
    {"商城", "GameMall"},
    {"主界面", {}, nullptr, GetMainBar},
    {"任务追踪面板", {}, nullptr, GetTaskTracker},
    {"VIP", "VipWnd"},
    {"排行榜", "RankWnd", AskForRanks},
    {"活动", "Campaign"},
    {"成就", "AchieveWnd"},
    {"辅助", "GameSettingDlg"},
};

/// An unknown name gives a panel without a class.
Panel FindPanel(std::string_view displayName)
{
    const auto found = std::ranges::find(kPanels, displayName, &Panel::displayName);
    return found != std::end(kPanels) ? *found : Panel{};
}

}  // namespace

void GUIFormManager::ShowWndByName(std::string_view name)
{
    const Panel panel = FindPanel(name);
    if (panel.show)
        panel.show();
    else
        ShowWndByClassName(panel.className);
}

void GUIFormManager::CloseWndByName(std::string_view name)
{
    CloseWndByClassName(FindPanel(name).className);
}

RDWnd2DBaseCL* GUIFormManager::GetWndByName(std::string_view name)
{
    const Panel panel = FindPanel(name);
    return panel.get ? panel.get() : Find(panel.className);
}
