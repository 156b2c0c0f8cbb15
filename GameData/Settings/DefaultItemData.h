#pragma once

#include <cstdint>
#include <string>

/// An item that the pick-up settings list, with its three flags (non-zero is on).
struct DefaultItemData {
    std::string name;  // GBK
    int32_t itemId = 0;
    int32_t pickUp = 0;
    int32_t showName = 0;
    int32_t highLevel = 0;
};
