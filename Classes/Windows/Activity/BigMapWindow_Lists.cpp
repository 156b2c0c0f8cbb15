// The list beside the map: its rows, its two tabs, and where a chosen row leads.
#include "Classes/Windows/Activity/BigMapWindow.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/DataMgr/CMonsterNPCDataMgr.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/JumpConfig.h"
#include "GameData/Tables/MapConfig.h"
#include "GameData/Tables/NpcConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"

namespace {

constexpr int kTextJumpPoint = 491;
constexpr size_t kMaxNearbyPlayers = 31;

/// Ends every row of a jump point; scripts hand such rows back.
std::string JumpSuffix()
{
    return GbkWording("跳转点");
}

/// Not stable: scripts know the order that this gives to equal keys.
template <class Row>
void ExchangeSort(std::vector<Row>& rows, std::string Row::*key)
{
    // A smaller key found later is swapped to the front at once, which can turn equal keys round:
    // b1, b2, a, with b1 and b2 equal, becomes a, b2, b1.
    for (auto first = rows.begin(); first != rows.end(); ++first) {
        for (auto later = first + 1; later != rows.end(); ++later) {
            if ((*later).*key < (*first).*key)
                std::iter_swap(first, later);
        }
    }
}

}  // namespace

RDWnd2DListBoxCL* BigMapWindow::GetList() const
{
    return Child<RDWnd2DListBoxCL>("MonsNPCNearbyPlayerLB");
}

void BigMapWindow::ReadJumpRows()
{
    m_jumps.clear();
    const DATA::JumpConfig* jumps = DBManager::GetInstance()->GetJumpConfig();
    if (!jumps)
        return;
    for (const DATA::Jump* jump : jumps->records) {
        const DATA::Map* target = DBManager::GetInstance()->GetMapConfig()->GetByKeyName(TextOf(jump->toMap));
        if (TextOf(jump->fromMap) != m_mapKey || !target)
            continue;
        const std::string name(TextOf(target->name));
        // The middle of the jump's area in whole cells: left 10 and width 5 give 10 + 2 = 12.
        const TerrainPoint center{jump->fromLeft + jump->fromWidth / 2, jump->fromTop + jump->fromHeight / 2};
        // Of several jumps to maps of the same name the table's first one stays, with its centre
        // and its listed flag, even if that flag keeps it out of the list.
        if (std::ranges::count(m_jumps, name, &JumpRow::targetName) == 0)
            m_jumps.push_back({name, center, jump->notShowPathFindingPoint == 0});
    }
}

void BigMapWindow::ReadNpcRows()
{
    m_npcs.clear();
    m_npcDots.clear();
    const DATA::NpcConfig* table = DBManager::GetInstance()->GetNPCConfig();
    for (const auto& [key, area] : CMonsterNPCDataMgr::GetInstance()->GetMonsNPCAreas()) {
        const DATA::Npc* npc = table ? table->GetByKeyName(area.keyName) : nullptr;
        if (area.kind != CMonsterNPCArea::kNpc || area.mapName != m_mapKey || !npc)
            continue;
        const std::string name(TextOf(npc->name));
        m_npcDots.push_back({{area.x, area.y}, name});
        // Each area has its dot, but an NPC with several areas gets a single row. That row keeps
        // the key of the first area met, and WalkToNpc looks the goal up by it.
        if (std::ranges::count(m_npcs, int{npc->id}, &NpcRow::id) == 0)
            m_npcs.push_back({npc->id, area.keyName, name, std::string(TextOf(npc->subname))});
    }
}

void BigMapWindow::SortListByName()
{
    // Jumps are ordered by the target's name, NPCs by the subname, which is the text of their
    // rows. The order is that of the GBK bytes.
    ExchangeSort(m_jumps, &JumpRow::targetName);
    ExchangeSort(m_npcs, &NpcRow::subname);
}

void BigMapWindow::DoNPCFilterBtn_OnLButtonUp()
{
    m_tab = Tab::Places;
    SetTabPushed();
    RDWnd2DListBoxCL* list = GetList();
    if (!list)
        return;
    list->Clear();
    // The listed jumps come first and the NPCs follow in the order of m_npcs.
    // List_OnLButtonDbClick relies on this, so a row added in between would shift its index.
    for (const JumpRow& jump : m_jumps) {
        if (jump.listed)
            list->ListAddString(jump.targetName + JumpSuffix(), RDColor::COLORTABLE[RDColor::kSkyBlue]);
    }
    for (const NpcRow& npc : m_npcs)
        list->ListAddString(npc.subname, RDColor::COLORTABLE[RDColor::kWhite]);
}

void BigMapWindow::NearbyPlayerFilterBtn_OnLButtonUp()
{
    m_tab = Tab::NearbyPlayers;
    SetTabPushed();
    RDWnd2DListBoxCL* list = GetList();
    if (!list)
        return;
    list->Clear();
    const auto& players = GameSence::GetInstance()->GetNearbyPlayers();
    // The span must not ask for more than there is, hence the smaller number: 40 players give 31
    // rows, 5 give 5. The list is a snapshot, renewed by another tap on the tab.
    for (const auto& player : std::span(players).first(std::min(players.size(), kMaxNearbyPlayers)))
        list->ListAddString(player->GetPlayerName());
}

void BigMapWindow::SetTabPushed()
{
    for (const auto& [name, tab] :
         {std::pair{"NPCFilterBtn", Tab::Places}, {"NearbyPlayerFilterBtn", Tab::NearbyPlayers}}) {
        if (auto* button = Child<RDWnd2DButtonCL>(name))
            button->SetIsActivePageBtn(tab == m_tab);
    }
}

std::vector<std::string> BigMapWindow::GetJumpAndNPCStringList() const
{
    std::vector<std::string> rows;
    for (const JumpRow& jump : m_jumps) {
        if (jump.listed)
            rows.push_back(StringHelper::convertGBKToUTF8(jump.targetName + JumpSuffix(), true));
    }
    // With ShowNpcSubName set, scripts get the jump rows alone.
    if (!m_showNpcSubName) {
        for (const NpcRow& npc : m_npcs)
            rows.push_back(StringHelper::convertGBKToUTF8(npc.subname, true));
    }
    return rows;
}

void BigMapWindow::List_OnLButtonDbClick()
{
    const RDWnd2DListBoxCL* list = GetList();
    if (m_tab != Tab::Places || !list)
        return;
    const int row = list->GetCurSel().row;
    if (WalkToJump(list->GetString(row), GbkText(kTextJumpPoint)))
        return;
    // Takes off the listed jumps that stand above the NPCs: with 3 of them, row 5 is m_npcs[2].
    // The count is signed, so a row of -1 gives a negative index and fails the test below.
    const auto index = row - std::ranges::count(m_jumps, true, &JumpRow::listed);
    if (index >= 0 && index < std::ssize(m_npcs))
        WalkToNpc(m_npcs[index]);
}

void BigMapWindow::NPCListBox_OnLButtonUp(const std::string& row)
{
    if (m_tab != Tab::Places || WalkToJump(row, JumpSuffix()))
        return;
    // A script may send a name or a subname. All names are tried before any subname, and among
    // equal texts the first in sorted order is taken.
    auto npc = std::ranges::find(m_npcs, row, &NpcRow::name);
    if (npc == m_npcs.end())
        npc = std::ranges::find(m_npcs, row, &NpcRow::subname);
    if (npc != m_npcs.end())
        WalkToNpc(*npc);
}

/// False when it is no row of a jump point. The cells of another map mean nothing on the player's.
bool BigMapWindow::WalkToJump(std::string_view row, std::string_view suffix)
{
    if (!row.ends_with(JumpSuffix()))
        return false;
    const auto jump = std::ranges::find_if(
        m_jumps, [&](const JumpRow& each) { return each.listed && each.targetName + std::string(suffix) == row; });
    if (jump != m_jumps.end() && m_onPlayerMap) {
        // The walk itself waits for the next update, while the goal's text changes at once.
        MoveToHandler(jump->center);
        ShowGoal(jump->center);
    }
    // True says that the row was a jump's, even if no walk follows because no listed jump matches
    // or another map is shown. The callers then stop and do not try it as an NPC.
    return true;
}

void BigMapWindow::WalkToNpc(const NpcRow& npc)
{
    // Without an area for that key nothing happens: no walk, and the former goal stays on show.
    if (const CMonsterNPCArea* area = CMonsterNPCDataMgr::GetInstance()->GetMonsNPCArea(npc.keyName)) {
        MoveToHandler({area->x, area->y}, npc.id);
        ShowGoal({area->x, area->y});
    }
}
