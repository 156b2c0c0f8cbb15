/*
 * Lets the player type how many pieces to buy and shows at once what they cost and whether the
 * purse covers it. The caller sets the price, the limit and the item in separate calls, each of
 * which redraws its part. The text of the count field is the one record of the count:
 * Edit_OnStringChange corrects it, and UpdateBulkData and GetBuyCount read it back. Nothing is
 * sent from here; the purchase button gets its action from the owner or from a script.
 */
#include "Classes/Windows/Trade/GameMallBulkBuy.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr char kCountEdit[] = "BulkCount";
constexpr char kTotal[] = "BulkPrice";
// Four digits limit a typed count to 9999, even for goods without a limit.
constexpr int kCountDigits = 4;

constexpr int kTextLimit = 193;
constexpr int kTextUnitPrice = 194;
constexpr int kTextPieces = 463;
constexpr int kTextNoLimit = 464;

constexpr RDColor kCaptionColor = RDColor(0xFFFF9200);
constexpr RDColor kEnoughColor = RDColor(0xFF00FF00);
constexpr RDColor kShortColor = RDColor(0xFFFF0000);
constexpr RDColor kEmptyColor = RDColor(0xFFFFFFFF);

// What a price type means to the player: the unit printed behind an amount and the role's property
// to pay from, which is empty for a currency that the role doesn't hold.
struct Currency {
    int unitText;  ///< follows a price as it stands, so it brings its own blank where the language wants one
    std::optional<RoleExtAttr> money;
};

// The units are the content's, in its language. The role has no field for points, so a player has none to pay with.
constexpr Currency kCurrencies[] = {
    {11120, RoleExtAttr::Gold},       {11121, RoleExtAttr::BoundGold}, {11122, RoleExtAttr::Ingot},
    {11123, RoleExtAttr::BoundIngot}, {11124, std::nullopt},
};

// The table is indexed by the distance from kPriceGold, so its rows must keep the order of the
// price types from gold to points. A type outside that range gives null.
const Currency* CurrencyOf(unsigned type)
{
    return type >= kPriceGold && type <= kPricePoints ? &kCurrencies[type - kPriceGold] : nullptr;
}

// Reads digits up to the first other character: "12a3" gives 12, and an empty text or one that
// starts with a letter gives 0.
unsigned LeadingNumber(const std::string& text)
{
    uint64_t value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            break;
        // Held at the 32-bit maximum in each step, so a long row of digits stays there and the
        // 64-bit product can't overflow.
        value = std::min<uint64_t>(value * 10 + (digit - '0'), UINT32_MAX);
    }
    return static_cast<unsigned>(value);
}

/// A caption in its colour, then a value in the control's first colour.
void WriteLine(RDWnd2DRichEditCL* line, int caption, const std::string& value)
{
    if (!line)
        return;
    line->Clear();
    line->AppendGbkString(Format("#COLOR<R:%d,G:%d,B:%d,A:%d>#", kCaptionColor.Red(), kCaptionColor.Green(),
                                 kCaptionColor.Blue(), kCaptionColor.Alpha()) +
                          GbkText(caption) + "#COLOREND#" + value);
}

}  // namespace

GameMallBulkBuy::GameMallBulkBuy(const std::string& name) : GameMallBulkBuy(name, RDGetWndDeskTop()) {}

GameMallBulkBuy::GameMallBulkBuy(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    Build(kName);
    Prepare();
}

// Sets up the controls after the layout is built. The closing calls write the price, limit and
// total lines with neutral values, so the dialog is complete before its owner fills it in.
void GameMallBulkBuy::Prepare()
{
    Tools::ModifyWndProperty(this, Tools::kWndMove | Tools::kWndDraggable | Tools::kWndModal);
    SetIsESCClose(true);
    CenterInParent(*this);
    IgnoreTouches("GUI_2");
    CloseOnTap("Close");
    CloseOnTap("Close0");

    // Stays null if the layout has no such control, which is why the methods that show an item
    // test it.
    if ((m_pItemCtrl = Child<RDItemCtrlCL>("Item"))) {
        m_pItemCtrl->SetRBtnUse(false);
        m_pItemCtrl->SetCDEnable(false);
        m_pItemCtrl->SetItemDataAutoManager(true);
        m_pItemCtrl->SetShowItemCount(false);  // a count here is a stock or a limit
    }
    MakeReadOnly("ItemPrice");
    MakeReadOnly("ItemCount");
    IgnoreTouches("ItemPrice");
    IgnoreTouches("ItemCount");
    SetChildEnable("ItemName", false);
    MakeLabel(kTotal);
    IgnoreTouches(kTotal);

    if (auto* count = Child<RDWnd2DEditCL>(kCountEdit)) {
        // Starting at 1 makes a single piece buyable without typing.
        count->SetTextM("1");
        count->SetBNumber(true);
        count->SetMaxCharNum(kCountDigits);
        RDGetUIManager()->SetActiveWndM(count);
        // The field shows its caret, so it takes the digits that the player types without a tap first.
        count->OpenKeyboard();
        count->SetSelectPos(0);
    }
    // Bound after the starting text is set, so that filling the field above doesn't run the
    // handler before price and limit have values.
    Bind(kCountEdit, WndEvent::EditStrChange, &GameMallBulkBuy::Edit_OnStringChange);

    SetUnitPrice(0, kPriceNone);
    SetMaxCount(kNoLimit);
}

// Price and type change together, as the total needs both for its amount, its unit and its colour.
void GameMallBulkBuy::SetUnitPrice(uint64_t price, unsigned type)
{
    m_nUnitPrice = price;
    m_nPriceType = type;
    UpdateItemPrice();
    UpdateBulkData();
}

// Changes the limit and its caption. The count in the field is compared with the limit when its
// text next changes.
void GameMallBulkBuy::SetMaxCount(unsigned count)
{
    m_nMaxCount = count;
    UpdateItemCount();
}

// For goods that already have a cell. The name is updated last because it is read back from the
// item control.
void GameMallBulkBuy::SetItemInfo(const ItemGUIData* item)
{
    if (!m_pItemCtrl || !item)
        return;
    ItemGUIDataCL copy(*item);
    m_pItemCtrl->SetItemInfoData(&copy);
    UpdateItemName();
}

// For goods known just by id. The count is set to kNoLimit as no stock is known here, and an id
// missing from the table passes on an unfilled slot.
void GameMallBulkBuy::SetItemInfoByID(int itemId)
{
    if (!m_pItemCtrl)
        return;
    ItemGUIDataCL slot;
    if (const DATA::Item* item = DBManager::GetInstance()->GetItemData(itemId)) {
        slot.m_nIconID = item->icon;
        slot.m_nConfigID = item->id;
        slot.m_nCount = kNoLimit;
        slot.m_bFilled = true;
    }
    m_pItemCtrl->SetItemInfoData(&slot);
    UpdateItemName();
}

// The table's keys are in GBK, so the UTF-8 name is converted before the search. An unknown name
// goes on as id 0.
void GameMallBulkBuy::SetItemInfoByKeyName(const std::string& keyName)
{
    const DATA::ItemConfig* items = DBManager::GetInstance()->GetItemConfig();
    const DATA::Item* item = items ? items->GetByKeyName(StringHelper::convertUTF8ToGBK(keyName, true)) : nullptr;
    SetItemInfoByID(item ? item->id : 0);
}

ItemGUIData* GameMallBulkBuy::GetItemInfo() const
{
    return m_pItemCtrl ? m_pItemCtrl->GetGUIInfo() : nullptr;
}

// Parsed from the field at each call, so it can't lag behind what is shown. A missing or empty
// field counts as 0.
unsigned GameMallBulkBuy::GetBuyCount() const
{
    return FindChild(kCountEdit) ? LeadingNumber(GetChildText(kCountEdit)) : 0;
}

// Gives 0 without a player, for an unknown price type and for points, which the role doesn't hold.
uint64_t GameMallBulkBuy::GetPlayerMoney() const
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    const Currency* currency = CurrencyOf(m_nPriceType);
    return player && currency && currency->money ? player->GetRoleProperty()[*currency->money] : 0;
}

// Multiplied in 64 bits: 9999 pieces at 1000000 cost 9999000000, which would wrap in 32. In
// points, this holds only for a total of 0.
bool GameMallBulkBuy::IsEnough() const
{
    return GetPlayerMoney() >= uint64_t{GetBuyCount()} * m_nUnitPrice;
}

std::string GameMallBulkBuy::GetUnitString(unsigned type)
{
    const Currency* currency = CurrencyOf(type);
    return currency ? GbkText(currency->unitText) : std::string();
}

void GameMallBulkBuy::UpdateItemPrice()
{
    WriteLine(Child<RDWnd2DRichEditCL>("ItemPrice"), kTextUnitPrice,
              Format("%llu", static_cast<unsigned long long>(m_nUnitPrice)) + GetUnitString(m_nPriceType));
}

void GameMallBulkBuy::UpdateItemCount()
{
    const std::string limit =
        m_nMaxCount == kNoLimit ? GbkText(kTextNoLimit) : Format("%u", m_nMaxCount) + GbkText(kTextPieces);
    WriteLine(Child<RDWnd2DRichEditCL>("ItemCount"), kTextLimit, limit);
}

// An item with a record in the store shows the record's own name; otherwise the table's name is
// used. The mall's cells carry a placeholder GUID of 1, so for them the table is the useful
// source.
void GameMallBulkBuy::UpdateItemName()
{
    const ItemGUIData* item = GetItemInfo();
    std::string name;
    if (item && item->m_nGUID != 0) {
        if (const Proto::ITEM_INFO* record = GameItemData::GetInstance()->GetItemInfoByID(item->m_nGUID))
            name = record->itemName.Str();
    }
    if (name.empty() && item) {
        if (const DATA::Item* config = DBManager::GetInstance()->GetItemData(item->m_nConfigID))
            name = TextOf(config->name);
    }
    SetChildGbk("ItemName", name);
}

// A count of 0 empties the total and disables the button, so a purchase has at least one piece.
// The colour merely informs: with too little money the total turns red, but the button stays
// enabled.
void GameMallBulkBuy::UpdateBulkData()
{
    auto* total = Child<RDWnd2DEditCL>(kTotal);
    RDWnd2DBaseCL* purchase = GetPurchaseButton();
    const unsigned count = GetBuyCount();
    if (count == 0) {
        if (total) {
            total->SetTextM("");
            total->SetTextColor(kEmptyColor);
        }
        if (purchase)
            purchase->SetEnableM(false);
        return;
    }
    if (total) {
        const auto sum = static_cast<unsigned long long>(uint64_t{count} * m_nUnitPrice);
        SetControlGbk(total, Format("%llu", sum) + GetUnitString(m_nPriceType));
        total->SetTextColor(IsEnough() ? kEnoughColor : kShortColor);
        total->SetPosToBegin();
    }
    if (purchase)
        purchase->SetEnableM(true);
}

// Tidies what was typed before anything is computed from it: first the leading zeros go, then the
// limit is applied.
void GameMallBulkBuy::Edit_OnStringChange()
{
    auto* edit = Child<RDWnd2DEditCL>(kCountEdit);
    if (!edit)
        return;
    const std::string text = edit->GetTextM();
    const unsigned value = LeadingNumber(text);
    // "007" becomes "7", and "000" becomes empty, which counts as no pieces.
    if (const size_t first = text.find_first_not_of('0'); first != 0 && !text.empty())
        edit->SetTextM(first == std::string::npos ? std::string() : text.substr(first));

    // With a limit of 0 any entry is wiped. With a limit of 20, typing 50 gives "20", while 20
    // itself is left alone.
    if (m_nMaxCount != kNoLimit) {
        if (m_nMaxCount == 0) {
            edit->SetTextM("");
            RDGetUIManager()->SetActiveWndM(edit);
        } else if (value > m_nMaxCount) {
            const std::string most = Format("%d", m_nMaxCount);
            edit->SetTextM(most);
            // The field gives up the focus while its cursor moves behind the last digit, position
            // 2 for "20", and then gets it back so that typing can go on.
            RDGetUIManager()->SetActiveWndM(nullptr);
            edit->SetCurSorPos(static_cast<int>(most.size()));
            edit->SetSelectPos(0);
            RDGetUIManager()->SetActiveWndM(edit);
        }
    }
    // Comes last, since it reads the count from the field and must see the corrected text.
    UpdateBulkData();
}

void GameMallBulkBuy::SetPurchaseScript(const std::string& script)
{
    RDWnd2DBaseCL* purchase = GetPurchaseButton();
    if (!purchase)
        return;
    // The script set before is removed first; otherwise a second call would leave both registered,
    // and one click would run the two of them.
    purchase->UnRegistScriptEvent(WndEvent::LButtonClick, m_purchaseScript);
    purchase->RegistScriptEvent(WndEvent::LButtonClick, script);
    m_purchaseScript = script;
}
