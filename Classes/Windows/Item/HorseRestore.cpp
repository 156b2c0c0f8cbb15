/*
 * Runs a bench with two slots, a worn mount in slot 0 and a restoration material in slot 1.
 * IsRestoreMaterial serves both MarkerOf, which chooses the slot, and Item_MoveIn, which accepts
 * the item, so the two cannot disagree. Restore_OnLButtonUp checks the slots, the gold and then
 * the item store, and sends the form only when all of them hold.
 */
#include "Classes/Windows/Item/HorseRestore.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr uint8_t kPillType = 5;
constexpr RDColor kDescColor(0xff999426);

constexpr int kTextFailed = 158;
constexpr int kTextMaterialKey = 159;
constexpr int kTextNotOwn = 161;
constexpr int kTextNotEnoughGold = 162;
constexpr int kTextNoMaterial = 163;
constexpr int kTextNoMount = 164;
constexpr int kTextNotAMount = 160;
constexpr int kTextDesc = 165;

}  // namespace

bool HorseRestore::IsRestoreMaterial(const DATA::Item& data)
{
    // The table's key is compared in GBK, so the literal and the language text are both brought to
    // GBK first. The type alone is not enough: a type 5 item with another key is no material.
    const std::string_view key = TextOf(data.keyName);
    return (data.type == kMaterialType || data.type == kPillType) &&
           (key == Gbk("归元丹") || key == GbkText(kTextMaterialKey));
}

HorseRestore::HorseRestore(const std::string& name) : MountBench(name, kItemWndHorseRestore)
{
    MakeReadOnly("Desc");
    IgnoreTouches("Desc");
    if (auto* desc = Child<RDWnd2DRichEditCL>("Desc"))
        desc->SetDefaultTextColor(kDescColor);
    SetChildUtf8("Desc", Text(kTextDesc));
    OnTap("Restore", &HorseRestore::Restore_OnLButtonUp);
    UpdateUI();
}

int16_t HorseRestore::MarkerOf(const DATA::Item& item) const
{
    // Whatever is not a material gets marker 0 and so meets the mount check in Item_MoveIn.
    return IsRestoreMaterial(item) ? 1 : 0;
}

void HorseRestore::Item_MoveIn(ItemGUIData* item)
{
    const int position = PositionOf(item);
    if (IsPackageItem(item)) {
        const DATA::Item* data = DBManager::GetInstance()->GetItemData(item->m_nConfigID);
        const Proto::ITEM_INFO* info = GameItemData::GetInstance()->GetItemInfoByIDNoTemp(item->m_nGUID);
        // An item missing from the table or the store changes no slot; the page is only refreshed.
        if (!data || !info)
            return UpdateUI();
        // Holds for both slots: param1 of the mount and of the material alike must be the player's
        // own GUID.
        if (info->param1 != Tools::GetPlayerSelfGUID()) {
            Notice(kTextNotOwn);
            return GameItemData::GetInstance()->InvalidateGUIData();
        }
        if (position == 0) {
            if (!IsWornMount(*data)) {
                // The notice is given only while no mount is pending; otherwise a wrong item is
                // refused silently.
                if (m_nPendingGUID == 0)
                    Notice(kTextNotAMount);
                return;
            }
            Place(0, *item);
            m_nPendingGUID = item->m_nGUID;
        } else if (position == 1 && IsRestoreMaterial(*data)) {
            Place(1, *item);
        }
        UpdateUI();
    } else {
        // An item that is not the package's stands for a slot to be emptied.
        if (position >= 0 && position < SlotCount())
            Empty(position);
        UpdateUI();
    }
    GameItemData::GetInstance()->InvalidateGUIData();
}

void HorseRestore::UpdateUI()
{
    if (!DBManager::GetInstance()->GetItemConfig() || !Child("Price"))
        return;
    ShowPrice(LuaHelp::GetHorseRestoreGold(), "");
    // Without store data there is no count to show, so the material slot is cleared.
    if (!InfoOf(1))
        return Empty(1);
    RefreshCount(1);
}

void HorseRestore::Restore_OnLButtonUp(EventDataD&)
{
    // The first condition that fails is the only one the player is told about, in the order mount,
    // material, gold.
    if (IsEmpty(0))
        return Notice(kTextNoMount);
    if (IsEmpty(1))
        return Notice(kTextNoMaterial);
    // A negative price counts as 0, because the cast to unsigned would turn it into a sum that no
    // player has.
    if (Tools::GetPlayerSelfMoney() < static_cast<uint64_t>(std::max(LuaHelp::GetHorseRestoreGold(), 0)))
        return Notice(kTextNotEnoughGold);
    // The slots are filled but an item has left the store: the page is refreshed and nothing is
    // sent.
    if (!InfoOf(0) || !InfoOf(1))
        return UpdateUI();
    SendForm(*MakeForm("归元表单", {SiteParam(0), SiteParam(1)}));
}

void HorseRestore::OnRestoreResult(bool bSuccess)
{
    if (bSuccess) {
        Empty(0);
        m_nPendingGUID = 0;
        return UpdateUI();
    }
    UpdateUI();
    Notice(kTextFailed);
}
