// What the extra data of a piece of equipment holds.
#pragma once

#include <array>
#include <cstdint>

namespace Proto {
struct ITEM_INFO;
}

/// The first bytes of the extra data, as they travel.
struct ItemData {
    static constexpr uint8_t kEquipmentType = 1;  ///< of the templates whose items carry one

    struct Property {
        uint8_t type;  ///< an attribute; 0 in an empty entry
        uint8_t reserved;
        uint16_t value;
    };

    uint16_t version;
    std::array<Property, 6> quality;  ///< the bonuses that an item may drop with
    uint8_t socketCount;
    uint8_t reserved1;
    std::array<uint16_t, 3> gems;
    std::array<Property, 3> enhanced;
    std::array<Property, 3> identified;
    uint8_t refineLevel;
    uint8_t reserved2;
    Property refined;
    int8_t luck;
    uint8_t reserved3;
    std::array<Property, 10> extended;

    /// What lies beyond the item's stated length reads as 0.
    static ItemData Of(const Proto::ITEM_INFO& item);
    /// Replaces all of the item's extra data, and gives it the full length.
    void StoreIn(Proto::ITEM_INFO& item) const;
};
