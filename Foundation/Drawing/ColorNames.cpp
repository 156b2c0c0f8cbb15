#include "Foundation/Drawing/ColorNames.h"

#include <bit>
#include <charconv>
#include <optional>

namespace {

constexpr std::string_view kMarkupPrefix = "COLOR_";

constexpr NamedColor kNamedColors[] = {
    {"COLOR_WHITE", RDColor::kWhite},
    {"COLOR_ORANGE", RDColor::kOrange},
    {"COLOR_YELLOW", RDColor::kYellow},
    {"COLOR_BLUE", RDColor::kBlue},
    {"COLOR_SKYBLUE", RDColor::kSkyBlue},
    {"COLOR_GREENG", RDColor::kGreen},
    {"COLOR_RED", RDColor::kRed},
    {"COLOR_MAGENTA", RDColor::kMagenta},
    {"COLOR_BROWN", RDColor::kBrown},
    {"COLOR_GOLD", RDColor::kGold},
    {"COLOR_PURPLE", RDColor::kPurple},
    {"COLOR_GRAY", RDColor::kGray},
    {"COLOR_PINK", RDColor::kPink},
    {"COLOR_BLACK", RDColor::kBlack},
    {"COLOR_LIGHTBROWN", RDColor::kLightBrown},
    {"COLOR_BROWN2", RDColor::kBrown2},
    {"COLOR_GOLD2", RDColor::kGold2},
    {"COLOR_DARKGREY", RDColor::kDarkGrey},
    {"COLOR_DARK", RDColor::kDark},
    {"SPEAKER_TEXTCOLOR", RDColor::kSpeakerText},
};

std::optional<RDColor> ParseHexColor(std::string_view digits)
{
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, value, 16).ptr != end)
        return std::nullopt;
    if (digits.size() == 6)
        return RDColor(value).WithAlpha(255);
    if (digits.size() == 8)
        return std::rotr(value, 8);
    return std::nullopt;
}

}  // namespace

std::span<const NamedColor> GetNamedColors()
{
    return kNamedColors;
}

RDColor RDGetColor(std::string_view text)
{
    const RDColor fallback = RDColor::COLORTABLE[RDColor::kWhite];
    if (text.starts_with('#'))
        return ParseHexColor(text.substr(1)).value_or(fallback);
    for (auto [name, index] : kNamedColors) {
        if (name.starts_with(kMarkupPrefix))
            name.remove_prefix(kMarkupPrefix.size());
        if (name == text)
            return RDColor::COLORTABLE[index];
    }
    return fallback;
}
