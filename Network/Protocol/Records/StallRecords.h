// Stalls.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Proto {

/// The most goods that one stall offers: the lists of TradeStall and TradeStallQueryNtf.
inline constexpr size_t kStallGoods = 25;

/// The currency of a stall's price: each byte of `priceTypes` in TradeStall and TradeStallQueryNtf, and `priceType`
/// in TradeStallBuyNtf.
struct StallPriceType {
    static constexpr uint8_t kGold = 0;
    static constexpr uint8_t kIngot = 1;

    static constexpr bool IsValid(uint8_t type) { return type == kGold || type == kIngot; }
};

}  // namespace Proto
