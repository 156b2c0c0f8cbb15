#pragma once

#include <cstdint>
#include <map>
#include <vector>

/// How fast one avatar plays its actions and moves.
struct AvatarSpeedSetting {
    std::vector<int32_t> actionSpeeds;  // by action index
    int32_t walk = 440;
    int32_t run = 0;
    int32_t avatarId = 0;
};

/// The speeds of "ActionSpeed.xml" by avatar id. Avatar 0 serves those that have no entry.
class AvatarSetting {
public:
    /// A missing or malformed file leaves the table empty.
    void LoadSetting();

    /// Null for an avatar without an entry.
    const AvatarSpeedSetting* GetAvatarSpeedSetting(int32_t id) const;
    const std::vector<int32_t>* GetSpeedList(int32_t id) const;

private:
    std::map<int32_t, AvatarSpeedSetting> m_avatars;
};
