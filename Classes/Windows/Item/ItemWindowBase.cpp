#include "Classes/Windows/Item/ItemWindowBase.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CTradeP2PDataMgr.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/DataMgr/ItemSites.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/HorseRestore.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Network/Protocol/Messages/TradeMessages.h"

namespace {

constexpr uint8_t kMaterialType = 4;
constexpr uint8_t kRefineStoneSubType = 10;
constexpr uint8_t kMountScrollSubType = 17;
constexpr uint8_t kLuckCharmSubType = 21;

enum WorkbenchPlace : int16_t { kSubject = 0, kMaterial = 1, kLuckCharm = 2 };

/// The live windows, the oldest first.
std::vector<ItemWindowBase*> routingTable;

bool IsWorkbench(int kind)
{
    return kind >= kItemWndEquimentEnhance && kind <= kItemWndEquimentEnhance2;
}

int16_t MarkerOf(const DATA::Item& item, int workbench)
{
    const bool isMaterial = item.type == kMaterialType;
    switch (workbench) {
    case kItemWndEquimentEnhance:
    case kItemWndEquimentIdentify:
        return isMaterial ? kMaterial : kSubject;
    case kItemWndHorseIdentify:
        return isMaterial && item.subType == kMountScrollSubType ? kMaterial : kSubject;
    case kItemWndHorseRestore:
        return HorseRestore::IsRestoreMaterial(item) ? kMaterial : kSubject;
    case kItemWndEquimentEnhance2:
        if (isMaterial && item.subType == kLuckCharmSubType)
            return kLuckCharm;
        return isMaterial && item.subType == kRefineStoneSubType ? kMaterial : kSubject;
    default:
        return item.type;
    }
}

void SendMove(uint64_t guid, int site)
{
    GameItemData::MoveItem(guid, site);
}

}  // namespace

ItemWindowBase::ItemWindowBase(int kind) : m_itemWindowKind(kind)
{
    routingTable.push_back(this);
}

ItemWindowBase::~ItemWindowBase()
{
    std::erase(routingTable, this);
}

ItemWindowBase* ItemWindowBase::FindItemWindow(int kind)
{
    const auto found = std::find_if(routingTable.rbegin(), routingTable.rend(), [kind](const ItemWindowBase* entry) {
        // A window that has been closed lingers until the next frame.
        const auto* window = dynamic_cast<const RDWndBaseCL*>(entry);
        return entry->m_itemWindowKind == kind && (!window || WndHandle<>(window).GetLive());
    });
    return found != routingTable.rend() ? *found : nullptr;
}

int ItemWindowBase::MoveItemIn(ItemGUIData* item)
{
    const int index = item ? NoUseSiteIndex() : -1;
    if (index == -1 || item->m_nKind != kItemDataItem)
        return 0;

    const GameSence& scene = *GameSence::GetInstance();
    switch (m_itemWindowKind) {
    case kItemWndWareHouse:
        SendMove(item->m_nGUID, kWareHouseSites.SiteOf(index));
        break;
    case kItemWndAdvWareHouse:
        if (!item->HasData())
            return 0;
        SendMove(item->m_nGUID, kAdvWareHouseSites.SiteOf(index));
        RDLog("发送物品移动包");
        break;
    case kItemWndItemExchange:
        CTradeP2PDataMgr::SendArrange(Proto::TradeP2PArrange::kPutIn, item->m_nGUID);
        break;
    case kItemWndHeroPackage:
        Tools::MoveItemToRole(item->m_nGUID, scene.GetPlayerSelfID(), scene.GetPlayerHeroGUID(), index);
        break;
    default:
        if (IsWorkbench(m_itemWindowKind) || m_itemWindowKind == kItemWndMarketSell)
            HandToWorkbench(*item);
    }
    return 1;
}

void ItemWindowBase::HandToWorkbench(const ItemGUIData& item)
{
    const DATA::Item* itemTemplate = DBManager::GetInstance()->GetItemData(item.m_nConfigID);
    if (!itemTemplate)
        return;
    ItemGUIDataCL copy(item);
    copy.m_nMarker = MarkerOf(*itemTemplate, m_itemWindowKind);
    Item_MoveIn(&copy);
}
