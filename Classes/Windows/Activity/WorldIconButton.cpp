/*
 * Hands the button its font before the caption that is drawn with it.
 */
#include "Classes/Windows/Activity/WorldIconButton.h"

namespace {

constexpr char kFont[] = "SIMLI18";

}  // namespace

void WorldIconButton::SetLabel(std::string label)
{
    m_label = std::move(label);
    SetButtonFontName(kFont);
    SetTextM(m_label);
}
