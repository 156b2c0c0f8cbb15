/*
 * Turns a value and its maximum into a share, draws that share of an image, or writes both as
 * text.
 */
#include "Classes/Windows/Hud/Gauges.h"

#include "Foundation/Text/Format.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"

#include <algorithm>

float Gauges::Fraction(double value, double maximum)
{
    // 30 of 120 gives 0.25, and 150 of 120 is cut to 1.
    return maximum > 0 ? static_cast<float>(std::clamp(value / maximum, 0.0, 1.0)) : 0;
}

void Gauges::SetHorizontal(RDWnd2DImageCL* image, float fraction)
{
    if (image)
        image->SetDrawRect(0, fraction, 0, 1);
}

void Gauges::SetVertical(RDWnd2DImageCL* image, float fraction)
{
    // The upper edge moves: 0.25 draws from 0.75 to 1, the lowest quarter.
    if (image)
        image->SetDrawRect(0, 1, 1 - fraction, 1);
}

std::string Gauges::Describe(int value, int maximum)
{
    return Format("%d/%d", value, maximum);
}
