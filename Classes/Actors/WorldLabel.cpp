#include "Classes/Actors/WorldLabel.h"

#include "Foundation/Drawing/FontSetting.h"
#include "Foundation/Text/StringHelper.h"

#include <algorithm>

namespace {

struct FontChoice {
    std::string_view useName;
    int size;  ///< when the font table lacks the name
};
constexpr FontChoice kFonts[] = {{"small", 14}, {"HpFont", 12}};

/// Between two labels, so that their outlines do not touch.
constexpr float kLabelGap = 2;

bool Overlap(const LabelBox& a, const LabelBox& b)
{
    const float aBottom = a.bottom + a.lift;
    const float bBottom = b.bottom + b.lift;
    return a.left < b.left + b.width + kLabelGap && b.left < a.left + a.width + kLabelGap &&
           aBottom < bBottom + b.height && bBottom < aBottom + a.height;
}

}  // namespace

Engine::Label* AddWorldLabel(Engine::Node& parent, std::string_view text, RDColor color, WorldFont font)
{
    const FontChoice& choice = kFonts[static_cast<size_t>(font)];
    const IRDFont* listed = FontSetting::GetInstance()->getFontSetByUseName(choice.useName);
    const auto label =
        Engine::MakeRef<Engine::Label>(StringHelper::convertGBKToUTF8(text, true), listed ? listed->FontName : "",
                                       listed ? listed->FontWidth : choice.size);
    label->SetTextColor(Engine::Color::FromArgb(color));
    label->SetOutline(Engine::Color::FromArgb(0xFF101010));
    parent.AddChild(label, 1);
    return label.Get();
}

void SpreadLabels(std::span<LabelBox*> boxes)
{
    std::ranges::sort(boxes, [](const LabelBox* a, const LabelBox* b) {
        return a->bottom != b->bottom ? a->bottom < b->bottom : a->left < b->left;
    });
    for (size_t index = 0; index < boxes.size(); ++index) {
        LabelBox& box = *boxes[index];
        box.lift = 0;
        // Each rise clears one box below; so many rises clear them all.
        for (size_t rise = 0; rise <= index; ++rise) {
            const auto blocking = std::find_if(boxes.begin(), boxes.begin() + index,
                                               [&](const LabelBox* placed) { return Overlap(box, *placed); });
            if (blocking == boxes.begin() + index)
                break;
            box.lift = (*blocking)->bottom + (*blocking)->lift + (*blocking)->height + kLabelGap - box.bottom;
        }
    }
}
