/*
 * Plays the item sounds, decides what becomes of an item let go over the world, and draws the icon
 * that the pointer carries. A dropped item is looked up by its GUID in GameItemData, and the owner
 * in that record decides: the hero's items go to the package, the player's own to OnReqItem(). The
 * image set by SetMouseImageInfo() is drawn on every RenderMouseImg() call until its id is 0.
 */
#include "Classes/App/MouseManagerCL.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Resources/ConvertImageId.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr int kIconGrip = 30;
constexpr int kTextDropFromPackageOnly = 68;

// Silent without an item, with config id 0, for an item that the table does not know, and without
// a local player.
void PlayItemSound(int kind, const ItemGUIData* item)
{
    if (!item || item->m_nConfigID == 0)
        return;
    const DATA::Item* record = DBManager::GetInstance()->GetItemData(static_cast<int>(item->m_nConfigID));
    if (CPlayer* player = GameSence::GetInstance()->GetSelfRole(); player && record)
        player->PlayItemSound(kind, record);
}

}  // namespace

void MouseManagerCL::SetMouseGUIItem(const ItemGUIData* item)
{
    PlayItemSound(kItemSoundPickUp, item);
}

void MouseManagerCL::PutMouseGUIItem(const ItemGUIData* item)
{
    PlayItemSound(kItemSoundPutDown, item);
}

void MouseManagerCL::GameSenceOnLBtnUp(const ItemGUIData* item)
{
    if (!item)
        return;
    // Only items of this kind must come from the package; other kinds are judged by their owner
    // alone.
    if (item->m_nKind == kItemDataItem && item->GetItemPos() != kItemPosPackage) {
        MessageBoxCL::Show(Text(kTextDropFromPackageOnly));
        GameItemData::GetInstance()->InvalidateGUIData();
        return;
    }
    const Proto::ITEM_INFO* record = GameItemData::GetInstance()->GetItemInfoByID(item->m_nGUID);
    if (!record)
        return;
    const GameSence& scene = *GameSence::GetInstance();
    const uint64_t owner = record->param1;
    // The hero's GUID is compared only while a hero exists. An owner that is neither the hero nor
    // the player leads to nothing.
    if (scene.GetHeroRole() && owner == scene.GetPlayerHeroGUID()) {
        Tools::MoveItemToEmptySlot(record->itemGuid, owner, scene.GetPlayerSelfID(),
                                   GUIDataManager::GetInstance()->GetPackageData());
    } else if (owner == scene.GetPlayerSelfID()) {
        GameItemData::GetInstance()->OnReqItem(record->itemGuid);
    }
}

void MouseManagerCL::SetMouseImageInfo(uint64_t skillId, int offsetX, int offsetY)
{
    m_MouseImageInfo.imageId = ConvertImageId::GetSkillIconImageID(static_cast<uint32_t>(skillId));
    m_MouseImageInfo.offset = {offsetX, offsetY};
}

void MouseManagerCL::RenderMouseImg(ICanvas* canvas, int tag, Engine::Node* node) const
{
    if (!node)
        return;
    const int64_t imageId = m_MouseImageInfo.imageId;
    if (imageId != 0) {
        if (!canvas->GetTexture(imageId))
            return;
        // Pointer y counts down from the top, while the node's origin is at the bottom. With a
        // height of 600, a pointer at y 200 gives -400, and the grip makes it -430.
        const int y = static_cast<int>(GetMousePos().y - SystemUtil::win_height);
        canvas->Draw(GetMousePos().x - kIconGrip, y - kIconGrip, imageId, tag, node);
        canvas->Flush();
    }
    // The icon is hidden and not removed, so the child under this tag can be shown again.
    if (Engine::Node* icon = node->GetChildByTag(tag))
        icon->SetVisible(imageId != 0);
}
