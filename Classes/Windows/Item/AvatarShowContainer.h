// Lays five item cells of a window over each other, so that the big icons of the worn body, weapon, wing, hair and
// shield make one figure. The window owns the cells and calls UpdataCtr after it has filled them.
#pragma once

#include <array>
#include <cstdint>
#include <map>

class RDWnd2DItemCtrl;

/// Where a weapon's big icon lies, by its image; the scripts fill the table.
struct WeapBigIconData {
    int nCtrlX = 0;
    int nCtrlY = 0;
    int nContainerX = 0;  ///< in the laid-out figure
    int nContainerY = 0;
    int nScale = 10000;  ///< times 10000
};

class AvatarShowContainer {
public:
    enum Layer : int { kBody, kWeapon, kWing, kHair, kShield, kLayerCount };

    static inline std::map<uint32_t, WeapBigIconData> m_WeapBigIconData;

    AvatarShowContainer();

    /// A number beyond the layers is ignored. The hair's cell lends its default image to bare heads.
    void SetItemCtrl(RDWnd2DItemCtrl* ctrl, int index);
    void SetShowPlayerInfo(int sex, int job);
    /// The picture of a bare head from now on, in place of the one that the hair's cell came with; 0 keeps that one.
    void SetDefaultHairImage(uint32_t image);
    void SetAutoPos(bool autoLayout) { m_bAutoLayout = autoLayout; }
    void SetContainerPos(int x, int y);
    void UpdataCtr();

private:
    void UpdataAutoLayoutPos();
    /// The pack type of the cell's big icon, or of its default image while it holds nothing.
    int PackTypeOf(int layer) const;

    uint32_t m_nDefaultHairImage = 0;
    std::array<RDWnd2DItemCtrl*, kLayerCount> m_Ctrls{};
    int m_nSex = 0;
    int m_nJob = 0;
    bool m_bAutoLayout = false;
    int m_nContainerX = 0;
    int m_nContainerY = 0;
    int m_nNewWeapOffsetX = 35;
    int m_nNewWeapOffsetY = 51;
};
