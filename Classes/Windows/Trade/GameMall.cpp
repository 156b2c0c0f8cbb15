/*
 * Fills the mall window and turns taps on it into requests to the server. Switching a tab requests
 * that tab's list; UpdataItemData copies the stored list into item cells, the pager maps those
 * entries to the cells of a page, and UpdataItem draws them. The chart runs beside this with its
 * own cells, records and selection. A selection is either a list entry or a chart index, and Buy
 * or a double click opens a bulk-buy dialog for it. The dialog's button leads through
 * Purchase_OnLButtonUp to BuyItem, which sends the purchase at once or after a question.
 */
#include "Classes/Windows/Trade/GameMall.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/App/CSoundManagerCL.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/Windows/Trade/GameMallBulkBuy.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/ShopMessages.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

#include <algorithm>

namespace {

constexpr char kDetail[] = "DetailText";
constexpr char kOpenSound[] = "Sound/UI/mianbantanchu";
constexpr char kCloseSound[] = "Sound/UI/guanbi";
constexpr int kTextNowPrice = 195;
constexpr int kTextListPrice = 196;
constexpr int kTextFirstTotal = 465;  // to 469, by MallValueType
constexpr int kTextNamedTotal = 470;
constexpr int kTextNoName = 471;
constexpr int kTextNoneLeft = 472;
constexpr int kConfirmBoxType = 4;
constexpr int kBulkBuyZOrder = 1;
constexpr RDColor kListPriceColor(0xFF636363);
constexpr RDColor kNowCaptionColor(0xFFFF9200);
constexpr RDColor kNowPriceColor(0xFFFFFFFF);
constexpr RDColor kStrikeColor(0xFF959595);
constexpr int kStrikeTag = 100;

// Wraps GBK text in the rich edit's colour markup. The closing tag ends the colour, so differently
// coloured pieces can be joined into one line, as ShowPrices does with the caption and the price.
std::string Colored(RDColor color, const std::string& gbk)
{
    return Format("#COLOR<R:%d,G:%d,B:%d,A:%d>#", color.Red(), color.Green(), color.Blue(), color.Alpha()) + gbk +
           "#COLOREND#";
}

// Gives an empty string for an item that the table lacks, so the name label stays blank and the
// goods are still listed.
std::string ItemName(uint16_t itemId)
{
    const DATA::Item* item = DBManager::GetInstance()->GetItemData(itemId);
    return item ? std::string(TextOf(item->name)) : std::string();
}

// Turns a goods record into a cell that an item control can show: param2 is the item's id and
// param4 the count.
void FillCell(ItemGUIData& cell, const Proto::MALL_ITEM_INFO& goods)
{
    // Clearing comes first because the icon is set only for an item found in the table; otherwise
    // a reused cell would keep the icon of its former goods.
    cell.ClearData();
    cell.m_nGUID = 1;  // a goods cell counts as filled
    cell.m_nConfigID = goods.param2;
    cell.m_nCount = goods.param4;
    cell.m_bFilled = true;
    if (const DATA::Item* item = DBManager::GetInstance()->GetItemData(goods.param2))
        cell.m_nIconID = item->icon;
}

}  // namespace

// The order matters: the script builds the controls first, then the page size and the tab count
// are fixed, then the controls are bound by those numbers, and the first tab is requested last.
// The cell arrays exist before the script runs, so a list that arrives during the build has
// somewhere to go.
GameMall::GameMall(const std::string& name)
    : GameWnd(name), m_ItemCells(std::make_unique<std::array<ItemGUIDataCL, kMaxGoods>>()),
      m_ChartCells(std::make_unique<std::array<ItemGUIDataCL, kChartSize>>())
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    CSoundManagerCL::GetInstance()->Play2D(kOpenSound, kVolumeInterface);
    BuildScript();
    // At least one cell a page, so a script value of 0 still gives the pager a usable capacity.
    m_nItemsPerPage = std::max(LuaAux::GetLuaGlobal("GameMallItemPageCount", 8), 1);
    // Held to the tab buttons that the class knows: a script value of 9 becomes 7, and a negative
    // one becomes 0.
    m_nTabCount = std::clamp(LuaAux::GetLuaGlobal("GameMallTabCount", 7), 0, kTabButtons);
    // From here on UpdataItemData no longer draws by itself and leaves that to the script's list
    // event.
    m_bBuilding = false;
    m_pager.SetCapacity(m_nItemsPerPage);
    m_pager.Bind(*this, {.previous = "Left", .next = "Right", .label = "PageEdit", .empty = "1 / 1"},
                 [this] { OnPageTurned(); });

    OnTap("Buy", &GameMall::Buy_OnLButtonUp);
    CloseOnTap("Close");
    for (int cell = 0; cell < m_nItemsPerPage; ++cell) {
        if (auto* item = Child<RDItemCtrlCL>(Cell("Item%d", cell))) {
            item->SetWndParam(cell);
            item->SetRBtnUse(false);
            item->SetCDEnable(false);
        }
        OnTap(Cell("Item%d", cell), &GameMall::Item_OnLButtonUp);
        Bind(Cell("Item%d", cell), WndEvent::LButtonDbClick, &GameMall::Item_OnDBLButtonClick);
        if (RDWnd2DBaseCL* image = Child(Cell("Image%d", cell))) {
            // The unlit image is taken from the first cell that has one and serves the whole page.
            // The lit image is the next id, so the two pictures must have consecutive ids.
            if (m_nNormalCellImage == 0)
                m_nNormalCellImage = image->GetImageID();
            image->SetWndParam(cell);
            image->SetImageID(m_nNormalCellImage);
        }
        OnTap(Cell("Image%d", cell), &GameMall::Image_OnLButtonUp);
        MakeReadOnly(Cell("Price%d", cell));
        MakeReadOnly(Cell("NowPrice%d", cell));
        IgnoreTouches(Cell("Price%d", cell));
        IgnoreTouches(Cell("NowPrice%d", cell));
        MakeLabel(Cell("Name%d", cell));
    }
    for (int tab = 0; tab < m_nTabCount; ++tab) {
        if (RDWnd2DBaseCL* button = OnTap(Format("Tab%d", tab), &GameMall::Page_OnLButtonUp))
            button->SetWndParam(tab);
    }
    for (int index = 0; index < kChartSize; ++index) {
        // Chart controls are numbered on from the page cells, so one handler can tell the two
        // apart. With 8 cells a page, chart index 1 has the parameter 9.
        const int param = m_nItemsPerPage + index;
        MakeReadOnly(Format("SortPrice%d", index));
        MakeReadOnly(Format("SortNowPrice%d", index));
        IgnoreTouches(Format("SortPrice%d", index));
        IgnoreTouches(Format("SortNowPrice%d", index));
        if (auto* item = Child<RDItemCtrlCL>(Format("SortItem%d", index))) {
            item->SetWndParam(param);
            item->SetRBtnUse(false);
            item->SetCDEnable(false);
        }
        OnTap(Format("SortItem%d", index), &GameMall::SortItem_OnLButtonUp);
        Bind(Format("SortItem%d", index), WndEvent::LButtonDbClick, &GameMall::SortItem_OnDBLButtonClick);
        if (RDWnd2DBaseCL* image = Child(Format("SortImage%d", index))) {
            if (m_nNormalChartImage == 0)
                m_nNormalChartImage = image->GetImageID();
            image->SetWndParam(param);
            image->SetImageID(m_nNormalChartImage);
        }
        OnTap(Format("SortImage%d", index), &GameMall::Image_OnLButtonUp);
        SetChildEnable(Format("SortName%d", index), false);
    }
    MakeReadOnly(kDetail);
    for (const char* money : {"JiFen", "BindYuanBao", "YuanBao", "Gold"})
        MakeLabel(money);
    Tools::ModifyWndProperty(this, Tools::kWndEscCloses | Tools::kWndDraggable);
    // Fills the purse now, since the observer call comes with a change of the role's properties
    // and there may be none for a while.
    UpdataRoleProperty();
    // m_nActiveTab is still -1, so tab 0 counts as a change and its list is requested.
    OnActivePage(0);
    CNetMgr::GetInstance()->SendPkg(MakeMessage<Proto::TradeMallChartsReq>());
    // Governs purchases made through the dialog; BuySortItem takes its own confirm argument
    // instead.
    m_bConfirmBuy = LuaAux::GetLuaGlobal("ShowMessageWhenBuyItemInGameMall", true);
}

// The sound manager and the UI manager are tested first, since the window may be destroyed when
// they no longer exist. An open bulk-buy dialog closes too, because its button needs a live mall
// to do anything.
GameMall::~GameMall()
{
    if (CSoundManagerCL* sounds = CSoundManagerCL::PeekInstance())
        sounds->Play2D(kCloseSound, kVolumeInterface);
    if (RDGetUIManager())
        CloseBulkBuyWnd();
}

std::string GameMall::Cell(const char* format, int cell) const
{
    return Format(format, cell);
}

// The pointer leads into the store's own list, so use it at once and don't keep it over a new
// list. The cap matches m_ItemCells: of 300 goods, index 249 is found and 250 gives null, which
// keeps a valid index usable for both arrays.
const Proto::MALL_ITEM_INFO* GameMall::GoodsAt(int index)
{
    const auto& goods = GameItemData::GetInstance()->GetMallItemDataList();
    return index >= 0 && index < static_cast<int>(std::min<size_t>(goods.size(), kMaxGoods)) ? &goods[index] : nullptr;
}

// Translates the currency of a goods record into the numbering that the bulk-buy dialog uses for
// units and the purse. A value without a case of its own counts as ingots.
unsigned GameMall::ConvertValueTypeToPriceType(int valueType)
{
    switch (valueType) {
    case Proto::MallValueType::kBoundIngots:
        return kPriceBoundIngot;
    case Proto::MallValueType::kPoints:
        return kPricePoints;
    case Proto::MallValueType::kGold:
        return kPriceGold;
    case Proto::MallValueType::kBoundGold:
        return kPriceBoundGold;
    default:
        return kPriceIngot;
    }
}

// Finds the dialog by its name on the desktop, so it needs no mall object and does nothing when no
// dialog is open.
void GameMall::CloseBulkBuyWnd()
{
    RDWnd2DBaseCL* desktop = RDGetWndDeskTop();
    if (RDWndBaseCL* dialog = desktop ? desktop->FindChildM(GameMallBulkBuy::kName) : nullptr)
        dialog->CloseM();
}

// Both ways of buying, direct and through the question, build their message here, so they can't
// differ in what they ask for.
Proto::TradeMallBuy GameMall::BuyRequest(uint32_t goodsId, uint16_t count)
{
    auto request = MakeMessage<Proto::TradeMallBuy>();
    request.mallItemId = goodsId;
    request.count = count;
    return request;
}

void GameMall::SendBuy(uint32_t goodsId, uint16_t count)
{
    CNetMgr::GetInstance()->SendPkg(BuyRequest(goodsId, count));
}

void GameMall::SendDetailReq(uint32_t goodsId)
{
    auto request = MakeMessage<Proto::TradeMallItemDetailReq>();
    request.mallItemId = goodsId;
    CNetMgr::GetInstance()->SendPkg(request);
}

// Without a player the labels keep what they show. The casts make the amounts match %llu on
// platforms where a 64-bit integer is another type.
void GameMall::UpdataRoleProperty()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!player)
        return;
    const SRoleProp& role = player->GetRoleProperty();
    // The role has no field for points.
    SetChildGbk("JiFen", "0");
    // Most goods cost gold, so the purse shows beside the ingots.
    SetChildGbk("Gold", Format("%llu", static_cast<unsigned long long>(role[RoleExtAttr::Gold])));
    SetChildGbk("BindYuanBao", Format("%llu", static_cast<unsigned long long>(role[RoleExtAttr::BoundIngot])));
    SetChildGbk("YuanBao", Format("%llu", static_cast<unsigned long long>(role[RoleExtAttr::Ingot])));
}

// Does nothing for the tab already shown, so tapping it again sends no request. The old goods stay
// in the store until the new list replaces them.
void GameMall::OnActivePage(int tab)
{
    if (tab == m_nActiveTab)
        return;
    m_nActiveTab = tab;
    // Cleared before the pager turns: OnPageTurned passes this index to SelectItem, and the old
    // tab's index would pick unrelated goods.
    m_nSelectIndex = -1;
    // The cell of the goods selected on the tab before would stay lit over another tab's goods.
    for (int cell = 0; cell < m_nItemsPerPage; ++cell)
        SetChildImage(Cell("Image%d", cell), m_nNormalCellImage);
    for (int index = 0; index < kTabButtons; ++index) {
        if (auto* button = Child<RDWnd2DButtonCL>(Format("Tab%d", index)))
            button->SetIsActivePageBtn(index == tab);
    }
    // The description belonged to goods of the tab being left.
    ClearDetailData();
    m_pager.TurnTo(0);
    auto request = MakeMessage<Proto::TradeMallListReq>();
    request.page = static_cast<uint8_t>(tab);
    CNetMgr::GetInstance()->SendPkg(request);
}

// Entries keep their index from the store's list to m_ItemCells, which is why GoodsAt and the
// cells can be used side by side with one number. Lists longer than kMaxGoods are cut to that
// length. The cells are cleared first, so a shorter list leaves no goods of the longer one behind.
void GameMall::UpdataItemData()
{
    const auto& goods = GameItemData::GetInstance()->GetMallItemDataList();
    m_nItemCount = static_cast<unsigned>(std::min<size_t>(goods.size(), kMaxGoods));
    for (ItemGUIDataCL& cell : *m_ItemCells)
        cell.ClearData();
    for (unsigned index = 0; index < m_nItemCount; ++index)
        FillCell((*m_ItemCells)[index], goods[index]);
    // A tab starts on its first page; the tab's list anew, after a purchase, keeps the page shown.
    m_nSelectIndex = -1;
    // The pager must know the new count before anything is drawn, since UpdataItem asks it which
    // entry belongs in a cell.
    m_pager.SetCount(static_cast<int>(m_nItemCount));
    DarkenCells();
    // The script redraws on the list event; only the window being built draws here.
    if (m_bBuilding) {
        UpdataItem();
        SelectItem(-1);
    }
}

void GameMall::DarkenCells()
{
    // A new list chooses nothing, so no cell may stay lit as if Buy would buy it.
    for (int cell = 0; cell < m_nItemsPerPage; ++cell)
        SetChildImage(Cell("Image%d", cell), m_nNormalCellImage);
}

// The list price appears only when the goods are cheaper now. With param6 at 100 and param7 at 80
// both lines show; with both at 100 the list price stays empty, and DrawDelLineM then has no text
// to strike through.
void GameMall::ShowPrices(const std::string& listPath, const std::string& nowPath, const Proto::MALL_ITEM_INFO& goods)
{
    // The featured goods name their currency too: a bare number could be gold or ingots.
    const std::string unit = GameMallBulkBuy::GetUnitString(ConvertValueTypeToPriceType(goods.param5));
    if (auto* list = Child<RDWnd2DRichEditCL>(listPath)) {
        list->Clear();
        if (goods.param7 < goods.param6)
            list->AppendGbkString(
                Colored(kListPriceColor, GbkText(kTextListPrice) + Format("%u", goods.param6) + unit));
    }
    if (auto* now = Child<RDWnd2DRichEditCL>(nowPath)) {
        now->Clear();
        now->AppendGbkString(Colored(kNowCaptionColor, GbkText(kTextNowPrice)) +
                             Colored(kNowPriceColor, Format("%u", goods.param7) + unit));
    }
}

// Draws the current page from the cells and the store's records. Each cell is looked up through
// the pager: with 8 a page, cell 2 of the second page is entry 10.
void GameMall::UpdataItem()
{
    for (int cell = 0; cell < m_nItemsPerPage; ++cell) {
        // A cell past the list shows nothing, on the last page too.
        const int entry = m_pager.EntryOfCell(cell);
        auto* item = Child<RDItemCtrlCL>(Cell("Item%d", cell));
        SetChildGbk(Cell("Name%d", cell), "");
        const Proto::MALL_ITEM_INFO* goods = GoodsAt(entry);
        if (!goods) {
            if (item)
                item->ClearItemInfo();
            SetChildGbk(Cell("Price%d", cell), "");
            SetChildGbk(Cell("NowPrice%d", cell), "");
            continue;
        }
        if (item)
            item->SetItemInfo(&(*m_ItemCells)[entry]);
        ShowPrices(Cell("Price%d", cell), Cell("NowPrice%d", cell), *goods);
        SetChildGbk(Cell("Name%d", cell), ItemName(goods->param2));
    }
    // After the cells, so that the page label and the turn buttons agree with what was just drawn.
    m_pager.Refresh();
}

// Selecting the same index again moves the light: the cell is lit if the chosen entry is on the
// new page and dark otherwise. The choice itself outlives the turn, so Buy still opens the goods
// chosen on another page. A chart choice is dropped, since SelectItem resets it.
void GameMall::OnPageTurned()
{
    SelectItem(m_nSelectIndex);
    UpdataItem();
}

// Takes over the featured goods by copy, so the caller's array may go afterwards. It must hold at
// least as many records as the count, after clamping to the chart's size, and must not be
// m_ChartItems itself, which is reset before the copying.
void GameMall::SetSortMallItemInfo(const Proto::MALL_ITEM_INFO* items, int count)
{
    // A count of 5 becomes 3 and a negative one 0, in which case the array isn't read.
    m_nChartCount = static_cast<unsigned>(std::clamp(count, 0, kChartSize));
    for (int index = 0; index < kChartSize; ++index) {
        (*m_ChartCells)[index].ClearData();
        m_ChartItems[index] = {};
    }
    for (unsigned index = 0; index < m_nChartCount; ++index) {
        m_ChartItems[index] = items[index];
        FillCell((*m_ChartCells)[index], items[index]);
    }
    // The chart anew chooses nothing: no featured cell stays lit.
    m_nSelectChart = -1;
    for (int index = 0; index < kChartSize; ++index)
        SetChildImage(Format("SortImage%d", index), m_nNormalChartImage);
    UpdataChartItem();
}

// Empty cells go to their controls too, so that an icon from an earlier chart gives way. Prices
// and names are written for filled cells.
void GameMall::UpdataChartItem()
{
    for (int index = 0; index < kChartSize; ++index) {
        if (auto* item = Child<RDItemCtrlCL>(Format("SortItem%d", index)))
            item->SetItemInfo(&(*m_ChartCells)[index]);
        if (!(*m_ChartCells)[index].HasData())
            continue;
        ShowPrices(Format("SortPrice%d", index), Format("SortNowPrice%d", index), m_ChartItems[index]);
        SetChildGbk(Format("SortName%d", index), ItemName(m_ChartItems[index].param2));
    }
}

// Makes a list entry the one choice and unlights the chart. An index of -1 chooses nothing and
// empties the description. For goods on the page shown it also requests the description, so each
// call costs a message to the server.
void GameMall::SelectItem(int index)
{
    m_nSelectChart = -1;
    for (int cell = 0; cell < m_nItemsPerPage; ++cell)
        SetChildImage(Cell("Image%d", cell), m_nNormalCellImage);
    for (int chart = 0; chart < kChartSize; ++chart)
        SetChildImage(Format("SortImage%d", chart), m_nNormalChartImage);
    m_nSelectIndex = index;
    // Negative for an entry on another page; there is then no cell to light.
    const int cell = m_pager.CellOfEntry(index);
    if (const Proto::MALL_ITEM_INFO* goods = GoodsAt(index); goods && cell >= 0) {
        SendDetailReq(goods->param1);
        SetChildImage(Cell("Image%d", cell), m_nNormalCellImage + 1);
    }
    if (index == -1)
        ClearDetailData();
}

// The counterpart of SelectItem for the chart. It resets the list choice, because Buy looks at the
// chart only while m_nSelectIndex is -1.
void GameMall::SelectChartItem(int index)
{
    m_nSelectIndex = -1;
    for (int cell = 0; cell < m_nItemsPerPage; ++cell)
        SetChildImage(Cell("Image%d", cell), m_nNormalCellImage);
    for (int chart = 0; chart < kChartSize; ++chart)
        SetChildImage(Format("SortImage%d", chart), m_nNormalChartImage);
    if (index < 0 || index >= static_cast<int>(m_nChartCount)) {
        ClearDetailData();
        return;
    }
    m_nSelectChart = index;
    SendDetailReq(m_ChartItems[index].param1);
    SetChildImage(Format("SortImage%d", index), m_nNormalChartImage + 1);
}

void GameMall::ClearDetailData()
{
    if (auto* detail = Child<RDWnd2DRichEditCL>(kDetail))
        detail->Clear();
}

// Replaces the old description first, so if the item is missing from the table the field ends up
// empty and does not describe other goods.
void GameMall::SetItemDetail(const Proto::MALL_ITEM_DETAIL& detail)
{
    ClearDetailData();
    if (!DBManager::GetInstance()->GetItemData(detail.param2))
        return;
    if (auto* text = Child<RDWnd2DRichEditCL>(kDetail))
        text->AppendGbkString(detail.text1.View());
}

void GameMall::Page_OnLButtonUp(EventDataD& event)
{
    if (event.m_pWnd)
        OnActivePage(static_cast<int>(event.m_pWnd->GetWndParam()));
}

// The window parameter is the cell's place on the page, not the entry in the list, so it goes
// through the pager.
void GameMall::Item_OnLButtonUp(EventDataD& event)
{
    if (!event.m_pWnd)
        return;
    m_nSelectChart = -1;
    SelectItem(m_pager.EntryOfCell(static_cast<int>(event.m_pWnd->GetWndParam())));
}

void GameMall::Item_OnDBLButtonClick(EventDataD& event)
{
    const int entry = event.m_pWnd ? m_pager.EntryOfCell(static_cast<int>(event.m_pWnd->GetWndParam())) : -1;
    // Checked against the count before m_ItemCells is indexed, since a double click can also land
    // on an empty cell of the last page.
    if (entry >= 0 && entry < static_cast<int>(m_nItemCount))
        ShowBulkBuyWnd(&(*m_ItemCells)[entry], GoodsAt(entry));
}

void GameMall::SortItem_OnLButtonUp(EventDataD& event)
{
    if (event.m_pWnd)
        SelectChartItem(static_cast<int>(event.m_pWnd->GetWndParam()) - m_nItemsPerPage);
}

void GameMall::SortItem_OnDBLButtonClick(EventDataD& event)
{
    // Undoes the numbering from the constructor: parameter 10 with 8 cells a page is chart index
    // 2.
    const int index = event.m_pWnd ? static_cast<int>(event.m_pWnd->GetWndParam()) - m_nItemsPerPage : -1;
    if (index >= 0 && index < static_cast<int>(m_nChartCount))
        ShowBulkBuyWnd(&(*m_ChartCells)[index], &m_ChartItems[index]);
}

// Serves the frames of both the page and the chart. Parameters below the page size are cells, the
// rest are chart places: with 8 a page, 7 is the last cell and 8 the first featured goods.
void GameMall::Image_OnLButtonUp(EventDataD& event)
{
    if (!event.m_pWnd)
        return;
    const int param = static_cast<int>(event.m_pWnd->GetWndParam());
    if (param < m_nItemsPerPage)
        SelectItem(m_pager.EntryOfCell(param));
    else
        SelectChartItem(param - m_nItemsPerPage);
}

// The list choice has precedence, and the chart is asked when there is none. With neither, the tap
// does nothing.
void GameMall::Buy_OnLButtonUp()
{
    if (m_nSelectIndex == -1) {
        if (m_nSelectChart >= 0 && m_nSelectChart < static_cast<int>(m_nChartCount))
            ShowBulkBuyWnd(&(*m_ChartCells)[m_nSelectChart], &m_ChartItems[m_nSelectChart]);
        return;
    }
    if (m_nSelectIndex >= 0 && m_nSelectIndex < static_cast<int>(m_nItemCount))
        ShowBulkBuyWnd(&(*m_ItemCells)[m_nSelectIndex], GoodsAt(m_nSelectIndex));
}

void GameMall::Close_OnLButtonUp()
{
    CloseWnd<GameMall>();
}

// Opens the dialog with price, currency and limit set; the caller adds the item, since one has a
// cell to show and the other just an item id. The returned dialog is already attached to the
// scene.
GameMallBulkBuy* GameMall::OpenBulkBuy(const Proto::MALL_ITEM_INFO& goods)
{
    auto* dialog = new GameMallBulkBuy(GameMallBulkBuy::kName);
    dialog->AttachNode(kBulkBuyZOrder);
    dialog->SetUnitPrice(goods.param7, ConvertValueTypeToPriceType(goods.param5));
    dialog->SetMaxCount(goods.param4);
    // A fresh key for each dialog, so a later one can't pick up the goods stored for an earlier
    // one.
    const long key = m_nNextBulk++;
    m_BulkGoods[key] = goods;
    dialog->SetUserData(key);
    if (RDWnd2DBaseCL* purchase = dialog->GetPurchaseButton()) {
        // The dialog hangs on the desktop and not on the mall, so it could outlive it. The handle
        // gives null for a mall that is gone, where a captured pointer would dangle.
        WndHandle<GameMall> self(this);
        purchase->SetOnLButtonUp([self](EventDataD& event) {
            if (GameMall* mall = self.GetLive())
                mall->Purchase_OnLButtonUp(event);
        });
    }
    return dialog;
}

// Opens nothing while a dialog of that name is already on the desktop, so repeated taps don't
// stack dialogs.
void GameMall::ShowBulkBuyWnd(const ItemGUIData* cell, const Proto::MALL_ITEM_INFO* goods)
{
    if (!cell || !goods || RDGetWndDeskTop()->FindChildM(GameMallBulkBuy::kName))
        return;
    OpenBulkBuy(*goods)->SetItemInfo(cell);
}

// Takes an index into the store's list, for a caller that has no cell. Sold-out goods are answered
// with a message here, before a dialog opens.
void GameMall::BuyMallItemUseBulkWnd(int index)
{
    const Proto::MALL_ITEM_INFO* goods = GoodsAt(index);
    if (!goods)
        return;
    if (goods->param4 == 0) {
        MessageBoxCL::Show(Text(kTextNoneLeft), MessageBoxCL::kPlain, MessageBoxCL::kOkCancel);
        return;
    }
    OpenBulkBuy(*goods)->SetItemInfoByID(goods->param2);
}

// Buys featured goods by their place in the chart: through the dialog when bulk, else a single
// piece straight away, with the question if confirm is set.
void GameMall::BuySortItem(int index, bool bulk, bool confirm)
{
    if (index < 0 || index >= static_cast<int>(m_nChartCount))
        return;
    if (bulk)
        ShowBulkBuyWnd(&(*m_ChartCells)[index], &m_ChartItems[index]);
    else
        BuyItem(&m_ChartItems[index], 1, confirm);
}

// Finds the goods by the key that the dialog carries. If the sender isn't a dialog's button, or
// the key is no longer in the map, nothing is bought.
void GameMall::Purchase_OnLButtonUp(EventDataD& event)
{
    auto* dialog = event.m_pWnd ? dynamic_cast<GameMallBulkBuy*>(event.m_pWnd->GetParentM()) : nullptr;
    const auto kept = dialog ? m_BulkGoods.find(dialog->GetUserData()) : m_BulkGoods.end();
    if (kept == m_BulkGoods.end())
        return;
    // The dialog's own copy: the list may have been replaced while it was open.
    const Proto::MALL_ITEM_INFO goods = kept->second;
    // Needed here as well, because ShowBulkBuyWnd opens a dialog for goods with none left and its
    // count starts at 1. The dialog and its entry stay after the message.
    if (goods.param4 == 0) {
        MessageBoxCL::Show(Text(kTextNoneLeft), MessageBoxCL::kPlain, MessageBoxCL::kOkCancel);
        return;
    }
    // The count is read while the dialog still exists. Erasing the entry before closing means a
    // second tap finds no goods and can't buy twice.
    const unsigned count = dialog->GetBuyCount();
    m_BulkGoods.erase(kept);
    dialog->CloseM();
    BuyItem(&goods, static_cast<int>(count), m_bConfirmBuy);
}

void GameMall::BuyItem(const Proto::MALL_ITEM_INFO* goods, int count, bool confirm)
{
    if (!goods)
        return;
    // The message has 16 bits for the count, so a larger one is held at 65535 instead of wrapping
    // round to a small number.
    const auto pieces = static_cast<uint16_t>(std::clamp(count, 0, 0xFFFF));
    // The question is skipped if the caller wants none or the player has switched off this type of
    // box.
    if (!MessageBoxCL::GetNeedShow(kConfirmBoxType) || !confirm) {
        SendBuy(goods->param1, pieces);
        return;
    }
    // Counted in 64 bits: 1500 pieces at 3000000 come to 4500000000, more than 32 bits hold.
    const int64_t total = int64_t{count} * goods->param7;
    std::string text;
    if (goods->param5 < Proto::MallValueType::kCount) {
        // The script numbers currencies from 1, the records from 0, hence the added 1. An empty
        // name picks the fixed text of the currency, so param5 of 2 uses text 467. A real name
        // goes into the general text, and the name that stands for none leaves the question empty.
        const std::string name = CallLua<std::string>("GetAttrRefName", goods->param5 + 1);
        if (name.empty())
            text = Text(kTextFirstTotal + goods->param5, total);
        else if (name != Text(kTextNoName))
            text = Text(kTextNamedTotal, total, name);
    }
    // The finished request goes along with the question, so the goods record need not live until
    // the player answers; Purchase_OnLButtonUp passes a local one.
    MessageBoxCL::AskToSend(text.substr(0, 256), BuyRequest(goods->param1, pieces), kConfirmBoxType);
}

// The lines come after the window's own drawing, as they are measured from the price controls.
void GameMall::DrawPostM(ICanvas* canvas)
{
    GameWnd::DrawPostM(canvas);
    DrawDelLineM(canvas);
}

void GameMall::DrawDelLineM(ICanvas* canvas)
{
    if (!canvas)
        return;
    const auto strike = [&](const std::string& path, bool filled, int tag) {
        const auto* price = Child<RDWnd2DRichEditCL>(path);
        if (!filled || !price || price->GetTextM().empty())
            return;
        // On the price's own node, so that the goods card under the price does not hide the line.
        const int height = price->GetSizeM().height;
        const int width = canvas->GetGBKStrWidth(price->GetTextM());
        canvas->DrawLine(-5, height / 2, width + 10, height / 2, kStrikeColor, price->GetNode(), tag);
    };
    // Asks the pager for the cells as they are now, so an empty cell at the end of the last page
    // gets no line. Each chart line has its own tag, 101 to 103.
    for (int cell = 0; cell < m_nItemsPerPage; ++cell)
        strike(Cell("Price%d", cell), GoodsAt(m_pager.EntryOfCell(cell)) != nullptr, kStrikeTag);
    for (int index = 0; index < kChartSize; ++index)
        strike(Format("SortPrice%d", index), (*m_ChartCells)[index].HasData(), kStrikeTag + 1 + index);
}
