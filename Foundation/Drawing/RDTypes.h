// The geometry and colour records that the canvas and every window share. Coordinates are pixels, y grows downwards.
#pragma once

#include <array>
#include <cstdint>

struct RDPoint {
    int32_t x = 0;
    int32_t y = 0;

    friend constexpr RDPoint operator+(RDPoint a, RDPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr RDPoint operator-(RDPoint a, RDPoint b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const RDPoint&) const = default;
};

struct RDSize {
    int32_t width = 0;
    int32_t height = 0;

    constexpr bool PointInSize(int32_t x, int32_t y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    bool operator==(const RDSize&) const = default;
};

/// Mind the field order, top before left: FromEdges and FromSize take the usual x-first order.
struct RDRect {
    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t right = 0;

    static constexpr RDRect FromEdges(int32_t left, int32_t top, int32_t right, int32_t bottom)
    {
        return {top, left, bottom, right};
    }
    static constexpr RDRect FromSize(int32_t x, int32_t y, int32_t width, int32_t height)
    {
        return {y, x, y + height, x + width};
    }

    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    /// The right and bottom edges lie outside.
    constexpr bool Contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
    constexpr RDRect Moved(int32_t dx, int32_t dy) const { return {top + dy, left + dx, bottom + dy, right + dx}; }
    bool operator==(const RDRect&) const = default;
};

/// A 32-bit ARGB colour, alpha in the top byte. It converts freely to and from that number.
struct RDColor {
    /// Indexes into COLORTABLE, named after the colours that the entries start with.
    enum Index {
        kWhite = 0,
        kOrange = 1,
        kYellow = 2,
        kBlue = 3,
        kSkyBlue = 4,
        kGreen = 6,
        kLeafGreen = 7,
        kTurquoise = 8,
        kRed = 9,
        kMagenta = 10,
        kBrown = 11,
        kGold = 12,
        kPurple = 14,
        kGray = 15,
        kPink = 16,
        kBlack = 17,
        kLightBrown = 18,
        kBrown2 = 19,
        kGold2 = 20,
        kDarkGrey = 21,
        kDark = 22,
        kPureRed = 23,
        kPureYellow = 24,
        kPureMagenta = 25,
        kDarkGreen = 28,
        kSpeakerText = 29,
    };
    static constexpr int kTableSize = 30;

    /// The process-wide palette that markup, links and windows index. Scripts may overwrite its entries.
    static std::array<RDColor, kTableSize> COLORTABLE;

    uint32_t argb = 0;

    constexpr RDColor() = default;
    constexpr RDColor(uint32_t value) : argb(value) {}
    constexpr operator uint32_t() const { return argb; }

    static constexpr RDColor FromRgba(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
    {
        return uint32_t{alpha} << 24 | uint32_t{red} << 16 | uint32_t{green} << 8 | blue;
    }

    constexpr uint8_t Alpha() const { return static_cast<uint8_t>(argb >> 24); }
    constexpr uint8_t Red() const { return static_cast<uint8_t>(argb >> 16); }
    constexpr uint8_t Green() const { return static_cast<uint8_t>(argb >> 8); }
    constexpr uint8_t Blue() const { return static_cast<uint8_t>(argb); }
    constexpr RDColor WithAlpha(uint8_t alpha) const { return (argb & 0x00FFFFFF) | uint32_t{alpha} << 24; }
};

/// Draws a picture untinted, whatever scripts did to the palette.
inline constexpr RDColor kOpaqueWhite = 0xFFFFFFFF;
inline constexpr RDColor kOpaqueBlack = 0xFF000000;

/// Which point of a picture or text lies at the position that it is drawn at (the `format` of the canvas).
enum Alignment : int {
    kAlignTopLeft = 0,
    kAlignTopCenter = 1,
    kAlignTopRight = 2,
    kAlignMiddleLeft = 3,
    kAlignCenter = 4,
    kAlignMiddleRight = 5,
    kAlignBottomLeft = 6,
    kAlignBottomCenter = 7,
    kAlignBottomRight = 8,  ///< Placed like kAlignMiddleRight; layouts rely on that.
};
