// What the scene needs in order to place a monster or a non-player character. Texts are GBK.
#pragma once

#include <cstdint>
#include <string>

struct _SMonsterAppear {
    uint64_t guid = 0;
    uint32_t templateId = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    uint8_t direction = 0;
    uint32_t hp = 0;
    uint32_t maxHp = 0;
    bool dead = false;
    uint32_t level = 0;
    uint32_t moveSpeed = 0;
    std::string masterName;
    uint32_t attackSpeed = 0;
    uint32_t camp = 0;
};

struct NPCAppear {
    uint64_t guid = 0;
    std::string name;
    uint32_t templateId = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    uint8_t direction = 0;
};
