#pragma once

#include "Foundation/Drawing/RDTypes.h"

#include <optional>
#include <string>

/// One part of a tip, as a script describes it. A value that the script leaves out is empty.
struct TipInfo {
    enum Kind : int { kAll = 1, kSet, kLine, kImage, kText };

    Kind kind = kLine;
    std::optional<int> width;      // kAll, kImage, kText
    std::optional<int> height;     // kAll, kImage
    std::optional<RDColor> color;  // kImage, kText

    // kSet
    std::optional<int> offsetX;
    std::optional<int> offsetY;
    std::optional<int> posX;
    std::optional<int> posY;

    // kImage
    uint32_t imageId = 0;
    std::optional<bool> gray;
    std::optional<bool> animate;

    // kText
    std::optional<bool> autoLine;
    std::optional<std::string> font;
    std::optional<int> left;
    std::optional<int> align;
    std::optional<std::string> text;

    bool operator==(const TipInfo&) const = default;
};
