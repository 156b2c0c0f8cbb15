// The family wars and castle sieges: who fights whom, and who stands with each side.
#include "Classes/DataMgr/CFamilyDataMgr.h"

#include "Classes/App/Tools.h"
#include "Foundation/Text/CVarTypeCvt.h"
#include "Network/Protocol/Messages/FamilyMessages.h"

namespace {

/// The attackers of a castle stand in one text, between these.
constexpr char kAttackerSeparator = '&';

}  // namespace

// Each notification replaces the whole war. The old enemy names go first, so a count of 0 leaves
// none behind and IsFamilyWarRunning turns false.
void CFamilyDataMgr::OnRecv_FamilyWarNtf(const Proto::RunningFamilyWarNtf& message)
{
    m_warEnemies.clear();
    *m_war = message;
    // The bounded count overwrites the received one in the stored copy, so IsFamilyWarRunning and
    // the loop below work from the same number.
    m_war->warCount = static_cast<uint16_t>(message.wars.Bound(message.warCount));
    if (m_war->warCount == 0)
        return;
    for (const Proto::FAMILY_WAR_INFO& war : m_war->wars.View(m_war->warCount))
        m_warEnemies.insert(war.familyName.Str());
    // IsFamilyWarAlly answers from m_allies, which this message does not fill, so the relations
    // are asked for whenever a war is on.
    FamilyInfoReqSend(Proto::kFamilyInfoRelations, nullptr);
}

void CFamilyDataMgr::OnRecv_CastleWarNtf(const Proto::CastleNtf& message)
{
    *m_castles = message;
    m_castles->castleCount = static_cast<uint16_t>(message.castles.Bound(message.castleCount));
    // The order matters: AddCastleWarAllys walks the relations built here. They start with empty
    // ally sets, so nothing has to be cleared in between.
    AddCastleWarRelation();
    AddCastleWarAllys();
}

void CFamilyDataMgr::OnRecv_FamilyAllyTableNtf(const Proto::FamilyAllyTableNtf& message)
{
    constexpr uint8_t kAdd = 1;
    const auto pairs = message.allies.View(message.allyCount);
    if (message.mode == kAdd) {
        for (const Proto::FAMILY_ALLY_INFO& pair : pairs)
            AddFamilyAllyTableItem(pair.familyName1.Str(), pair.familyName2.Str());
    } else if (message.allyCount == 1) {
        // The count of 1 is what makes pairs[0] readable.
        DelFamilyAllyTableItem(pairs[0].familyName1.Str(), pairs[0].familyName2.Str());
    }
    // AddCastleWarAllys just inserts, so without this clearing a dissolved alliance would live on
    // in the sieges.
    ClearCastleWarAllys();
    AddCastleWarAllys();
}

// An alliance is stored under both names: the pair A, B gives A the ally B and B the ally A, so
// one lookup answers from either side. The sets make a repeated pair harmless.
void CFamilyDataMgr::AddFamilyAllyTableItem(const std::string& a, const std::string& b)
{
    if (a.empty() || b.empty())
        return;
    m_allianceTable[a].insert(b);
    m_allianceTable[b].insert(a);
}

void CFamilyDataMgr::DelFamilyAllyTableItem(const std::string& a, const std::string& b)
{
    for (const auto& [one, other] : {std::pair(a, b), std::pair(b, a)}) {
        if (const auto found = m_allianceTable.find(one); found != m_allianceTable.end()) {
            found->second.erase(other);
            // An entry without allies is dropped, so GetFamilyAllys returns null for it and not an
            // empty set.
            if (found->second.empty())
                m_allianceTable.erase(found);
        }
    }
}

// Rebuilds sides and index from m_castles. A castle whose param1 is 0 gets no relation, so
// IsCastleWarRunning is false for its keys.
void CFamilyDataMgr::AddCastleWarRelation()
{
    m_castleRelations.clear();
    m_castleIndex.clear();
    for (const Proto::CASTLE_INFO& castle : m_castles->castles.View(m_castles->castleCount)) {
        if (castle.param1 == 0)
            continue;
        CastleWarRelation relation;
        *relation.castle = castle;
        if (!castle.text1.empty())
            relation.defenders.insert(castle.text1.Str());
        // A text of "A&B" gives the attackers A and B; empty pieces are skipped, so no nameless
        // family joins a side.
        if (!castle.text2.empty()) {
            std::vector<std::string> attackers;
            CVarTypeCvt::split_by(castle.text2.Str(), attackers, kAttackerSeparator);
            for (const std::string& attacker : attackers) {
                if (!attacker.empty())
                    relation.attackers.insert(attacker);
            }
        }
        m_castleRelations.push_back(std::move(relation));
        // Both keys lead to the same relation. The index holds positions because the vector may
        // move its elements as it grows: after the first push both keys map to 0. The texts come
        // from the message record, as `relation` has been moved from.
        m_castleIndex[castle.text3.Str()] = m_castleRelations.size() - 1;
        m_castleIndex[castle.text4.Str()] = m_castleRelations.size() - 1;
    }
}

// The ally sets are derived data: the allies of the defender named in text1, and the union of the
// allies of each attacker. They have to be rebuilt when the alliance table changes.
void CFamilyDataMgr::AddCastleWarAllys()
{
    for (CastleWarRelation& relation : m_castleRelations) {
        const Proto::CASTLE_INFO& castle = *relation.castle;
        if (castle.param1 == 0)
            continue;
        if (const auto* allies = GetFamilyAllys(castle.text1.Str()); allies && !castle.text1.empty())
            relation.defenderAllies.insert(allies->begin(), allies->end());
        for (const std::string& attacker : relation.attackers) {
            if (const auto* allies = GetFamilyAllys(attacker))
                relation.attackerAllies.insert(allies->begin(), allies->end());
        }
    }
}

void CFamilyDataMgr::ClearCastleWarAllys()
{
    for (CastleWarRelation& relation : m_castleRelations) {
        relation.defenderAllies.clear();
        relation.attackerAllies.clear();
    }
}

// The war and castle records are reset in place, so m_war and m_castles stay valid pointers for
// the queries.
void CFamilyDataMgr::ClearWars()
{
    *m_war = {};
    *m_castles = {};
    m_warEnemies.clear();
    m_allianceTable.clear();
    m_castleRelations.clear();
    m_castleIndex.clear();
}

bool CFamilyDataMgr::IsFamilyWarRunning() const
{
    return m_war->warCount != 0;
}

// The pointer leads into m_castleRelations, so it must not be kept past the next castle
// notification or ClearWars.
const CastleWarRelation* CFamilyDataMgr::GetCurCastleWarRelation(const std::string& mapKey) const
{
    const auto found = m_castleIndex.find(mapKey);
    return found != m_castleIndex.end() ? &m_castleRelations[found->second] : nullptr;
}

const std::set<std::string>* CFamilyDataMgr::GetFamilyAllys(const std::string& name) const
{
    const auto found = m_allianceTable.find(name);
    return found != m_allianceTable.end() ? &found->second : nullptr;
}

// One direction is enough, since the table holds each pair under both names.
bool CFamilyDataMgr::IsCastleWarAlly(const std::string& a, const std::string& b) const
{
    const auto* allies = GetFamilyAllys(a);
    return allies && allies->contains(b);
}

bool CFamilyDataMgr::IsMyCastleWarAlly(const std::string& name) const
{
    const std::string own = Tools::GetPlayerSelfFamilyName();
    return name == own || IsCastleWarAlly(own, name);
}

// An empty family name, or a key without a siege, also counts as having no relation.
bool CFamilyDataMgr::IsCastleWarNoRel(const std::string& mapKey, const std::string& family) const
{
    const CastleWarRelation* relation = GetCurCastleWarRelation(mapKey);
    if (family.empty() || !relation)
        return true;
    return !(relation->defenders.contains(family) || relation->defenderAllies.contains(family) ||
             relation->attackers.contains(family) || relation->attackerAllies.contains(family));
}

// Enemies are a defender and an attacker of the same castle, in either order. Two attackers are
// not enemies, and the ally sets are not consulted: with defender D, attacker A and A's ally X,
// the pair D, A gives true and D, X gives false.
bool CFamilyDataMgr::IsCastleWarEnemy(const std::string& mapKey, const std::string& a, const std::string& b) const
{
    const CastleWarRelation* relation = GetCurCastleWarRelation(mapKey);
    if (a == b || a.empty() || b.empty() || !relation)
        return false;
    return (relation->defenders.contains(a) && relation->attackers.contains(b)) ||
           (relation->attackers.contains(a) && relation->defenders.contains(b));
}

// Edits the derived ally sets and leaves m_allianceTable alone, from which the next ally table
// message rebuilds them.
void CFamilyDataMgr::DelCastleWarAllyItem(const std::string& a, const std::string& b)
{
    for (CastleWarRelation& relation : m_castleRelations) {
        if (relation.defenders.contains(a) || relation.defenders.contains(b)) {
            relation.defenderAllies.erase(a);
            relation.defenderAllies.erase(b);
        } else if (relation.attackers.contains(a) || relation.attackers.contains(b)) {
            relation.attackerAllies.erase(a);
            relation.attackerAllies.erase(b);
        }
    }
}
