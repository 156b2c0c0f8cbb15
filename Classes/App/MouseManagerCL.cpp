#include "Classes/App/MouseManagerCL.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Resources/ConvertImageId.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr int kPickUpSound = 2;
constexpr int kPutDownSound = 3;
constexpr int kIconGrip = 30;
constexpr int kTextDropFromPackageOnly = 68;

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
    PlayItemSound(kPickUpSound, item);
}

void MouseManagerCL::PutMouseGUIItem(const ItemGUIData* item)
{
    PlayItemSound(kPutDownSound, item);
}

void MouseManagerCL::GameSenceOnLBtnUp(const ItemGUIData* item)
{
    if (!item)
        return;
    if (item->m_nKind == kItemDataItem && item->GetItemPos() != kItemPosPackage) {
        MessageBoxCL::Show(Text(kTextDropFromPackageOnly));
        // TODO(GameItemData): InvalidateGUIData.
        return;
    }
    // TODO(GameItemData): look the GUID up. The hero's item goes to the package's first empty slot, if there is one
    // (DummyItemMove from the hero to the player, slot 22 + index); the player's own goes to OnReqItem.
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
        const int y = static_cast<int>(GetMousePos().y - SystemUtil::win_height);
        canvas->Draw(GetMousePos().x - kIconGrip, y - kIconGrip, imageId, tag, node);
        canvas->Flush();
    }
    if (Engine::Node* icon = node->GetChildByTag(tag))
        icon->SetVisible(imageId != 0);
}
