/*
 * Turns item flags into text entries and back, pairing entry and item by position alone, so both
 * directions need the same item order.
 */
#include "GameData/Settings/ItemFlags.h"

#include "Foundation/Text/CPP_AUX.h"
#include "Foundation/Text/Format.h"

void ReadItemFlags(const std::vector<std::string>& entries, std::vector<DefaultItemData>& items)
{
    // The shorter list ends the loop: surplus entries are ignored and surplus items keep their
    // flags.
    for (size_t i = 0; i < std::min(items.size(), entries.size()); ++i) {
        std::vector<std::string> flags;
        CPP_AUX::SplitStringBy(entries[i], flags, '|');
        if (flags.size() != 3)
            continue;
        items[i].highLevel = flags[0] == "1";
        items[i].pickUp = flags[1] == "1";
        items[i].showName = flags[2] == "1";
    }
}

std::vector<std::string> WriteItemFlags(const std::vector<DefaultItemData>& items)
{
    std::vector<std::string> entries;
    // Any non-zero flag becomes 1, the one text that reading takes as set; high level and show
    // name alone give "1|0|1".
    for (const DefaultItemData& item : items)
        entries.push_back(Format("%d|%d|%d", item.highLevel != 0, item.pickUp != 0, item.showName != 0));
    return entries;
}
