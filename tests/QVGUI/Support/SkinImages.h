// The ids of the starter skin's pictures that tests build controls from.
#pragma once

#include <cstdint>

namespace Skin {

constexpr uint32_t kPanel = 1801000000;  // nine pieces
constexpr uint32_t kInnerPanel = 1801000010;
constexpr uint32_t kButton = 1801001000;
constexpr uint32_t kComboButton = 1801001141;
constexpr uint32_t kSliderBack = 1801001150;
constexpr uint32_t kSliderFill = 1801001151;
constexpr uint32_t kSliderThumb = 1801001152;
constexpr uint32_t kScrollThumb = 1900100100;
constexpr uint32_t kScrollUp = 1900100104;
constexpr uint32_t kScrollDown = 1900100108;
constexpr uint32_t kScrollTrack = 1900100120;
constexpr uint32_t kMenuItem = 1900340224;

}  // namespace Skin
