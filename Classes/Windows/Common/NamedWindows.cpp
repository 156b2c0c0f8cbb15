#include "Classes/Windows/Common/NamedWindows.h"

#include "Classes/Windows/Activity/AchieveWnd.h"
#include "Classes/Windows/Activity/BigMapWindow.h"
#include "Classes/Windows/Activity/Campaign.h"
#include "Classes/Windows/Activity/CampaignLeft.h"
#include "Classes/Windows/Activity/GodsMagicBox.h"
#include "Classes/Windows/Activity/LuckyMagicBox.h"
#include "Classes/Windows/Activity/QuestionWnd.h"
#include "Classes/Windows/Activity/VipWnd.h"
#include "Classes/Windows/Activity/WorldMapWnd.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Hud/OtherRoleHeadInfo.h"
#include "Classes/Windows/Hud/ProgressBar.h"
#include "Classes/Windows/Hud/SysAnnWindow.h"
#include "Classes/Windows/Item/EnhanceProperty.h"
#include "Classes/Windows/Item/HeroGUI.h"
#include "Classes/Windows/Item/HeroPackage.h"
#include "Classes/Windows/Item/OtherRoleEquiment.h"
#include "Classes/Windows/Item/Package.h"
#include "Classes/Windows/Item/RoleGUI.h"
#include "Classes/Windows/Item/WareHouse.h"
#include "Classes/Windows/Login/AutoLoginWnd.h"
#include "Classes/Windows/Login/CreateRole.h"
#include "Classes/Windows/Login/LoadingUI.h"
#include "Classes/Windows/Login/LoginGUI.h"
#include "Classes/Windows/Login/SelectRole.h"
#include "Classes/Windows/Login/ServerSelect.h"
#include "Classes/Windows/Login/WebViewWnd.h"
#include "Classes/Windows/Quest/AutoPathWnd.h"
#include "Classes/Windows/Quest/NpcTalk.h"
#include "Classes/Windows/Quest/QuestDlg.h"
#include "Classes/Windows/Quest/TaskOperationDlg.h"
#include "Classes/Windows/Settings/GameSettingDlg.h"
#include "Classes/Windows/Settings/SystemSet.h"
#include "Classes/Windows/Social/ChatBlockListWnd.h"
#include "Classes/Windows/Social/FriendChatRecordWnd.h"
#include "Classes/Windows/Social/FriendChatWnd.h"
#include "Classes/Windows/Social/FriendWindow.h"
#include "Classes/Windows/Social/MailListWnd.h"
#include "Classes/Windows/Social/MailWnd.h"
#include "Classes/Windows/Social/OtherHeaderMenu.h"
#include "Classes/Windows/Social/RankWnd.h"
#include "Classes/Windows/Social/TeamWnd.h"
#include "Classes/Windows/Trade/FixSellItemGUI.h"
#include "Classes/Windows/Trade/ItemExchange.h"
#include "Classes/Windows/Trade/NpcShop.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

struct Options {
    std::optional<LuaEvent> event = {};
    int zOrder = 1;
    bool hidesOnClose = false;
    bool inNameMap = true;
};

template <class Window>
NamedWindow Row(std::string_view name, const Options& options = {})
{
    const auto make = [](const std::string& windowName) -> RDWnd2DBaseCL* { return new Window(windowName); };
    return {name, typeid(Window), make, options.event, options.zOrder, options.hidesOnClose, options.inNameMap};
}

/// A window that the game makes itself, with arguments of its own: the row builds it bare, for the window test.
template <class Window, RDWnd2DBaseCL* (*Make)(const std::string&)>
NamedWindow OwnRow(std::string_view name)
{
    return {name, typeid(Window), Make, std::nullopt, 1, false, false};
}

RDWnd2DBaseCL* MakeFriendChatWnd(const std::string& name)
{
    return new FriendChatWnd("", name.c_str(), RDGetUIManager()->GetRootWnd());
}

RDWnd2DBaseCL* MakeFriendChatRecordWnd(const std::string& name)
{
    return new FriendChatRecordWnd(name.c_str(), RDGetUIManager()->GetRootWnd());
}

}  // namespace

std::span<const NamedWindow> GetNamedWindows()
{
    // One line a window, in any order: Row<Package>("Package", {.event = LuaEvent::PackageOpened}),
    static const NamedWindow kWindows[] = {
        // clang-format off
        Row<GameMainInterface>("GameMainInterface", {.event = LuaEvent::MainInterfaceOpened}),
        Row<OtherRoleHeadInfo>("OtherRoleHeadInfo"),
        Row<Package>("Package", {.event = LuaEvent::PackageOpened}),
        Row<RoleGUI>("RoleGUI", {.event = LuaEvent::RoleGUIOpened}),
        Row<HeroGUI>("HeroGUI", {.event = LuaEvent::HeroGUIOpened}),
        Row<HeroPackage>("HeroPackage", {.event = LuaEvent::HeroPackageOpened}),
        Row<EnhanceProperty>("EnhanceProperty"),
        Row<OtherRoleEquiment>("OtherRoleEquiment", {.zOrder = 50}),
        Row<ChatBlockListWnd>("ChatBlockListWnd"),
        Row<FriendWindow>("FriendWindow", {.event = LuaEvent::FriendWindowOpened}),
        OwnRow<FriendChatWnd, MakeFriendChatWnd>("FriendChatWnd"),
        OwnRow<FriendChatRecordWnd, MakeFriendChatRecordWnd>("FriendChatRecordWnd"),
        Row<TeamWnd>("TeamWnd"),
        Row<OtherHeaderMenu>("OtherHeaderMenu", {.zOrder = OtherHeaderMenu::kZOrder, .inNameMap = false}),
        Row<MailListWnd>("MailListWnd", {.event = LuaEvent::MailListOpened}),
        Row<MailWnd>("MailWnd"),
        Row<RankWnd>("RankWnd", {.event = LuaEvent::RankWndOpened}),
        Row<ProgressBar>("ProgressBar"),
        Row<SysAnnWindow>("SysAnnWindow"),
        Row<SystemSet>("SystemSet", {.event = LuaEvent::SystemSetOpened}),
        Row<GameSettingDlg>("GameSettingDlg", {.event = LuaEvent::GameSettingDlgOpened}),
        Row<NpcTalk>("NpcTalk"),
        Row<AutoPathWnd>("AutoPathWnd", {.zOrder = 0}),
        Row<BigMapWindow>("BigMapWindow", {.event = LuaEvent::BigMapOpened}),
        Row<AchieveWnd>("AchieveWnd"),
        Row<Campaign>("Campaign", {.event = LuaEvent::CampaignOpened}),
        Row<CampaignLeft>("CampaignLeft"),
        Row<GodsMagicBox>("GodsMagicBox"),
        Row<LuckyMagicBox>("LuckyMagicBox"),
        Row<QuestionWnd>("QuestionWnd"),
        Row<VipWnd>("VipWnd", {.event = LuaEvent::VipWndOpened}),
        Row<WorldMapWnd>("WorldMapWnd"),
        Row<LoadingUI>("LoadingUI"),
        Row<WebViewWnd>("WebViewWnd"),
        Row<ServerSelect>("ServerSelect"),
        Row<LoginGUI>("LoginGUI"),
        Row<AutoLoginWnd>("AutoLoginWnd"),
        Row<SelectRole>("SelectRole"),
        Row<CreateRole>("CreateRole"),
        Row<QuestDlg>("QuestDlg", {.event = LuaEvent::QuestDlgOpened}),
        Row<TaskOperationDlg>("TaskOperationDlg"),
        Row<NpcShop>("NpcShop"),
        Row<ItemExchange>("ItemExchange"),
        Row<FixSellItemGUI>("FixSellItemGUI"),
        Row<WareHouse>("WareHouse", {.event = LuaEvent::WareHouseOpened}),
        Row<AdvWareHouse>("AdvWareHouse", {.event = LuaEvent::AdvWareHouseOpened}),
        // clang-format on
    };
    return kWindows;
}
