// Stalls.
#pragma once

#include <cstdint>

namespace Proto {

/// The currency of a stall's price: each byte of `priceTypes` in TradeStall and TradeStallQueryNtf, and `priceType`
/// in TradeStallBuyNtf.
struct StallPriceType {
    static constexpr uint8_t kGold = 0;
    static constexpr uint8_t kIngot = 1;

    static constexpr bool IsValid(uint8_t type) { return type == kGold || type == kIngot; }
};

}  // namespace Proto
