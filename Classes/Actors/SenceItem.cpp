/*
 * Draws an item on the ground, with its glow and name, and answers what the player's item switches
 * and taps ask of it. The constructor settles picture, name and effect index from the item table;
 * Show then makes the nodes when first needed and refreshes them at each call. Names are kept
 * apart in steps: after Show, GetNameBox gives the label's box, its shift may then be set from
 * outside, and LiftName moves the label by it.
 */
#include "Classes/Actors/SenceItem.h"

#include "Classes/Actors/ActorImages.h"
#include "Classes/Actors/ImageSprite.h"
#include "Classes/Actors/RoleTrackCL.h"
#include "Classes/Actors/WorldLabel.h"
#include "Classes/App/GameStatus.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/ColorNames.h"
#include "Foundation/Drawing/DrawInfo.h"
#include "Foundation/Resources/ConvertImageId.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kAboveCorpses = 100;
/// Larger pictures are shrunk to this.
constexpr float kMaxIconSize = 34;
constexpr float kNameHeight = 24;
/// The room that a name keeps on either side: more than a space, so that the names of things side by side never read
/// as one.
constexpr float kNameRoom = 8;
constexpr int32_t kDropTime = 450;
constexpr float kDropHeight = 56;
constexpr RDColor kHighLevelGlow = 0xFFFFD860;

bool IsOn(const SenceItem::ItemSwitches& switches, uint32_t itemId)
{
    const auto found = switches.find(itemId);
    // An id without an entry counts as off.
    return found != switches.end() && found->second;
}

}  // namespace

SenceItem::SenceItem(uint64_t guid, uint32_t templateId, TerrainPoint cell, uint16_t skillId, std::string name)
    : m_guid(guid), m_templateId(templateId), m_cell(cell), m_skillId(skillId), m_name(std::move(name)),
      m_appearTick(RDGetTickCount())
{
    if (const DATA::Item* item = GetItemData()) {
        if (m_name.empty())
            m_name = item->name;
        m_imageId = ConvertImageId::ConverDropItemImageID(item->dropIcon);
        // The cast keeps the index within the 256 entries of the effect tables.
        m_effectIndex = static_cast<uint8_t>(item->speDrop);
    }
    // Covers both an unknown template, whose image id is still 0, and a table icon without a
    // picture.
    if (!ImageSprite::Exists(m_imageId))
        m_imageId = ActorImages::kUnknownItem;
}

const DATA::Item* SenceItem::GetItemData() const
{
    return DBManager::GetInstance()->GetItemData(static_cast<int>(m_templateId));
}

Engine::Vec2 SenceItem::GetCurPos() const
{
    return RoleTrackCL::CellCenter(m_cell);
}

void SenceItem::StartDrop()
{
    m_dropped = true;
    // Counts the leap from now, not from construction; a further call starts it anew.
    m_appearTick = RDGetTickCount();
}

bool SenceItem::IsHighLevel() const
{
    return IsOn(m_HighLevelItemMap, m_templateId);
}

bool SenceItem::IsAutoPickUp() const
{
    return GameStatus::GetInstance()->m_pickAllItems || IsOn(m_AutoPickNameMap, m_templateId);
}

bool SenceItem::IsNameShown() const
{
    return GameStatus::GetInstance()->m_showAllItemNames || IsOn(m_ShowNameMap, m_templateId);
}

bool SenceItem::IsRectIn(int x, int y) const
{
    const Engine::Vec2 offset = Engine::Vec2(x, y) - GetCurPos();
    // Measured from the cell's centre, not from the leaping icon. A cell 32 high still takes taps
    // up to 17 pixels above or below, half of kMaxIconSize.
    return std::abs(offset.x) <= static_cast<float>(DrawInfo::m_GridWidth) / 2 &&
           std::abs(offset.y) <= std::max(kMaxIconSize, static_cast<float>(DrawInfo::m_GridHeight)) / 2;
}

void SenceItem::Show(const RenderLayers& layers)
{
    // Loot falls where its owner does, and must not vanish under the corpse.
    PlaceNodes(layers, GetCurPos(), true, kAboveCorpses);
    if (!m_icon)
        m_icon = ImageSprite::AddTo(*getSprite(), 1);
    if (m_icon->SetAnimation(m_imageId)) {
        const Engine::Size size = m_icon->GetContentSize();
        // Shrinks but never enlarges: a 68 by 40 picture gets 34 / 68 = 0.5, a 20 by 20 one 34 /
        // 34 = 1.
        m_icon->SetScale(kMaxIconSize / std::max({kMaxIconSize, size.width, size.height}));
    }
    m_icon->SetPosition(0, GetDropHeight());
    ShowGlow();
    ShowName();
}

float SenceItem::GetDropHeight() const
{
    // The signed difference turns negative when the tick is put back behind the start; the item
    // then lies on the ground.
    const auto age = static_cast<int32_t>(RDGetTickCount() - m_appearTick);
    if (!m_dropped || age < 0 || age >= kDropTime)
        return 0;
    const float progress = static_cast<float>(age) / kDropTime;
    // A parabola, 0 at both ends and highest half-way: at age 225 progress is 0.5 and the height
    // 56 * 4 * 0.5 * 0.5 = 56.
    return kDropHeight * 4 * progress * (1 - progress);
}

void SenceItem::ShowGlow()
{
    const uint32_t effectId = m_ItemEffectImageID[m_effectIndex];
    // The scripts' effect goes before the high-level glow, and the colour below follows the same
    // choice.
    const int64_t imageId = effectId != 0 ? effectId : IsHighLevel() ? ActorImages::kItemGlow : 0;
    // A glow once made goes on to take the 0, as the switches can change while the item lies
    // there.
    if (!m_glow && imageId == 0)
        return;
    if (!m_glow)
        m_glow = ImageSprite::AddTo(*getSprite(), 0);
    m_glow->SetAnimation(imageId);
    m_glow->SetColor(Engine::Color::FromArgb(effectId != 0 ? m_ItemEffectColor[m_effectIndex] : kHighLevelGlow));
}

void SenceItem::ShowName()
{
    // The name waits until the item has landed.
    const bool shown = IsNameShown() && GetDropHeight() == 0;
    if (!m_label && shown) {
        const DATA::Item* item = GetItemData();
        m_label = AddWorldLabel(*GetOverheadNode(), m_name, item ? RDColor(RDGetColor(item->color)) : kOpaqueWhite);
        m_label->SetPosition(0, kNameHeight);
    }
    if (m_label)
        m_label->SetVisible(shown);
}

LabelBox* SenceItem::GetNameBox()
{
    if (!m_label || !m_label->IsVisible()) {
        // A name that shows again starts from its own height, not from an old shift.
        m_nameBox.shift = 0;
        return nullptr;
    }
    const Engine::Size size = m_label->GetContentSize();
    const Engine::Vec2 at = GetOverheadNode()->GetPosition();  // y up, as the label's own
    // Carries the last shift over into the new box. A label 60 wide gives a box 76 wide, beginning
    // 38 left of the node.
    m_nameBox = {at.x - size.width / 2 - kNameRoom, at.y + kNameHeight - size.height / 2, size.width + 2 * kNameRoom,
                 size.height, m_nameBox.shift};
    return &m_nameBox;
}

void SenceItem::LiftName()
{
    if (m_label)
        m_label->SetPosition(0, kNameHeight + m_nameBox.shift);
}
