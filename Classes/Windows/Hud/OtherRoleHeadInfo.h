// The target panel: picture, name, level, health and buffs of the selected player or monster. It closes by itself
// when the target dies or vanishes.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class BuffInfo;
class RoleCL;

class OtherRoleHeadInfo : public GameWnd {
public:
    explicit OtherRoleHeadInfo(const std::string& name);

    void SetRoleGUID(uint64_t guid);
    uint64_t GetRoleGUID() const { return m_guid; }
    /// To the middle of the screen's top edge.
    void RectifyPos();
    /// Each call eases the shown health a step towards `hp`.
    float GetHPRate(int maxHp, int hp);

    void UpDatedataM() override;
    void CloseM() override;
    /// Only the picture takes touches.
    bool PtInWindowM(int x, int y) override;

private:
    static constexpr int kBuffSlots = 5;
    static constexpr float kUnsetHp = -1;

    struct Look {
        std::string name;  ///< GBK
        uint32_t picture = 0;
        int level = 0;
    };

    void PrepareControls();
    void OnHeaderRBtn();

    Look Describe(const RoleCL& role) const;
    uint32_t GetPlayerHead(int job, int sex) const;
    void ShowPicture(uint32_t imageId, bool ofMonster) const;
    void ShowHealth(const RoleCL& role);
    void ShowBuffs(const RoleCL& role);
    BuffInfo* GetBuffIcon(int slot);

    uint64_t m_guid = 0;
    float m_easedHp = kUnsetHp;
    bool m_showsBuffs;
    /// By job, then sex.
    std::array<uint32_t, 6> m_playerHeads{1800500231, 1800500234, 1800500232, 1800500235, 1800500233, 1800500236};
    std::array<WndHandle<BuffInfo>, kBuffSlots> m_buffIcons;
};
