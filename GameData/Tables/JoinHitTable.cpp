/*
 * Reads the joint attack settings into a map by id and looks them up, with no cache involved.
 */
#include "GameData/Tables/JoinHitTable.h"

#include "GameData/Tables/TableFile.h"

namespace {

constexpr DATA::TableFile kFile{.name = "JoinHitSetting", .faults = DATA::kNeverThrows, .row = nullptr};

}  // namespace

void JoinHitData::Describe(DATA::FieldList& field) const
{
    field.ZeroIfAbsent("ID", id);
    field("Name", name);
    field.ZeroIfAbsent("ActorSkillID", actorSkillId);
    field.ZeroIfAbsent("HelperSkillID", helperSkillId);
    field.ZeroIfAbsent("ActorDelayTick", actorDelayTick);
    field.ZeroIfAbsent("HelperDelayTick", helperDelayTick);
    field.ZeroIfAbsent("ActorStiffTick", actorStiffTick);
    field.ZeroIfAbsent("HelperStiffTick", helperStiffTick);
    field.ZeroIfAbsent("HelperAttacToActor", helperAttacToActor);
}

// Empties the map before reading, so a failed load does not bring the old rows back, and pointers
// from GetJoinHitData are invalid afterwards.
bool JoinHitTable::Load(const std::string& dir)
{
    m_rows.clear();
    return kFile.ReadRows(GetReadXMLPath(dir, kFile.name), [this](const TiXmlElement& element) {
        // Starts zeroed, so nothing carries over from the previous row.
        JoinHitData row{};
        DATA::FieldList::Of<JoinHitData>().ReadElement(element, &row);
        // A repeated id overwrites the earlier row; the last one wins.
        m_rows[row.id] = row;
    });
}

bool JoinHitTable::Reload()
{
    return Load(GetStandardDBPath());
}

// Null for an unknown id; find adds no row, unlike operator[].
const JoinHitData* JoinHitTable::GetJoinHitData(int id) const
{
    const auto found = m_rows.find(id);
    return found == m_rows.end() ? nullptr : &found->second;
}
