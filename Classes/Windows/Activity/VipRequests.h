// The VIP requests, each built in one place for the windows that send them.
#pragma once

#include <cstdint>

namespace VipRequests {

void AskForList();
void AskForLevels();
void BuyLevel(int level);
void BuyAction(uint16_t id);
void UseAction(uint16_t id);

}  // namespace VipRequests
