// The picture of the picture question: eight cells of 64 by 64 one-bit pixels, drawn twice as large on a 512 by 256
// area, with noise dots over them and marks on the chosen cells.
#pragma once

#include "Foundation/Drawing/ICanvas.h"
#include "QVGUI/Core/RDWnd2DBaseCL.h"

#include <array>

/// What the server sent: the seed restores the picture's bytes.
struct DrawBitImageInfo {
    static constexpr int kMaxData = 4096;

    uint32_t seed = 0;
    uint32_t length = 0;
    std::array<uint8_t, kMaxData> data{};
};

class RDBitImage final : public RDWnd2DBaseCL {
public:
    static constexpr int kWidth = 512;
    static constexpr int kHeight = 256;
    static constexpr int kCellSide = 128;
    static constexpr int kNone = 254;
    static constexpr uint32_t kSelectImage = 1800810022;

    RDBitImage(std::string name, RDWndBaseCL* parent, int x, int y, int width, int height);

    void SetDrawBitImageInfo(const DrawBitImageInfo& info);
    /// Cells 0 to 7, or kNone.
    void SetSelect(int first, int second);
    /// Whether the last picture inflated to eight cells.
    bool HasPicture() const { return m_hasPicture; }

    /// The cell under a point of the picture.
    static int CellAt(int x, int y) { return (y / kCellSide) * 4 + x / kCellSide; }

    bool DrawM(ICanvas* canvas) override;

private:
    void InitBgTexture(ICanvas* canvas);
    void UpdateImageTexture(ICanvas* canvas);

    DrawBitImageInfo m_Info;
    bool m_bDirty = true;
    bool m_hasPicture = false;
    std::array<int, 2> m_nSelect{kNone, kNone};
    std::array<ICanvas::TexturePtr, 8> m_cells;
    ICanvas::TexturePtr m_back;
    RDColor m_nBackColor = 0xFFC0C0C0;
    RDColor m_nForeColor = 0xFF212121;
};
