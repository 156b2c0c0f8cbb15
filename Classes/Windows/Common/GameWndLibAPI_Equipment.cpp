// Putting equipment on and taking it off, for the local player and for its hero.
#include "Classes/Windows/Common/GameWndLibAPI.h"

#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/World/GameSence.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Platform/Engine/Log.h"
#include "QVGUI/Controls/RDWnd2DItemCtrl.h"

#include <algorithm>
#include <span>

namespace {

constexpr int kTextHeroPackageFull = 185;
constexpr int kTextPackageFull = 186;
constexpr int kLastEquipPosition = 63;

// What putting on and taking off need to know about either the player or its hero, gathered afresh
// for each command. The span only views the package data and owns none of it.
struct Wearer {
    RDSmartPtr<CPlayerSelfCL> role;  ///< null while it is not there
    std::span<const ItemGUIDataCL> package;
    int itemCount;
    int fullText;
};

Wearer Player()
{
    return {GameSence::GetInstance()->GetPlayerSelf(), GUIDataManager::GetInstance()->GetPackageData(),
            GameItemData::GetInstance()->GetCurPakageSize(), kTextPackageFull};
}

Wearer Hero()
{
    return {GameSence::GetInstance()->GetPlayerHero(), GUIDataManager::GetInstance()->GetHeroPackageData(),
            GameItemData::GetInstance()->GetCurHeroPakageSize(), kTextHeroPackageFull};
}

void SendMove(CPlayerSelfCL& role, const ItemGUIData& item, int position)
{
    GameItemData::MoveItem(item.m_nGUID, position, &role);
}

// Sends nothing unless the role is there, the position lies in 0 to 63 and the index falls inside
// the package.
void PutOn(const Wearer& wearer, int position, int index)
{
    if (wearer.role && position >= 0 && position <= kLastEquipPosition && index >= 0 &&
        index < std::ssize(wearer.package))
        SendMove(*wearer.role, wearer.package[index], position);
}

void TakeOff(const Wearer& wearer, const ItemGUIData* item)
{
    // Without a role the limit is one package page. This test comes before the item is looked at,
    // so a full package is reported even for a null item.
    if (wearer.itemCount >= (wearer.role ? wearer.role->GetPakageSiteCount() : kPackagePageSize)) {
        Tools::AddTempSystemInfo(Text(wearer.fullText), RDColor::COLORTABLE[RDColor::kWhite],
                                 RDColor::COLORTABLE[RDColor::kPureRed]);
        return;
    }
    // A slot is free when m_bFilled is set and it holds no item; slots with m_bFilled clear are
    // passed over.
    const auto isFree = [](const ItemGUIData& slot) { return slot.m_bFilled && !slot.HasData(); };
    const auto slot = std::ranges::find_if(wearer.package, isFree);
    // The search can still end without a slot although the count was below the limit, so the end
    // is ruled out before the iterator is used.
    if (!wearer.role || !item || !item->HasData() || slot == wearer.package.end())
        return;
    // The iterator becomes an index, which SiteOf turns into the position to send: the third entry
    // gives SiteOf(2).
    SendMove(*wearer.role, *item, kPackageSites.SiteOf(static_cast<int>(slot - wearer.package.begin())));
    LogInfo("发送物品移动包");
    // The sound follows the sending and does not wait for an answer. An item without a table
    // record moves silently.
    if (const DATA::Item* record = DBManager::GetInstance()->GetItemData(item->m_nConfigID))
        wearer.role->PlayItemSound(kItemSoundPutDown, record);
}

}  // namespace

void GameWndLibAPI::PutPackageItemToRoleEquipment(int position, int packageIndex)
{
    PutOn(Player(), position, packageIndex);
}

void GameWndLibAPI::PutPackageItemToHeroEquipment(int position, int packageIndex)
{
    PutOn(Hero(), position, packageIndex);
}

void GameWndLibAPI::RoleEquimentOnRBtnUp(const ItemGUIData* item)
{
    TakeOff(Player(), item);
}

void GameWndLibAPI::RoleEquimentOnRBtnUp(RDWnd2DItemCtrl* cell)
{
    // A null cell becomes a null item, for which TakeOff sends no move.
    TakeOff(Player(), cell ? cell->GetItemData() : nullptr);
}

void GameWndLibAPI::HeroEquimentOnRBtnUp(RDWnd2DItemCtrl* cell)
{
    TakeOff(Hero(), cell ? cell->GetItemData() : nullptr);
}

void GameWndLibAPI::RoleEquimentOnLBtnUp(RDWnd2DItemCtrl* cell)
{
    Tools::UpdateRefineAnimate(cell);
}
