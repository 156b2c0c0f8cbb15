// One cell of a skill bar: an icon that grows under the finger, and glows while its skill is prepared.
#pragma once

#include "Classes/Windows/Item/RDItemCtrlCL.h"

#include <optional>

class SkillBarItemCtrl : public RDItemCtrlCL {
public:
    enum Style : int { kWheelCell = 0, kNineGridCell = 1 };

    using RDItemCtrlCL::RDItemCtrlCL;

    void SetSkillBarType(int style) { m_style = style; }
    /// Ignores 0 and negative ids.
    void SetSkillPrepareEffectImageID(int64_t imageId);
    void SetPrepared(bool prepared) { m_prepared = prepared; }
    bool IsPrepared() const { return m_prepared; }

    bool DrawM(ICanvas* canvas) override;
    void UpDatedataM() override { RDWnd2DBaseCL::UpDatedataM(); }
    int LButtonDownM(int wparam, RDPoint point, int touchIndex) override;
    int LButtonUpM(int wparam, RDPoint point, int touchIndex) override;

private:
    void DrawBack(ICanvas* canvas, const ItemGUIData& slot);
    void DrawSlot(ICanvas* canvas, const ItemGUIData& slot);
    /// At its own size, or stretched to `size`.
    void DrawZoomed(ICanvas* canvas, int64_t image, int tag, int zOrder, float zoom, std::optional<RDSize> size = {},
                    RDColor color = kOpaqueWhite);
    RDSize GetCoolDownSize() const override { return GetIconDrawSize(); }
    float GetZoom() const;

    int m_style = kWheelCell;
    int64_t m_prepareEffectImage = 3030002000;
    bool m_pressed = false;
    bool m_prepared = false;
};
