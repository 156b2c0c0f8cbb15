/*
 * Shows the market's orders on three pages, one for sell orders, one for buy orders and one for
 * the player's own, and opens the dialogs that trade on them. A page button switches the controls
 * through Show and sends a request; the answer comes back later to the UpdateUI overload of its
 * kind, which fills the rows. The sell and buy pages share the list, the tree, the search field
 * and the paging buttons, so m_nPageKind decides what a request asks for and which answer is
 * drawn. The orders drawn are also kept in vectors in row order, and the row buttons, the menu and
 * the cancel button find their order there by row number.
 */
#include "Classes/Windows/Trade/DealerWnd.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GUIPublicApi.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Classes/Windows/Trade/DealerWndMenu.h"
#include "Classes/Windows/Trade/DelegateBuy.h"
#include "Classes/Windows/Trade/DelegateSell.h"
#include "Classes/Windows/Trade/MarketBuy.h"
#include "Classes/Windows/Trade/MarketOrders.h"
#include "Classes/Windows/Trade/MarketSell.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/MarketMessages.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DComboBoxCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "QVGUI/Controls/RDWnd2DTreeCtrlCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <cstdio>
#include <utility>

namespace {

constexpr char kSearch[] = "EDT_SEARCH";
constexpr char kTreeGroup[] = "GUI_TREE";
constexpr char kEmptyNotice[] = "EmptyNotice";
constexpr int kTextNoOrders = 11103;
constexpr int kTextNoOwnOrders = 11104;
constexpr int kTextAddedName = 69;
constexpr int kCopiedLineColor = 23;
constexpr int kTextCancelAsk = 296;
constexpr int kTextLot = 453;
constexpr int kTextMine = 488;
constexpr int kTextSelling = 489;
constexpr int kTextBuying = 490;
constexpr int kTextGold = 437;
constexpr int kTextIngot = 438;
// Wide enough for a lot's price in ingots and two parts of the time left; the script's heads stand over them.
constexpr int kColumns[] = {0, 168, 318, 378, 490, 640};
constexpr int kRowOffset = 28;
constexpr int kTreeLineHeight = 36;
constexpr RDColor kCategoryColor(0xFFF2D38A);
constexpr RDColor kSubcategoryColor(0xFFE8E0D0);

// One top entry of the type tree. A subcategory has no stored number: its place in the vector plus
// one is the number sent to the server, so the third name under materials is subcategory 3.
struct Category {
    uint16_t id;
    WordingKey name;
    std::vector<WordingKey> subcategories;
};

// Built on the first call and shared from then on. The order of the categories is just the order
// on screen, but the order of the names inside one is part of the protocol: a name put in the
// middle would shift the numbers of those after it.
const std::vector<Category>& Categories()
{
    static const std::vector<Category> kCategories = {
        {Proto::MarketOrder::kIngotCategory, WordingKey("元宝"), {}},
        {Proto::MarketOrder::kEquipment,
         WordingKey("装备"),
         {WordingKey("武器"), WordingKey("衣服"), WordingKey("头盔"), WordingKey("项链"), WordingKey("护腕"),
          WordingKey("戒指"), WordingKey("靴子")}},
        {Proto::MarketOrder::kMaterials,
         WordingKey("材料"),
         {WordingKey("图样"), WordingKey("精元"), WordingKey("矿石"), WordingKey("精炼"), WordingKey("其他")}},
        {Proto::MarketOrder::kSkillBooks,
         WordingKey("技能书"),
         {WordingKey("战士"), WordingKey("法师"), WordingKey("道士")}},
        {Proto::MarketOrder::kMedicine,
         WordingKey("药品"),
         {WordingKey("普通药"), WordingKey("瞬回药"), WordingKey("其他")}},
        {Proto::MarketOrder::kFunctional,
         WordingKey("功能"),
         {WordingKey("符毒"), WordingKey("传送"), WordingKey("包裹扩展"), WordingKey("其他")}},
        {Proto::MarketOrder::kSundries, WordingKey("杂货"), {}},
    };
    return kCategories;
}

// Callers choose the base of the number. For row 0 the controls are ITEM_0 on the sell page but
// ITEM1 on the buy page, with the buttons BTN_SELL1 and BTN_BUY1.
std::string RowPath(const char* format, int number)
{
    return Format(format, number);
}

/// GBK text cut at a whole character, with dots, so that it ends short of the next column.
std::string FitColumn(const std::string& text, int column)
{
    constexpr int kColumnGap = 10;
    const ICanvas* canvas = RDGetUIManager() ? RDGetUIManager()->GetCanvas() : nullptr;
    // The last column has no next one to run into, and without a canvas nothing can be measured;
    // in both cases the text is returned whole.
    if (!canvas || column + 1 >= static_cast<int>(std::size(kColumns)))
        return text;
    // Column 0 leaves 168 - 0 - 10 = 158 and column 3 leaves 490 - 378 - 10 = 102.
    const int width = kColumns[column + 1] - kColumns[column] - kColumnGap;
    const auto fits = [&](std::string_view shown) {
        // The text is cut as GBK but measured as UTF-8, which is what the canvas is given here.
        return canvas->GetStrWidth(StringHelper::convertGBKToUTF8(std::string(shown), true)) <= width;
    };
    if (fits(text))
        return text;
    // The test comes before the decrement, so a name of five characters is tried with four, three,
    // two, one and none before the dots. If even the bare dots are too wide, the cell stays empty.
    for (size_t count = GbkCharCount(text); count-- > 0;) {
        const std::string shown = std::string(GbkFirstChars(text, count)) + "...";
        if (fits(shown))
            return shown;
    }
    return std::string();
}

/// Each call of `ListAddString` fills the next of the row's columns. The item's and the player's names are cut to
/// their columns; the numbers are shown whole.
void AddOrderRow(RDWnd2DListBoxCL& list, std::initializer_list<std::string> cells)
{
    constexpr int kItemColumn = 0;
    constexpr int kPlayerColumn = 3;
    int column = 0;
    // A row must be given as many cells as kColumns has entries, six, or the next row would begin
    // in the middle of this one. That is why the callers end with an empty cell.
    for (const std::string& cell : cells) {
        list.ListAddString(column == kItemColumn || column == kPlayerColumn ? FitColumn(cell, column) : cell);
        ++column;
    }
}

}  // namespace

DealerWnd::DealerWnd(const std::string& name) : GameWnd(name)
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    BuildScript();
    OnTap("BTN_SELLLIST", &DealerWnd::GUI_BTN_SELLLIST_OnLButtonUp);
    OnTap("BTN_BUYLIST", &DealerWnd::GUI_BTN_BUYLIST_OnLButtonUp);
    OnTap("BTN_MINELIST", &DealerWnd::GUI_BTN_MINELIST_OnLButtonUp);
    OnTap("BTN_SEARCH", &DealerWnd::GUI_BTN_SEARCH_OnLButtonUp);
    OnTap("BTN_SHOWALL", &DealerWnd::GUI_BTN_SHOWALL_OnLButtonUp);
    OnTap("BTN_PREV", &DealerWnd::GUI_BTN_PREV_OnLButtonUp);
    OnTap("BTN_NEXT", &DealerWnd::GUI_BTN_NEXT_OnLButtonUp);
    OnTap("BTN_DSELL", &DealerWnd::GUI_BTN_DSELL_OnLButtonUp);
    OnTap("BTN_DBUY", &DealerWnd::GUI_BTN_DBUY_OnLButtonUp);
    OnTap("CANCEL", &DealerWnd::GUI_BTN_CANCEL_OnLButtonUp);
    OnTap("BTN_CLOSE", &DealerWnd::GUI_BTN_CLOSE_OnLButtonUp);
    Bind(kSearch, WndEvent::EditStrChange, &DealerWnd::OnSearchStrChange);
    // The controls are looked up after BuildScript, and each result is tested, so a control that
    // the script lacks leaves its feature out instead of stopping the window.
    if (auto* search = Child<RDWnd2DEditCL>(kSearch))
        search->SetMaxCharNum(31);
    m_pOrderList = Child<RDWnd2DListBoxCL>("ORDER_LIST");
    m_pMineList = Child<RDWnd2DListBoxCL>("GUI_MINELIST");
    m_pSortCombo = Child<RDWnd2DComboBoxCL>("COMBO_SORT");
    Bind("COMBO_SORT", WndEvent::ComboSelectChange, &DealerWnd::OnSortTypeChange);
    Bind("ORDER_LIST", WndEvent::RButtonUp, &DealerWnd::OnListRButtonClick);
    // A touch screen has no right button: there a tap on an order offers the menu.
    Bind("ORDER_LIST", WndEvent::LButtonUp, &DealerWnd::OnListRButtonClick);
    // The script holds the tree's place; the control itself is native.
    if (RDWnd2DBaseCL* place = Child(kTreeGroup)) {
        // Position and size are read before the placeholder is closed, as the native tree takes
        // over both.
        const RDPoint at = place->GetPosM();
        const RDSize size = place->GetSizeM();
        place->CloseM();
        m_pTypeTree = new RDWnd2DTreeCtrlCL("TypeTree", at.x, at.y, size.width, size.height, this);
        m_pTypeTree->AttachNode();
        m_pTypeTree->SetLineHeight(kTreeLineHeight);
        // With the root hidden, the categories appear as the top level of the tree.
        m_pTypeTree->SetRootIsVisible(false);
        m_pTypeTree->SetEventM(WndEvent::TreeClick, [this](EventDataD&) { Tree_OnClick(); });
    }
    for (int row = 0; row < kRows; ++row) {
        // The names look crossed but are not: BTN_SELL stands beside an order that sells, so a tap
        // on it buys, and BTN_BUY stands beside an order that buys, so a tap on it sells.
        if (RDWnd2DBaseCL* button = OnTap(RowPath("BTN_SELL%d", row + 1), &DealerWnd::GUI_BTN_BUY_OnLButtonUp))
            button->SetWndParam(row);
        if (RDWnd2DBaseCL* button = OnTap(RowPath("BTN_BUY%d", row + 1), &DealerWnd::GUI_BTN_SELL_OnLButtonUp))
            button->SetWndParam(row);
        m_SellItemCells[row].m_bFilled = true;
        m_BuyItemCells[row].m_bFilled = true;
        if (auto* cell = Child<RDItemCtrlCL>(RowPath("ITEM_%d", row))) {
            cell->SetRBtnUse(false);
            // The control is given the address of a member cell, so later answers change the
            // cell's contents in place and the cells must stay where they are while the window
            // lives.
            cell->SetItemInfo(&m_SellItemCells[row]);
        }
        if (auto* cell = Child<RDItemCtrlCL>(RowPath("ITEM%d", row + 1))) {
            cell->SetRBtnUse(false);
            cell->SetItemInfo(&m_BuyItemCells[row]);
        }
    }
    for (const char* label : {"EDT_GOLD", "EDT_YB", "EDT_PAGE"})
        MakeLabel(label);
    // Fills the sort box before the first request, which reads its sort order from there.
    OnSearchStrChange();
    // Hides the controls of all three pages first; the next call then opens the sell page and asks
    // for its orders.
    Show(kDealerSell, false);
    GUI_BTN_SELLLIST_OnLButtonUp();

    m_pPopupMenu.Create("DealerWndMenu");
}

DealerWnd::~DealerWnd()
{
    // The item store and the form manager are peeked at, not fetched, because the window may be
    // destroyed when one of them no longer exists.
    if (GameItemData::PeekInstance())
        DropSellCells();
    if (GUIFormManager::PeekInstance())
        CloseDialogs();
}

void DealerWnd::UpDatedataM()
{
    // The window stays open only while the check for NPC windows holds. After the close has been
    // asked for, the function returns at once and runs no base update on the closed window.
    if (!GUIPublicApi::GetInstance()->CheckShowNPCWndForm()) {
        CloseWnd<DealerWnd>();
        return;
    }
    GameWnd::UpDatedataM();
}

// These dialogs belong to the page they were opened from, so they go when the page changes as well
// as when the window does.
void DealerWnd::CloseDialogs()
{
    CloseWnd<DelegateBuy>();
    CloseWnd<DelegateSell>();
    CloseWnd<MarketSell>();
    CloseWnd<MarketBuy>();
}

// A cell with a nonzero GUID has an item in the temporary store that this window added. It must be
// deleted before ClearData, which would lose the GUID needed to find it.
void DealerWnd::DropSellCells()
{
    for (ItemGUIDataCL& cell : m_SellItemCells) {
        if (cell.m_nGUID != 0)
            GameItemData::GetInstance()->DelTempItem(cell.m_nGUID);
        cell.ClearData();
        cell.m_bFilled = true;
    }
}

void DealerWnd::Show(Dealer_Page_Type kind, bool show)
{
    // The kind is set before anything is shown or hidden, because ShowEmptyNotice and
    // ShowOrderPage both read it.
    m_nPageKind = kind;
    CloseDialogs();
    ShowEmptyNotice(false);  // until the page's answer says
    ShowSellList(kind == kDealerSell && show);
    ShowBuyList(kind == kDealerBuy && show);
    ShowMineList(kind == kDealerMine && show);
}

// Serves both order pages. Show calls it for the sell page and then for the buy page, so one of
// the two calls usually hides while the other shows.
void DealerWnd::ShowOrderPage(bool sell, bool show)
{
    if (auto* button = Child<RDWnd2DButtonCL>(sell ? "BTN_SELLLIST" : "BTN_BUYLIST"))
        button->SetIsActivePageBtn(show);
    // When the buy page opens, the hiding call for the sell page stops here and leaves the shared
    // controls alone; the same holds the other way round. When the player's own orders open,
    // neither call stops, and the shared controls are hidden.
    if (!show && m_nPageKind == (sell ? kDealerBuy : kDealerSell))
        return;  // the other order page shares the controls below
    if (m_pTypeTree)
        m_pTypeTree->SetVisibleM(show);
    for (const char* name : {"BTN_SEARCH", "BTN_SHOWALL", "BTN_PREV", "BTN_NEXT", "EDT_GOLD", "EDT_YB", "EDT_PAGE",
                             "ORDER_LIST", "COMBO_SORT", "EDT_SEARCH", "BTN_DSELL", "BTN_DBUY"})
        SetChildVisible(name, show);
    SetChildVisible(sell ? "GUI_SELL" : "GUI_BUY", show);
    SetChildVisible(sell ? "GUI_BUY" : "GUI_SELL", false);
    // The rows of both kinds start hidden, also on the page being opened; the answer brings back
    // as many as it has orders for.
    for (int row = 0; row < kRows; ++row) {
        for (const std::string& path : {RowPath("BTN_SELL%d", row + 1), RowPath("ITEM_%d", row),
                                        RowPath("ITEM%d", row + 1), RowPath("BTN_BUY%d", row + 1)})
            SetChildVisible(path, false);
    }
    if (!show || !m_pOrderList)
        return;
    m_pOrderList->SetColumnNum(static_cast<int>(std::size(kColumns)));
    for (size_t column = 0; column < std::size(kColumns); ++column)
        m_pOrderList->SetColumnPos(static_cast<int>(column), kColumns[column]);
    m_pOrderList->SetOffsetY(kRowOffset);
    // The tree is built anew on each opening, since the two pages offer different categories.
    if (sell)
        InitSellTypeTree();
    else
        InitBuyTypeTree();
}

void DealerWnd::ShowSellList(bool show)
{
    ShowOrderPage(true, show);
}

void DealerWnd::ShowBuyList(bool show)
{
    ShowOrderPage(false, show);
}

void DealerWnd::ShowMineList(bool show)
{
    if (auto* button = Child<RDWnd2DButtonCL>("BTN_MINELIST"))
        button->SetIsActivePageBtn(show);
    for (const char* name : {"GUI_MINE", "GUI_MINELIST", "CANCEL"})
        SetChildVisible(name, show);
}

// Replaces the whole tree. Each entry gets a key of the form category_subcategory, with 0 for the
// category itself, and Tree_OnClick reads the numbers back from that key.
void DealerWnd::BuildTree(bool withEquipment)
{
    if (!m_pTypeTree || !m_pTypeTree->GetRoot())
        return;
    RDWnd2DTreeCtrlItem& root = *m_pTypeTree->GetRoot();
    root.ClearChildM();
    root.m_strTitle.clear();
    root.SetItemIsShowReduceImage(false);
    // The root is not visible, so nobody could unfold it by hand: it is unfolded here and then
    // barred from changing.
    root.SetStatus(RDWnd2DTreeCtrlItem::kUnfolded);
    root.SetEnableChangeStatus(false);
    for (const Category& category : Categories()) {
        // Equipment is offered on the sell page only.
        if (category.id == Proto::MarketOrder::kEquipment && !withEquipment)
            continue;
        auto entry = std::make_unique<RDWnd2DTreeCtrlItem>(root.GetRightEdge(), &root);
        entry->m_strID = Format("%d_0", category.id);
        entry->m_strTitle = GbkWording(category.name);
        entry->m_TextColor = kCategoryColor;
        // Ownership of the entry moves into the tree, so the returned pointer is used to hang the
        // subcategories under it.
        RDWnd2DTreeCtrlItem* added = root.AddChild(std::move(entry));
        for (size_t sub = 0; sub < category.subcategories.size(); ++sub) {
            auto child = std::make_unique<RDWnd2DTreeCtrlItem>(added->GetRightEdge(), added);
            child->m_strID = Format("%d_%d", category.id, static_cast<int>(sub + 1));
            child->m_strTitle = GbkWording(category.subcategories[sub]);
            child->m_TextColor = kSubcategoryColor;
            added->AddChild(std::move(child));
        }
    }
    m_pTypeTree->Invalidate();
}

void DealerWnd::InitSellTypeTree()
{
    BuildTree(true);
}

void DealerWnd::InitBuyTypeTree()
{
    BuildTree(false);
}

// Folds every category and then unfolds the given one, so that a single category stands open. It
// must run after the page is shown, because that rebuilds the tree.
void DealerWnd::FoldTreeAt(uint16_t category)
{
    RDWnd2DTreeCtrlItem* root = m_pTypeTree ? m_pTypeTree->GetRoot() : nullptr;
    for (int index = 0; root && index < root->GetChildCount(); ++index)
        root->GetChild(index)->SetStatus(RDWnd2DTreeCtrlItem::kFolded);
    if (m_pTypeTree) {
        m_pTypeTree->FoldItem(Format("%d_0", category), RDWnd2DTreeCtrlItem::kUnfolded);
        m_pTypeTree->Invalidate();
    }
}

// Relies on the sort box listing the ascending choice first, as OnSearchStrChange does for price
// and for time alike. With nothing selected the order is ascending.
uint8_t DealerWnd::SortOrder() const
{
    if (!m_pSortCombo || m_pSortCombo->GetCurSelect() < 0)
        return Proto::MarketOrder::kAscending;
    return m_pSortCombo->GetCurSelect() != 0 ? Proto::MarketOrder::kDescending : Proto::MarketOrder::kAscending;
}

std::string DealerWnd::SearchText() const
{
    return GetChildText(kSearch);
}

void DealerWnd::ClearSearch()
{
    // An empty field is left alone, so the sort order the player has picked is kept.
    if (SearchText().empty())
        return;
    // A text set by the window raises no change of the field.
    SetChildGbk(kSearch, "");
    OnSearchStrChange();
}

// The start is the index of the first order wanted, not a page number. Category and sort order are
// taken from the window's state, so callers must set m_nType and m_nSubType first. Outside the two
// order pages nothing is sent.
void DealerWnd::RequestPage(uint32_t start, const std::string& search)
{
    if (!Child(kSearch) || (m_nPageKind != kDealerSell && m_nPageKind != kDealerBuy))
        return;
    MarketOrders::SendListRequest(m_nPageKind == kDealerSell, start, m_nType, m_nSubType, search, SortOrder());
}

void DealerWnd::GUI_BTN_SELLLIST_OnLButtonUp()
{
    Show(kDealerSell, true);
    m_nType = Proto::MarketOrder::kIngotCategory;
    m_nSubType = 0;
    RequestPage(0, "");
    FoldTreeAt(Proto::MarketOrder::kIngotCategory);
}

void DealerWnd::GUI_BTN_BUYLIST_OnLButtonUp()
{
    Show(kDealerBuy, true);
    m_nType = Proto::MarketOrder::kIngotCategory;
    m_nSubType = 0;
    RequestPage(0, "");
    FoldTreeAt(Proto::MarketOrder::kIngotCategory);
}

void DealerWnd::GUI_BTN_MINELIST_OnLButtonUp()
{
    Show(kDealerMine, true);
    MarketOrders::SendMineRequest();
}

void DealerWnd::GUI_BTN_SEARCH_OnLButtonUp()
{
    RequestPage(0, SearchText());
}

void DealerWnd::GUI_BTN_SHOWALL_OnLButtonUp()
{
    // The search is cleared before the request, since clearing it can reset the sort order that
    // the request carries. The chosen category stays.
    ClearSearch();
    RequestPage(0, "");
}

void DealerWnd::GUI_BTN_PREV_OnLButtonUp()
{
    // Going back from order 16 asks for order 8; on the first page 0 - 8 is raised to 0, which
    // also keeps a negative number out of the unsigned field.
    RequestPage(static_cast<uint32_t>(std::max(m_nStart - kRows, 0)), SearchText());
}

void DealerWnd::GUI_BTN_NEXT_OnLButtonUp()
{
    const int start = m_nStart + kRows;
    // With 17 orders and the page at 8, the next start is 16 and is asked for; with 16 orders it
    // is refused, as the last index is 15.
    if (start < m_nTotal)
        RequestPage(static_cast<uint32_t>(start), SearchText());
}

void DealerWnd::Tree_OnClick()
{
    const std::string key = m_pTypeTree ? m_pTypeTree->GetCurSelectItemID() : std::string();
    int category = 0;
    int subcategory = 0;
    // Both numbers must be read. A key such as 3_2 gives category 3 and subcategory 2, while an
    // empty key, when nothing is selected, sends no request.
    if (std::sscanf(key.c_str(), "%d_%d", &category, &subcategory) != 2)
        return;
    ClearSearch();
    m_nType = static_cast<uint16_t>(category);
    m_nSubType = static_cast<uint16_t>(subcategory);
    RequestPage(0, "");
}

// A search sorts by price with the cheapest first; without one the list sorts by time with the
// newest first. The box is refilled on every change of the text, so typing puts the choice back to
// the default.
void DealerWnd::OnSearchStrChange()
{
    if (!m_pSortCombo)
        return;
    m_pSortCombo->Clear();
    if (!SearchText().empty()) {
        m_pSortCombo->AddString(GbkWording("按价格从低到高"), 0);
        m_pSortCombo->AddString(GbkWording("按价格从高到低"), 1);
        m_pSortCombo->SetCurSelect(0);
    } else {
        m_pSortCombo->AddString(GbkWording("按时间最新在后"), 0);
        m_pSortCombo->AddString(GbkWording("按时间最新在前"), 1);
        m_pSortCombo->SetCurSelect(1);
    }
}

// Asks again for the page being shown, at the same start and with the same search, so the rows
// change only when the answer arrives.
void DealerWnd::UpdatePage()
{
    if (m_nPageKind == kDealerMine)
        return MarketOrders::SendMineRequest();
    RequestPage(static_cast<uint32_t>(m_nStart), SearchText());
}

void DealerWnd::ShowMoney()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!player)
        return;
    const SRoleProp& role = player->GetRoleProperty();
    // Remembers the amounts drawn, so that UpdataRoleProperty can tell a change of wealth from
    // other changes of the role.
    m_ShownWealth = {role[RoleExtAttr::Gold], role[RoleExtAttr::Ingot]};
    SetChildGbk("EDT_GOLD", Format("%lld", static_cast<long long>(m_ShownWealth.first)));
    SetChildGbk("EDT_YB", Format("%lld", static_cast<long long>(m_ShownWealth.second)));
}

void DealerWnd::UpdataRoleProperty()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!player)
        return;
    const SRoleProp& role = player->GetRoleProperty();
    // Notices that leave gold and ingots as shown end here; otherwise each change of any property
    // would ask the server for the page again.
    if (std::pair{role[RoleExtAttr::Gold], role[RoleExtAttr::Ingot]} == m_ShownWealth)
        return;
    // Must come before the request: it stores the new amounts, so the next notice with the same
    // wealth sends nothing.
    ShowMoney();
    if (m_nPageKind != kDealerNone)
        UpdatePage();
}

// The page is read again only when it shows a buy order of the player's own, as goods arriving in
// the bag may come from such an order. On the player's own page the flag kept by UpdateUI tells
// this; on the buy page the names in the rows are compared.
void DealerWnd::OnPackageChange()
{
    const std::string self = Tools::GetPlayerSelfName();
    const bool listsOwn = m_nPageKind == kDealerMine
                              ? m_bMineListsBuying
                              : m_nPageKind == kDealerBuy && std::ranges::any_of(m_BuyOrders, [&](const auto& order) {
                                    return order.text1.View() == self;
                                });
    if (listsOwn)
        UpdatePage();
}

// Takes the index of the first order shown, the number of rows filled and the number of orders in
// all, and keeps them for the paging buttons and UpdatePage.
void DealerWnd::ShowPaging(int start, int shown, int total)
{
    m_nStart = start;
    m_nShownCount = shown;
    m_nTotal = total;
    // An empty result sets the start back to 0 too, so a later refresh does not ask for a place
    // beyond the end.
    if (total < 1) {
        m_nStart = m_nShownCount = m_nTotal = 0;
        SetChildGbk("EDT_PAGE", "0/0");
        SetChildEnable("BTN_PREV", false);
        SetChildEnable("BTN_NEXT", false);
        return;
    }
    // Rounds up: 16 orders give 15 / 8 + 1 = 2 pages and 17 give 3. A start of 8 out of 17 is
    // shown as 2/3.
    const int pages = (total - 1) / kRows + 1;
    SetChildGbk("EDT_PAGE", Format("%d/%d", start / kRows + 1, pages));
    // The test against 7 means more orders than one page holds, so it goes with kRows and must
    // change when the number of rows does.
    SetChildEnable("BTN_PREV", total - 1 > 7 && start / kRows > 0);
    SetChildEnable("BTN_NEXT", start / kRows + 1 < pages && total - 1 > 7);
}

// An answer that comes after its page was left draws nothing: the pages share the rows' controls.
void DealerWnd::UpdateUI(const Proto::DelegateBuyListAck& answer)
{
    if (m_nPageKind != kDealerBuy)
        return;
    m_BuyOrders.clear();
    ShowMoney();
    if (m_pOrderList)
        m_pOrderList->Clear();
    // An answer may fill fewer rows than the last one did, so all are hidden before any is shown.
    for (int row = 0; row < kRows; ++row) {
        SetChildVisible(RowPath("ITEM%d", row + 1), false);
        SetChildVisible(RowPath("BTN_BUY%d", row + 1), false);
    }
    // A reply may hold up to twenty orders; the page has rows for eight.
    const auto orders = answer.items.View(answer.itemCount);
    const std::string self = Tools::GetPlayerSelfName();
    for (size_t index = 0; index < orders.size() && index < static_cast<size_t>(kRows); ++index) {
        const Proto::DELEGATE_BUY_ITEM& order = orders[index];
        const int row = static_cast<int>(index);
        // An order names its item by key; the row shows the item's name.
        const DATA::Item* wanted = MarketOrders::WantedItem(order);
        if (m_pOrderList) {
            AddOrderRow(*m_pOrderList,
                        {wanted ? std::string(TextOf(wanted->name)) : order.text2.Str(),
                         GbkText(kTextLot, order.param5, order.param4, MarketOrders::CurrencyName(order.param6)),
                         Format("%u", order.param3), order.text1.Str(),
                         StringHelper::convertUTF8ToGBK(Tools::GetTimeDesc(order.param2), true), ""});
        }
        SetChildVisible(RowPath("BTN_BUY%d", row + 1), true);
        SetChildVisible(RowPath("ITEM%d", row + 1), true);
        ItemGUIDataCL& cell = m_BuyItemCells[row];
        cell.ClearData();
        cell.m_bFilled = true;
        // If the key matches no item, the row shows the key itself as its name and the cell stays
        // without an icon.
        if (wanted) {
            cell.m_nConfigID = wanted->id;
            cell.m_nIconID = wanted->icon;
            cell.m_nCount = 0;
        }
        // Players cannot sell to their own order; the row stays visible with its button disabled.
        SetChildEnable(RowPath("BTN_BUY%d", row + 1), order.text1.View() != self);
        // One order is stored for each row drawn, in the same order, so the row number on the
        // button is also the index here.
        m_BuyOrders.push_back(order);
    }
    ShowPaging(static_cast<int>(answer.param4), static_cast<int>(m_BuyOrders.size()), static_cast<int>(answer.param3));
    ShowEmptyNotice(m_BuyOrders.empty());
    // The category is taken from the answer, so paging goes on in the category whose orders are
    // really on screen.
    m_nType = answer.param1;
    m_nSubType = answer.param2;
}

void DealerWnd::UpdateUI(const Proto::DelegateSellListAck& answer)
{
    if (m_nPageKind != kDealerSell)
        return;
    m_SellOrders.clear();
    ShowMoney();
    // Releases the temporary items of the previous answer, including those in rows that this
    // answer will not fill.
    DropSellCells();
    if (m_pOrderList)
        m_pOrderList->Clear();
    for (int row = 0; row < kRows; ++row) {
        SetChildVisible(RowPath("ITEM_%d", row), false);
        SetChildVisible(RowPath("BTN_SELL%d", row + 1), false);
    }
    const auto orders = answer.items.View(answer.itemCount);
    const std::string self = Tools::GetPlayerSelfName();
    for (size_t index = 0; index < orders.size() && index < static_cast<size_t>(kRows); ++index) {
        // A copy, because SetItemIcon changes the item it is given while the answer is constant.
        // The copy is stored after that call, so the buying dialog gets the tidied item.
        Proto::DELEGATE_SELL_ITEM order = orders[index];
        const int row = static_cast<int>(index);
        const DATA::Item* config = DBManager::GetInstance()->GetItemData(order.item.itemId);
        if (m_pOrderList) {
            AddOrderRow(*m_pOrderList,
                        {config ? std::string(TextOf(config->name)) : order.item.itemName.Str(),
                         GbkText(kTextLot, order.param3, order.param2, MarketOrders::CurrencyName(order.param5)),
                         Format("%u", order.item.amount), order.text1.Str(),
                         StringHelper::convertUTF8ToGBK(Tools::GetTimeDesc(order.param4), true), ""});
        }
        SetChildVisible(RowPath("BTN_SELL%d", row + 1), true);
        SetItemIcon(row, order.item);
        SetChildEnable(RowPath("BTN_SELL%d", row + 1), order.text1.View() != self);
        m_SellOrders.push_back(order);
    }
    ShowPaging(static_cast<int>(answer.param4), static_cast<int>(m_SellOrders.size()), static_cast<int>(answer.param3));
    ShowEmptyNotice(m_SellOrders.empty());
    m_nType = answer.param1;
    m_nSubType = answer.param2;
}

// Puts the item into the temporary store and points the row's cell at it by GUID. The cell is then
// responsible for that item until DropSellCells or the next call for the row deletes it.
void DealerWnd::SetItemIcon(int row, Proto::ITEM_INFO& item)
{
    if (row < 0 || row >= kRows)
        return;
    // Each field's unused tail is cleared within the field alone.
    const std::string name = item.itemName.Str();
    item.itemName = name;
    constexpr size_t kExtBytes = 128;
    // The length comes with the message and is capped at the field's size: 40 clears bytes 40 to
    // 127, and 200 is taken as 128 and clears nothing.
    const size_t used = std::min<size_t>(item.extLength, kExtBytes);
    std::fill(item.ext.data() + used, item.ext.data() + kExtBytes, uint8_t{0});
    ItemGUIDataCL& cell = m_SellItemCells[row];
    // The old item must be deleted while the cell still holds its GUID, which is overwritten
    // below.
    if (cell.m_nGUID != 0)
        GameItemData::GetInstance()->DelTempItem(cell.m_nGUID);
    GameItemData::GetInstance()->AddTempItem(item);
    cell.ClearData();
    cell.m_nConfigID = item.itemId;
    cell.m_nGUID = item.itemGuid;
    cell.m_bFilled = true;
    cell.m_nCount = item.amount;
    if (const DATA::Item* config = DBManager::GetInstance()->GetItemData(item.itemId))
        cell.m_nIconID = config->icon;
    if (auto* control = Child<RDItemCtrlCL>(RowPath("ITEM_%d", row))) {
        control->SetItemInfo(&cell);
        control->SetVisibleM(true);
    }
}

// Draws the player's own orders. The IDs are collected in the same order as the lines, so the
// selected line gives the order to cancel. With a count of 0 the loop is skipped, the notice
// appears and the cancel button is disabled.
void DealerWnd::UpdateUI(int count, const Proto::DELEGATE_INFO* orders)
{
    if (m_pMineList)
        m_pMineList->Clear();
    m_MineOrderIDs.clear();
    m_bMineListsBuying = false;
    for (int index = 0; index < count; ++index) {
        const Proto::DELEGATE_INFO& order = orders[index];
        // Once one buying order is found the flag stays set for the whole list; OnPackageChange
        // relies on it.
        m_bMineListsBuying = m_bMineListsBuying || !order.IsSelling();
        const std::string line =
            GbkText(kTextMine, StringHelper::convertUTF8ToGBK(Tools::GetTimeStr(order.param2), true), order.text1.Str(),
                    GbkText(order.IsSelling() ? kTextSelling : kTextBuying), order.Count(), order.Price(),
                    GbkText(order.InIngots() ? kTextIngot : kTextGold), order.Worth());
        if (m_pMineList)
            m_pMineList->ListAddString(line);
        m_MineOrderIDs.push_back(order.param1);
    }
    ShowEmptyNotice(m_MineOrderIDs.empty());
    SetChildEnable("CANCEL", !m_MineOrderIDs.empty());
}

void DealerWnd::ShowEmptyNotice(bool empty)
{
    // The wording depends on the page, so m_nPageKind must already be that of the page being
    // drawn.
    SetChildUtf8(kEmptyNotice, !empty ? "" : Text(m_nPageKind == kDealerMine ? kTextNoOwnOrders : kTextNoOrders));
    SetChildVisible(kEmptyNotice, empty);
}

void DealerWnd::GUI_BTN_BUY_OnLButtonUp(EventDataD& event)
{
    // Without a sending control the row becomes the number of orders, which the range check below
    // turns away. The same check stops a tap on a row whose order has since been cleared.
    const size_t row = event.m_pWnd ? event.m_pWnd->GetWndParam() : m_SellOrders.size();
    if (row >= m_SellOrders.size())
        return;
    if (auto* dialog = ShowWnd<MarketBuy>())
        dialog->UpdateUI(m_SellOrders[row]);
}

void DealerWnd::GUI_BTN_SELL_OnLButtonUp(EventDataD& event)
{
    // Works as the buying handler does, but on the buy orders, and opens the dialog for selling to
    // one.
    const size_t row = event.m_pWnd ? event.m_pWnd->GetWndParam() : m_BuyOrders.size();
    if (row >= m_BuyOrders.size())
        return;
    if (auto* dialog = ShowWnd<MarketSell>())
        dialog->UpdateUI(m_BuyOrders[row]);
}

void DealerWnd::GUI_BTN_DSELL_OnLButtonUp()
{
    ShowWnd<DelegateSell>();
}

void DealerWnd::GUI_BTN_DBUY_OnLButtonUp()
{
    ShowWnd<DelegateBuy>();
}

// The question stands for the order picked when it was asked: a sale can read the page again beneath it, leaving
// another order, or none, on the picked row.
void DealerWnd::GUI_BTN_CANCEL_OnLButtonUp()
{
    const int row = m_pMineList ? m_pMineList->GetCurSel().row : -1;
    // No selection gives a row below zero, and the upper bound covers a selection left over from a
    // longer list.
    if (row < 0 || row >= static_cast<int>(m_MineOrderIDs.size()))
        return;
    m_nCancelOrder = m_MineOrderIDs[row];
    Confirm(Text(kTextCancelAsk), [this] { CancelTrade(); });
}

void DealerWnd::CancelTrade()
{
    if (m_nCancelOrder == 0)
        return;
    // The stored ID is set to 0 as it is sent, so a second confirmation of the same question
    // cancels nothing more.
    MarketOrders::SendCancel(std::exchange(m_nCancelOrder, 0));
    // Asked for after the cancel has been sent. It refreshes the page open at that moment, which
    // need not be the one the question was asked on.
    UpdatePage();
}

void DealerWnd::GUI_BTN_CLOSE_OnLButtonUp()
{
    CloseWnd<DealerWnd>();
}

// The menu opens only when a row is selected, since its commands act on the player named in that
// row.
void DealerWnd::OnListRButtonClick()
{
    DealerWndMenu* menu = m_pPopupMenu.Get();
    if (!menu || !m_pOrderList || m_pOrderList->GetCurSel().row < 0)
        return;
    menu->ShowPopupMenu(true);
}

void DealerWnd::OnMenuItemClick(int item)
{
    const int row = m_pOrderList ? m_pOrderList->GetCurSel().row : -1;
    std::string name;
    // The row is looked up when the command is chosen, not when the menu opened, so it is checked
    // against the current orders. No matching order leaves the name empty and the command does
    // nothing.
    if (m_nPageKind == kDealerBuy && row >= 0 && row < static_cast<int>(m_BuyOrders.size()))
        name = m_BuyOrders[row].text1.Str();
    else if (m_nPageKind == kDealerSell && row >= 0 && row < static_cast<int>(m_SellOrders.size()))
        name = m_SellOrders[row].text1.Str();
    if (name.empty())
        return;
    switch (item) {
    case 0:
        CFriendDataMgr::GetInstance()->ReqForAddFriend(name);
        break;
    case 1:
        // Private chat needs the main interface and its chat window; if either is missing, the
        // command is dropped.
        if (auto* hud = GetWnd<GameMainInterface>(); hud && hud->GetChatWindow())
            hud->GetChatWindow()->StartPrivateChat(name);
        break;
    case 2:
        Tools::AddTempSystemInfo(Text(kTextAddedName), RDColor::COLORTABLE[0], RDColor::COLORTABLE[kCopiedLineColor]);
        break;
    default:
        break;
    }
}

// Empties the page now open and leaves the stored orders of the others alone. The stored orders go
// together with the lines, so a tap or menu command that comes afterwards fails its range check.
void DealerWnd::ClearUI()
{
    if (m_nPageKind == kDealerMine) {
        if (m_pMineList)
            m_pMineList->Clear();
        m_MineOrderIDs.clear();
        m_bMineListsBuying = false;
        return;
    }
    if (m_pOrderList)
        m_pOrderList->Clear();
    const bool sell = m_nPageKind == kDealerSell;
    (sell ? m_SellOrders.clear() : m_BuyOrders.clear());
    for (int row = 0; row < kRows; ++row)
        SetChildVisible(RowPath(sell ? "BTN_SELL%d" : "BTN_BUY%d", row + 1), false);
}
