// Asks how many pieces of one item to buy and shows what they cost in one of five currencies. It buys nothing itself:
// its owner sets the item, the price and the limit, and binds the purchase button to its own purchase.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class ItemGUIData;
class RDItemCtrlCL;

/// The currencies of a purchase.
enum PriceType : unsigned {
    kPriceNone = 0,
    kPriceGold = 1,
    kPriceBoundGold = 2,
    kPriceIngot = 3,
    kPriceBoundIngot = 4,
    kPricePoints = 5,
};

class GameMallBulkBuy : public GameWnd {
public:
    static constexpr char kName[] = "GameMallBulkBuy";
    static constexpr unsigned kNoLimit = 0xFFFF;

    explicit GameMallBulkBuy(const std::string& name);
    GameMallBulkBuy(const std::string& name, RDWndBaseCL* parent);

    void SetUnitPrice(uint64_t price, unsigned type);
    void SetMaxCount(unsigned count);
    void SetItemInfo(const ItemGUIData* item);
    void SetItemInfoByID(int itemId);
    /// UTF-8.
    void SetItemInfoByKeyName(const std::string& keyName);

    /// Null without the cell.
    ItemGUIData* GetItemInfo() const;
    /// The leading digits of "BulkCount"; 0 without them.
    unsigned GetBuyCount() const;
    uint64_t GetUnitPrice() const { return m_nUnitPrice; }
    unsigned GetPriceType() const { return m_nPriceType; }
    unsigned GetMaxCount() const { return m_nMaxCount; }
    long GetUserData() const { return m_UserData; }
    void SetUserData(long value) { m_UserData = value; }

    /// The local player's money of the current currency.
    uint64_t GetPlayerMoney() const;
    bool IsEnough() const;
    RDWnd2DBaseCL* GetPurchaseButton() const { return Child("Purchase"); }
    /// A script's own purchase: it replaces the one that a script gave before, and leaves the button's others.
    void SetPurchaseScript(const std::string& script);
    /// GBK; empty for an unknown type.
    static std::string GetUnitString(unsigned type);

    void UpdateItemPrice();
    void UpdateItemCount();
    void UpdateItemName();
    void UpdateBulkData();

private:
    void Prepare();
    void Edit_OnStringChange();

    RDItemCtrlCL* m_pItemCtrl = nullptr;
    uint64_t m_nUnitPrice = 0;
    unsigned m_nPriceType = kPriceNone;
    unsigned m_nMaxCount = kNoLimit;
    long m_UserData = 0;
    std::string m_purchaseScript;
};
