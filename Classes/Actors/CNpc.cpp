/*
 * Turns an appearance record into a character on the map, with its model, name plate and quest
 * mark. The template id is the key to it all: it finds the table row that gives the model, size,
 * subname, colours and offsets. Methods fetch that row anew when they need it, so the id must be
 * set first, and each of them copes with a missing row.
 */
#include "Classes/Actors/CNpc.h"

#include "Classes/Actors/ActorImages.h"
#include "Classes/Actors/RoleOverhead.h"
#include "Foundation/Drawing/DrawInfo.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/NpcConfig.h"

namespace {

constexpr RDColor kNameColor = 0xFF88F080;
constexpr RDColor kSubnameColor = 0xFFF0D898;

}  // namespace

void CNpc::Appear(const NPCAppear& record, bool heroView)
{
    m_templateId = record.templateId;
    SetID(record.guid);
    const DATA::Npc* data = GetNpcData();
    SRoleProp& prop = GetRoleProperty();
    // The table's name only fills in for an empty one in the record; without a row, an empty name
    // stays empty.
    const std::string_view name = record.name.empty() && data ? TextOf(data->name) : record.name;
    CopyText(prop.name, GbkPrefix(name, sizeof prop.name - 1));
    prop.x = record.x;
    prop.y = record.y;
    prop.direction = record.direction;
    if (data) {
        m_nameOffset.y = data->nameVerticalOffsetMobile;
        m_drawOffset = {static_cast<int8_t>(data->xDrawOffset), static_cast<int8_t>(data->yDrawOffset)};
    }
    // Comes last, when id, name, cell and offsets are in place.
    EnterWorld(heroView);
}

const DATA::Npc* CNpc::GetNpcData() const
{
    const DATA::NpcConfig* table = DBManager::GetInstance()->GetNPCConfig();
    return table ? table->Get(static_cast<uint16_t>(m_templateId)) : nullptr;
}

void CNpc::DressAvatar()
{
    const DATA::Npc* data = GetNpcData();
    GetAvatar()->SetAvatarPart(kSlotClothes, data ? data->model : 0);
    SetBodySize(data ? data->bodySize : 0);
}

void CNpc::DescribeNamePlate(NamePlate& plate) const
{
    plate.name = {GetRoleProperty().name, kNameColor};
    const DATA::Npc* data = GetNpcData();
    if (!data)
        return;
    // A table colour of 0 keeps the default; any other is shown opaque, whatever alpha it was
    // stored with.
    if (data->nameColor != 0)
        plate.name.color = RDColor(data->nameColor).WithAlpha(255);
    plate.badgeId = data->nameImage;
    plate.above.push_back({data->subname, kSubnameColor});
}

void CNpc::UpdateOverhead(RoleOverhead& overhead)
{
    // SetQuestStatus takes any number, so the range is checked here: 2 shows kQuestMarks + 2,
    // while 0 or 4 shows no mark.
    const bool marked = m_questStatus >= kQuestUnderWay && m_questStatus <= kQuestFinished;
    overhead.SetOffsets(m_nameOffset, {});
    overhead.SetMark(marked ? ActorImages::kQuestMarks + m_questStatus : 0);
}

int CNpc::GetTextureSkip() const
{
    return DrawInfo::GetInstance()->GetNPCTextureSkip();
}
