// Sorts the parts of a tip into lines, measures them, and turns them into the tip's draw list.
#pragma once

#include "QVGUI/Core/TipInfo.h"

#include <vector>

class GUITipBase;
class ICanvas;

class TipLayout {
public:
    static constexpr int kMargin = 8;
    static constexpr int kLineGap = 2;

    TipLayout(ICanvas* canvas, std::vector<TipInfo> parts);

    /// What the size hints ask for.
    RDSize GetMinSize() const { return m_minSize; }
    /// Of the widest line, with both margins.
    int CalcWidth() const;
    /// Fills the draw list of a tip that wide; answers the height that it needs.
    int Analyze(GUITipBase& tip, int tipWidth);

    /// Takes from the front of a GBK text what fits the width in the canvas's font: at least one character.
    static std::string GetFirstString(ICanvas* canvas, std::string& text, int width);

private:
    using Line = std::vector<TipInfo>;

    void AppendText(TipInfo part);
    int MeasureLine(const Line& line) const;
    /// The room that the image takes from the line.
    RDSize MeasureImage(const TipInfo& part) const;

    RDPoint Pen() const { return {kMargin + m_x, m_y + m_offsetY}; }
    void Occupy(int width, int height);
    void PlaceSeparator(GUITipBase& tip);
    void PlaceImage(GUITipBase& tip, const TipInfo& part);
    void PlaceText(GUITipBase& tip, const TipInfo& part);
    void PlaceWrappedText(GUITipBase& tip, const TipInfo& part);
    std::vector<std::string> CutIntoPieces(const TipInfo& part) const;
    int AlignmentShift(const TipInfo& part, int height) const;

    ICanvas* m_canvas;
    std::vector<Line> m_lines;
    RDSize m_minSize;

    // While analysing. The x counts from the left margin, the y from the top of the tip.
    int m_tipWidth = 0;
    int m_x = 0;
    int m_y = 0;
    int m_offsetY = 0;
    int m_lineHeight = 0;
    RDColor m_color = kOpaqueWhite;
};
