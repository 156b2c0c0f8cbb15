/*
 * Builds the one-line notices for a monster that appears and an item that drops: name, text, cell
 * and an arrow from the player towards it. An empty string means there is nothing to announce.
 * Both lines end in CutLine, which needs UTF-8, so the GBK names of the tables are converted
 * first.
 */
#include "Classes/Handlers/AppearNotices.h"

#include "Classes/Actors/SenceItem.h"
#include "Classes/World/GameUtilty.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/MonsterConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr int kTextMonsterAppeared = 353;
constexpr int kTextItemDropped = 495;
constexpr size_t kMaxLineBytes = 255;

std::string GetArrow(std::optional<TerrainPoint> from, TerrainPoint to)
{
    // The order must follow the direction numbers of GetAttackDir, which index this array. Without
    // a player cell there is no arrow.
    constexpr const char* kArrows[GameUtilty::kDirCount] = {"↑", "↗", "→", "↘", "↓", "↙", "←", "↖"};
    const int direction = from ? GameUtilty::GetAttackDir(*from, to) : GameUtilty::kNoDir;
    return direction == GameUtilty::kNoDir ? "" : kArrows[direction];
}

std::string CutLine(std::string line)
{
    // Steps back to the start of a character, so that none is split. If a three-byte character
    // fills bytes 254 to 256, byte 255 continues it and the line is cut to 254 bytes. A line
    // within the limit starts at its closing zero and stays whole.
    size_t length = std::min(line.size(), kMaxLineBytes);
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (length > 0 && continuesCharacter(line[length]))
        --length;
    line.resize(length);
    return line;
}

}  // namespace

std::string GetMonsterNotice(int templateId, TerrainPoint cell, std::optional<TerrainPoint> playerCell)
{
    const DATA::MonsterConfig* table = DBManager::GetInstance()->GetMonsterConfig();
    const DATA::Monster* monster = table ? table->Get(static_cast<uint16_t>(templateId)) : nullptr;
    if (!monster || !monster->announce)
        return {};
    const std::string arrow = GetArrow(playerCell, cell);
    return CutLine(StringHelper::convertGBKToUTF8(monster->name, true) + Text(kTextMonsterAppeared) +
                   Format("(%d, %d)", cell.x, cell.y) + (arrow.empty() ? "" : " " + arrow));
}

std::string GetItemNotice(int templateId, TerrainPoint cell, std::optional<TerrainPoint> playerCell)
{
    const auto listed = SenceItem::m_HighLevelItemMap.find(static_cast<uint32_t>(templateId));
    const DATA::Item* item = DBManager::GetInstance()->GetItemData(templateId);
    // An item must be in the map, be switched on there and have a template.
    if (listed == SenceItem::m_HighLevelItemMap.end() || !listed->second || !item)
        return {};
    return CutLine(StringHelper::convertGBKToUTF8(item->name, true) + Text(kTextItemDropped) +
                   Format(Wording("（%d，%d）"), cell.x, cell.y) + GetArrow(playerCell, cell));
}
