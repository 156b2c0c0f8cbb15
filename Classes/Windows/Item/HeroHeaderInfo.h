// The hero's small panel on the main interface: its head, level, name, job, bars and up to five buffs. A package item
// dropped on the head goes into the hero's package, and a tap on the head opens the hero panel.
#pragma once

#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/Windows/Common/GameWnd.h"

class BuffInfo;

class HeroHeaderInfo final : public GameWnd, public RolePropertyObsever {
public:
    static constexpr int kBuffSlots = 5;

    HeroHeaderInfo(const std::string& name, RDWndBaseCL* parent);

    void UpdataRoleProperty() override {}
    /// Bars, hints and job.
    void UpdataHeroProperty() override;
    /// Buffs, head picture, level, name and the drop target.
    void UpDatedataM() override;
    /// The hints of the bars: health, mana and experience; none without a hero, its maxima or its level record.
    void GetHintMessage(std::vector<std::string>& lines) const;
    /// Only the head picture takes touches.
    bool PtInWindowM(int x, int y) override;

    /// A drop on the head picture.
    void HeaderImage_OnLButtonUp();

private:
    void ShowBuffs(const class RoleCL& hero);
    BuffInfo* GetBuffIcon(int slot);
    void ShowBar(const char* name, float fraction) const;

    std::array<WndHandle<BuffInfo>, kBuffSlots> m_buffIcons;
};
