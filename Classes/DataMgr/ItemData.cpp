/*
 * Copies equipment data between an item's raw extra bytes and ItemData as plain memory, so the
 * layout of the struct is the format itself.
 */
#include "Classes/DataMgr/ItemData.h"

#include "Network/Protocol/Records/ItemRecords.h"

#include <bit>
#include <cstddef>

static_assert(std::endian::native == std::endian::little);
// Guards against padding or moved fields: socketCount, for one, sits at 2 + 6 * 4 = 26.
static_assert(sizeof(ItemData) == 106 && offsetof(ItemData, socketCount) == 26 &&
              offsetof(ItemData, identified) == 46 && offsetof(ItemData, refined) == 60 &&
              offsetof(ItemData, extended) == 66);

ItemData ItemData::Of(const Proto::ITEM_INFO& item)
{
    ItemData data{};
    const auto bytes = item.ext.View(item.extLength);
    // A shorter source leaves the tail of `data` zero, a longer one is cut at 106 bytes.
    std::memcpy(&data, bytes.data(), std::min(bytes.size(), sizeof data));
    return data;
}

void ItemData::StoreIn(Proto::ITEM_INFO& item) const
{
    item.ext = {};
    item.extLength = item.ext.kCapacity;
    std::memcpy(item.ext.data(), this, sizeof *this);
}
