// Bars and globes: images that are drawn in part. Each operation skips a missing image.
#pragma once

#include <string>

class RDWnd2DImageCL;

namespace Gauges {

/// From 0 to 1; 0 when there is no maximum.
float Fraction(double value, double maximum);
/// Fills from the left.
void SetHorizontal(RDWnd2DImageCL* image, float fraction);
/// Fills from the bottom.
void SetVertical(RDWnd2DImageCL* image, float fraction);
/// Such as "30/120".
std::string Describe(int value, int maximum);

}  // namespace Gauges
