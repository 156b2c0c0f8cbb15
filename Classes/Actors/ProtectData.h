// One row of a role's automatic protection: use an item whenever a value is below a threshold.
#pragma once

#include "Classes/Actors/Countdown.h"

#include <array>

class GameProtectSettingData;
struct SRoleProp;

struct ProtectData {
    enum Kind : int { kOff = 0, kHealth = 1, kMana = 2, kEscape = 3 };
    static constexpr int kMinInterval = 100;

    int kind = kOff;
    int itemId = -1;
    int value = 0;     ///< the absolute threshold
    int rate = 0;      ///< the threshold in percent
    int interval = 0;  ///< milliseconds between two uses
    bool useRate = false;
    Countdown rest;

    /// Takes over a row of the settings; a row that they do not fully describe is off.
    void Load(const GameProtectSettingData& settings, size_t row);
    bool IsDue(const SRoleProp& prop) const;
};

using ProtectDataList = std::array<ProtectData, 10>;
