#include "Classes/Actors/WorldLabel.h"

#include "Foundation/Drawing/FontSetting.h"
#include "Foundation/Text/StringHelper.h"

namespace {

struct FontChoice {
    std::string_view useName;
    int size;  ///< when the font table lacks the name
};
constexpr FontChoice kFonts[] = {{"small", 14}, {"HpFont", 12}};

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
