// The small pictures around roles and ground items (res/art/World/Actors.svg).
#pragma once

#include <cstdint>

namespace ActorImages {

inline constexpr int64_t kShadow = 1872300000;
inline constexpr int64_t kSelectionRing = 1872300001;
inline constexpr int64_t kBarBack = 1872300002;
inline constexpr int64_t kBarFill = 1872300003;
inline constexpr int64_t kBubble = 1872300004;
inline constexpr int64_t kBubbleTail = 1872300005;
inline constexpr int64_t kMiss = 1872300006;
inline constexpr int64_t kUnknownItem = 1872300007;
inline constexpr int64_t kItemGlow = 1872300008;
/// Plus an NpcQuestStatus.
inline constexpr int64_t kQuestMarks = 1872300010;

// Digit sets: 0 to 9, minus, plus.
inline constexpr int64_t kDamageDigits = 1872300100;
inline constexpr int64_t kOwnDamageDigits = 1872300120;
inline constexpr int64_t kHealDigits = 1872300140;
inline constexpr int64_t kHeavyDigits = 1872300160;
inline constexpr int64_t kSecondDamageDigits = 1872300180;

/// Plus the level, from 1.
inline constexpr int64_t kVipBadges = 1872300200;
inline constexpr int kVipBadgeCount = 15;

}  // namespace ActorImages
