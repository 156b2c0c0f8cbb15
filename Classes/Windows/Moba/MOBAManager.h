// The MOBA mode: whether the client runs as a match lobby, the local player's summary there, the character that the
// player picked, and the texts of its loading screen.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <cstdint>
#include <string>

namespace Proto {
struct ROLE_BRIEF_INFO;
}

class MOBAManager : public T_Singleton<MOBAManager> {
public:
    static constexpr int kDefaultEffectFrames = 8;
    /// The tree's scripts may give another line through the Lua global "MOBAAuthorText".
    static constexpr char kDefaultAuthorText[] = "Tarnix - a practice game";

    /// Set once, while loading, from the Lua global "MOBAMode".
    bool m_bMOBAMode = false;
    int32_t m_effectFrames = kDefaultEffectFrames;
    std::string m_downloadText;  ///< GBK: "%s %d / %d ..." with the files done and the files in all
    std::string m_configText;    ///< GBK: "%s %d %% ..." with the percent
    std::string m_authorText;    ///< drawn on the loading screen as it stands

    MOBAManager();

    /// The lobby's own roles come from the role list and from a new role.
    void SetPlayerSelfInfo(const Proto::ROLE_BRIEF_INFO& role);
    uint64_t GetSelfGuid() const { return m_selfGuid; }
    const std::string& GetSelfName() const { return m_selfName; }
    uint16_t GetSelfStatus() const { return m_selfStatus; }
    uint32_t GetSelfLevel() const { return m_selfLevel; }

    void SetSelectCharaInfo(uint32_t value);
    uint32_t GetSelectChara() const { return m_selectChara; }
    uint8_t GetSelectCharaLowBit() const { return m_selectCharaLowBit; }
    uint8_t GetSelectCharaHalf() const { return m_selectCharaHalf; }

    void SetVSMode(uint32_t mode) { m_vsMode = mode; }
    /// The VS modes 0 and 1 are the matches.
    bool IsMOBAMode() const { return m_vsMode <= 1; }
    /// In a match a tap on another actor does nothing.
    bool CanClickOtherObject() const { return !IsMOBAMode(); }

    /// Asks for the members of a room; the answer is a member list.
    static void RequestRoomMembers(int roomId);

    /// Whether the client runs in the MOBA mode at all.
    static bool IsOn() { return GetInstance()->m_bMOBAMode; }

private:
    uint64_t m_selfGuid = 0;
    std::string m_selfName;  ///< GBK, at most 31 bytes
    uint16_t m_selfStatus = 0;
    uint32_t m_selfLevel = 0;
    uint32_t m_selectChara = 1;
    uint8_t m_selectCharaLowBit = 1;
    uint8_t m_selectCharaHalf = 1;
    uint32_t m_vsMode = 0;
};
