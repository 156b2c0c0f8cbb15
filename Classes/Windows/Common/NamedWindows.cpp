/*
 * Holds the table of the windows that can be opened by type or name, together with the factories
 * that its rows carry. Row serves the windows whose constructor needs just a name and takes its
 * settings from Options; OwnRow serves the few that come with a factory function and fixed
 * settings. Both only fill in a NamedWindow: no window exists until somebody calls the row's make
 * with a name. GetNamedWindows builds the table on its first call and hands out a view of it, so
 * later callers share the same rows.
 */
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
#include "Classes/Windows/Hud/PaymentWnd.h"
#include "Classes/Windows/Hud/ProgressBar.h"
#include "Classes/Windows/Hud/SysAnnWindow.h"
#include "Classes/Windows/Item/EnhanceChange.h"
#include "Classes/Windows/Item/EnhanceProperty.h"
#include "Classes/Windows/Item/EnhanceTransfer.h"
#include "Classes/Windows/Item/EquimentEnhance2.h"
#include "Classes/Windows/Item/EquimentIdentify.h"
#include "Classes/Windows/Item/HeroGUI.h"
#include "Classes/Windows/Item/HeroPackage.h"
#include "Classes/Windows/Item/HorseIdentify.h"
#include "Classes/Windows/Item/HorseRestore.h"
#include "Classes/Windows/Item/OtherRoleEquiment.h"
#include "Classes/Windows/Item/Package.h"
#include "Classes/Windows/Item/RoleGUI.h"
#include "Classes/Windows/Item/WareHouse.h"
#include "Classes/Windows/Login/AutoLoginWnd.h"
#include "Classes/Windows/Login/BindPhoneWnd.h"
#include "Classes/Windows/Login/BindPhoneWnd2.h"
#include "Classes/Windows/Login/CreateRole.h"
#include "Classes/Windows/Login/LoadingUI.h"
#include "Classes/Windows/Login/LoginGUI.h"
#include "Classes/Windows/Login/PhoneLoginWnd.h"
#include "Classes/Windows/Login/QuickRegWnd.h"
#include "Classes/Windows/Login/RegisterAccountWnd.h"
#include "Classes/Windows/Login/RegisterPhoneWnd.h"
#include "Classes/Windows/Login/RetakePasswordWnd.h"
#include "Classes/Windows/Login/SelectRole.h"
#include "Classes/Windows/Login/ServerSelect.h"
#include "Classes/Windows/Login/WebViewWnd.h"
#include "Classes/Windows/Moba/MOBAFriendUI.h"
#include "Classes/Windows/Moba/MOBALoadingUI.h"
#include "Classes/Windows/Moba/MOBALobby.h"
#include "Classes/Windows/Moba/MOBALobbyChatWindow.h"
#include "Classes/Windows/Moba/MOBASelectRole.h"
#include "Classes/Windows/Quest/AutoPathWnd.h"
#include "Classes/Windows/Quest/NpcTalk.h"
#include "Classes/Windows/Quest/QuestDlg.h"
#include "Classes/Windows/Quest/TaskOperationDlg.h"
#include "Classes/Windows/Settings/GameSettingDlg.h"
#include "Classes/Windows/Settings/SystemSet.h"
#include "Classes/Windows/Social/ChatBlockListWnd.h"
#include "Classes/Windows/Social/FamilyApplierWnd.h"
#include "Classes/Windows/Social/FamilyListWnd.h"
#include "Classes/Windows/Social/FamilyNoticeEditWnd.h"
#include "Classes/Windows/Social/FamilyTitleWnd.h"
#include "Classes/Windows/Social/FamilyWnd.h"
#include "Classes/Windows/Social/FriendChatRecordWnd.h"
#include "Classes/Windows/Social/FriendChatWnd.h"
#include "Classes/Windows/Social/FriendWindow.h"
#include "Classes/Windows/Social/MailListWnd.h"
#include "Classes/Windows/Social/MailWnd.h"
#include "Classes/Windows/Social/OtherHeaderMenu.h"
#include "Classes/Windows/Social/RankWnd.h"
#include "Classes/Windows/Social/TeamWnd.h"
#include "Classes/Windows/Trade/DealerWnd.h"
#include "Classes/Windows/Trade/DelegateBuy.h"
#include "Classes/Windows/Trade/DelegateSell.h"
#include "Classes/Windows/Trade/FixSellItemGUI.h"
#include "Classes/Windows/Trade/GameMall.h"
#include "Classes/Windows/Trade/GameStall.h"
#include "Classes/Windows/Trade/GameStallUpload.h"
#include "Classes/Windows/Trade/ItemExchange.h"
#include "Classes/Windows/Trade/MarketBuy.h"
#include "Classes/Windows/Trade/MarketSell.h"
#include "Classes/Windows/Trade/NpcShop.h"
#include "Classes/Windows/Trade/StallLog.h"
#include "Classes/Windows/Trade/StallPrice.h"
#include "Classes/Windows/Trade/VisitStallNew.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

/// A question that waits for an answer stands over every window, below only the menus and the message boxes.
constexpr int kAwaitsAnswerZOrder = 800;

// The settings of a Row, each with a default, so that a line of the table names only what differs.
// It must stay an aggregate, as the lines use designated initializers, and C++ wants those in the
// order of the fields here: {.zOrder = 50, .closesOnLeaving = true} compiles, the reverse does
// not. A field added here reaches the table only when Row passes it on.
struct Options {
    // Empty for an ordinary window such as ProgressBar. Package sets PackageOpened and thereby
    // becomes a main window, with the behaviour on closing that comes with it.
    std::optional<LuaEvent> event = {};
    // Read against the usual level of 1: OtherRoleHeadInfo with -1 and AutoPathWnd with 0 lie
    // under the usual windows, OtherRoleEquiment with 50 and QuestionWnd with 800 over them.
    int zOrder = NamedWindow::kUsualZOrder;
    bool hidesOnClose = false;
    // True unless a line says otherwise, as the one for OtherHeaderMenu does. OwnRow does not use
    // Options and passes false by itself.
    bool inNameMap = true;
    // Off by default, so a window that must not outlast the world has to ask for it; a new line
    // without it stays open on leaving. ServerSelect has it off, and it is the window that
    // DOKickfromServer shows at the end of leaving.
    bool closesOnLeaving = false;
};

// Makes the row for a class that derives from RDWnd2DBaseCL and can be constructed from a
// std::string alone; for another class the line does not compile. The row keeps the name as a
// string_view, so the characters must live as long as the table, which string literals do.
// Row<OtherRoleEquiment>("OtherRoleEquiment", {.zOrder = 50}) gives a row with no event, level 50,
// in the name map, and left open on leaving the world.
template <class Window>
NamedWindow Row(std::string_view name, const Options& options = {})
{
    // The lambda captures nothing and can therefore turn into the plain function pointer that
    // NamedWindow::make is; capturing the options, for example, would break that. The return type
    // is spelled out because the lambda would otherwise return Window*, and its pointer type would
    // not match. Whoever calls it receives a bare pointer to a new window.
    const auto make = [](const std::string& windowName) -> RDWnd2DBaseCL* { return new Window(windowName); };
    // Filled by position, in the order of NamedWindow's fields. Take care at the end, where three
    // bools stand side by side: two of them swapped would still compile and quietly change how the
    // window closes or whether its name is found.
    return {name,
            typeid(Window),
            make,
            options.event,
            options.zOrder,
            options.hidesOnClose,
            options.inNameMap,
            options.closesOnLeaving};
}

/// A window that the game makes itself, with arguments of its own: the row builds it bare, for the window test.
template <class Window, RDWnd2DBaseCL* (*Make)(const std::string&)>
NamedWindow OwnRow(std::string_view name)
{
    // By position again: no event, the usual level 1, hidesOnClose false, inNameMap false. The
    // last field is not given and keeps its default, so leaving the world does not close these
    // windows by way of the table, and the operations that take a class name do not reach them.
    return {name, typeid(Window), Make, std::nullopt, 1, false, false};
}

// The root window becomes the parent. It is looked up when the window is made and not when the
// table is built, so GetNamedWindows may run before the UI manager is ready, but this function may
// not.
RDWnd2DBaseCL* MakeFriendChatWnd(const std::string& name)
{
    // The name is the second argument here, unlike in the factories below; the first is left
    // empty.
    return new FriendChatWnd("", name.c_str(), RDGetUIManager()->GetRootWnd());
}

// Has the same need of a ready UI manager as MakeFriendChatWnd, since it too asks for the root
// window at the call.
RDWnd2DBaseCL* MakeFriendChatRecordWnd(const std::string& name)
{
    return new FriendChatRecordWnd(name.c_str(), RDGetUIManager()->GetRootWnd());
}

// Gives the root window as the parent, which MakeStallPrice does without.
RDWnd2DBaseCL* MakeStallLog(const std::string& name)
{
    return new StallLog(name, RDGetUIManager()->GetRootWnd());
}

// Needs no more than the name, just what Row would pass. The difference lies in the settings: a
// plain Row<StallPrice> would leave inNameMap true, and the operations that take a class name
// would then reach the window.
RDWnd2DBaseCL* MakeStallPrice(const std::string& name)
{
    return new StallPrice(name);
}

}  // namespace

// The rows are built once, on the first call, and are const from then on. The language guards this
// against two threads calling at once. The span points into static storage, so callers may keep it
// while the program runs. To add a window, include its header above, since typeid and new need the
// complete class, and add a line; the length of the array follows from the list.
std::span<const NamedWindow> GetNamedWindows()
{
    // One line a window, in any order: Row<Package>("Package", {.event = LuaEvent::PackageOpened}). Leaving the world
    // closes those marked closesOnLeaving, from the first line down.
    static const NamedWindow kWindows[] = {
        // clang-format off
        Row<GameMainInterface>("GameMainInterface", {.event = LuaEvent::MainInterfaceOpened, .closesOnLeaving = true}),
        Row<OtherRoleHeadInfo>("OtherRoleHeadInfo", {.zOrder = -1, .closesOnLeaving = true}),
        Row<Package>("Package", {.event = LuaEvent::PackageOpened, .closesOnLeaving = true}),
        Row<RoleGUI>("RoleGUI", {.event = LuaEvent::RoleGUIOpened, .closesOnLeaving = true}),
        Row<HeroGUI>("HeroGUI", {.event = LuaEvent::HeroGUIOpened, .closesOnLeaving = true}),
        Row<HeroPackage>("HeroPackage", {.event = LuaEvent::HeroPackageOpened}),
        Row<EnhanceProperty>("EnhanceProperty"),
        Row<EquimentEnhance>("EquimentEnhance", {.closesOnLeaving = true}),
        Row<EquimentEnhance2>("EquimentEnhance2", {.closesOnLeaving = true}),
        Row<EquimentIdentify>("EquimentIdentify", {.closesOnLeaving = true}),
        Row<EnhanceChange>("EnhanceChange", {.closesOnLeaving = true}),
        Row<EnhanceTransfer>("EnhanceTransfer", {.closesOnLeaving = true}),
        Row<HorseIdentify>("HorseIdentify", {.closesOnLeaving = true}),
        Row<HorseRestore>("HorseRestore", {.closesOnLeaving = true}),
        Row<OtherRoleEquiment>("OtherRoleEquiment", {.zOrder = 50}),
        Row<ChatBlockListWnd>("ChatBlockListWnd", {.closesOnLeaving = true}),
        Row<FriendWindow>("FriendWindow", {.event = LuaEvent::FriendWindowOpened, .closesOnLeaving = true}),
        OwnRow<FriendChatWnd, MakeFriendChatWnd>("FriendChatWnd"),
        OwnRow<FriendChatRecordWnd, MakeFriendChatRecordWnd>("FriendChatRecordWnd"),
        Row<TeamWnd>("TeamWnd", {.closesOnLeaving = true}),
        Row<FamilyWnd>("FamilyWnd", {.event = LuaEvent::FamilyWndOpened, .closesOnLeaving = true}),
        Row<FamilyApplierWnd>("FamilyApplierWnd", {.closesOnLeaving = true}),
        Row<FamilyNoticeEditWnd>("FamilyNoticeEditWnd", {.closesOnLeaving = true}),
        Row<FamilyTitleWnd>("FamilyTitleWnd", {.closesOnLeaving = true}),
        Row<FamilyListWnd>("FamilyListWnd", {.closesOnLeaving = true}),
        Row<OtherHeaderMenu>("OtherHeaderMenu", {.zOrder = OtherHeaderMenu::kZOrder, .inNameMap = false}),
        Row<MailListWnd>("MailListWnd", {.event = LuaEvent::MailListOpened, .closesOnLeaving = true}),
        Row<MailWnd>("MailWnd", {.closesOnLeaving = true}),
        Row<RankWnd>("RankWnd", {.event = LuaEvent::RankWndOpened, .closesOnLeaving = true}),
        Row<ProgressBar>("ProgressBar"),
        // Under every window: in the world it lies on the main interface.
        Row<SysAnnWindow>("SysAnnWindow", {.zOrder = SysAnnWindow::kZOrder, .closesOnLeaving = true}),
        Row<SystemSet>("SystemSet", {.event = LuaEvent::SystemSetOpened}),
        Row<GameSettingDlg>("GameSettingDlg", {.event = LuaEvent::GameSettingDlgOpened, .closesOnLeaving = true}),
        Row<NpcTalk>("NpcTalk", {.closesOnLeaving = true}),
        Row<AutoPathWnd>("AutoPathWnd", {.zOrder = 0, .closesOnLeaving = true}),
        Row<BigMapWindow>("BigMapWindow", {.event = LuaEvent::BigMapOpened, .closesOnLeaving = true}),
        Row<AchieveWnd>("AchieveWnd", {.closesOnLeaving = true}),
        Row<Campaign>("Campaign", {.event = LuaEvent::CampaignOpened, .closesOnLeaving = true}),
        Row<CampaignLeft>("CampaignLeft", {.closesOnLeaving = true}),
        Row<LoadingUI>("LoadingUI", {.closesOnLeaving = true}),
        Row<GodsMagicBox>("GodsMagicBox", {.closesOnLeaving = true}),
        Row<LuckyMagicBox>("LuckyMagicBox", {.closesOnLeaving = true}),
        Row<QuestionWnd>("QuestionWnd", {.zOrder = kAwaitsAnswerZOrder, .closesOnLeaving = true}),
        Row<VipWnd>("VipWnd", {.event = LuaEvent::VipWndOpened, .closesOnLeaving = true}),
        Row<WorldMapWnd>("WorldMapWnd", {.closesOnLeaving = true}),
        Row<WebViewWnd>("WebViewWnd"),
        Row<ServerSelect>("ServerSelect"),
        Row<LoginGUI>("LoginGUI", {.closesOnLeaving = true}),
        Row<AutoLoginWnd>("AutoLoginWnd", {.closesOnLeaving = true}),
        Row<SelectRole>("SelectRole", {.closesOnLeaving = true}),
        Row<CreateRole>("CreateRole", {.closesOnLeaving = true}),
        Row<QuestDlg>("QuestDlg", {.event = LuaEvent::QuestDlgOpened, .closesOnLeaving = true}),
        Row<TaskOperationDlg>("TaskOperationDlg", {.closesOnLeaving = true}),
        Row<NpcShop>("NpcShop", {.closesOnLeaving = true}),
        Row<ItemExchange>("ItemExchange", {.closesOnLeaving = true}),
        Row<FixSellItemGUI>("FixSellItemGUI", {.closesOnLeaving = true}),
        Row<WareHouse>("WareHouse", {.event = LuaEvent::WareHouseOpened, .closesOnLeaving = true}),
        Row<AdvWareHouse>("AdvWareHouse", {.event = LuaEvent::AdvWareHouseOpened, .closesOnLeaving = true}),
        Row<RegisterAccountWnd>("RegisterAccountWnd", {.closesOnLeaving = true}),
        Row<RegisterPhoneWnd>("RegisterPhoneWnd", {.closesOnLeaving = true}),
        Row<QuickRegWnd>("QuickRegWnd", {.closesOnLeaving = true}),
        Row<RetakePasswordWnd>("RetakePasswordWnd", {.closesOnLeaving = true}),
        Row<BindPhoneWnd>("BindPhoneWnd", {.closesOnLeaving = true}),
        Row<BindPhoneWnd2>("BindPhoneWnd2", {.closesOnLeaving = true}),
        Row<PhoneLoginWnd>("PhoneLoginWnd", {.closesOnLeaving = true}),
        Row<PaymentWnd>("PaymentWnd", {.closesOnLeaving = true}),
        Row<GameStall>("GameStall", {.closesOnLeaving = true}),
        Row<GameMall>("GameMall", {.closesOnLeaving = true}),
        Row<DealerWnd>("DealerWnd", {.closesOnLeaving = true}),
        Row<DelegateBuy>("DelegateBuy", {.closesOnLeaving = true}),
        Row<DelegateSell>("DelegateSell", {.closesOnLeaving = true}),
        Row<MarketBuy>("MarketBuy", {.closesOnLeaving = true}),
        Row<MarketSell>("MarketSell", {.closesOnLeaving = true}),
        Row<GameStallUpload>("GameStallUpload", {.closesOnLeaving = true}),
        OwnRow<StallPrice, MakeStallPrice>("StallPrice"),
        OwnRow<StallLog, MakeStallLog>("StallLog"),
        Row<VisitStallNew>("VisitStallNew"),
        Row<MOBASelectRole>("MOBASelectRole", {.closesOnLeaving = true}),
        Row<MOBALobby>("MOBALobby", {.closesOnLeaving = true}),
        Row<MOBALobbyChatWindow>("MOBALobbyChatWindow", {.closesOnLeaving = true}),
        Row<MOBALoadingUI>("MOBALoadingUI", {.closesOnLeaving = true}),
        Row<MOBAFriendUI>("MOBAFriendUI", {.closesOnLeaving = true}),
        // clang-format on
    };
    // The array turns into a span of its address and length; no row is copied.
    return kWindows;
}
