// What an automatic walk is for.
#pragma once

#include <cstdint>
#include <string>

struct QuestAction {
    uint32_t questId = 0;     ///< 0: the walk serves no quest
    bool autoAttack = false;  ///< fight automatically on arriving near (x, y) of that map
    int x = 0;
    int y = 0;
    std::string mapKey = "";  ///< GBK
};
