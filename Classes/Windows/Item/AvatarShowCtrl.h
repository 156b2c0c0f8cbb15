// A character's figure drawn from item ids: five image layers (body, weapon, wing, hair, shield) made of the items' big
// icons and placed by the kind of body. Scripts create and feed it; the bare bodies are its user data 0 and 1.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

#include <array>

class RDWnd2DImageCL;

class AvatarShowCtrl final : public RDWnd2DBaseCL {
public:
    static constexpr int kLayerCount = 5;

    AvatarShowCtrl(std::string name, RDWndBaseCL* parent, int x, int y, bool mirror);

    /// A layer beyond the five, or the id it shows already, changes nothing.
    void SetAvatarItemID(int layer, int itemId);
    void SetShowPlayerInfo(int sex, int job);
    /// The scale is times 10000. Shown at the next redraw.
    void SetWingData(int scale, int x, int y);
    void UpdataCtr();

    int GetAvatarItemID(int layer) const { return m_ItemIDs.at(static_cast<size_t>(layer)); }
    float GetWingScale() const { return m_fWingScale; }
    /// How often it has drawn itself anew.
    int GetRedrawCount() const { return m_redraws; }

private:
    RDWnd2DImageCL* Layer(int layer) const;

    std::array<int, kLayerCount> m_ItemIDs{};
    int m_nSex = 0;
    int m_nJob = 0;
    bool m_bMirror = false;
    int m_nWingX = -100;
    int m_nWingY = -78;
    float m_fWingScale = 1.2f;
    int m_redraws = 0;
};
