// From one finished SVG drawing to the pictures made of it: itself, a button's states, or the pieces of a frame.
#pragma once

#include "tools/ResourceBuilder/Art/Picture.h"

namespace Resources {

class Cache;

/// `content` is what stands inside the svg element. The cache must outlive the picture.
Picture MakeSvgPicture(const std::string& content, int width, int height, const Cache& cache);

/// The first `count` of normal, active, down and disabled.
std::vector<Picture> MakeStates(const Picture& picture, int count);
/// In the order of RDWnd2DImageCL::SetAroundImage.
std::vector<Picture> CutInNine(const Picture& picture, int width, int height, int edge);
/// Left, middle and right.
std::vector<Picture> CutInThree(const Picture& picture, int width, int height, int edge);

}  // namespace Resources
