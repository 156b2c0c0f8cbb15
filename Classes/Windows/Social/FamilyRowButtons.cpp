#include "Classes/Windows/Social/FamilyRowButtons.h"

#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Core/WndHandle.h"

#include <charconv>

namespace {

constexpr int kRowHeight = 28;

}  // namespace

std::string RowButtonName(const std::string& templateName, int row)
{
    return templateName + "_" + std::to_string(row);
}

int RowOfButton(std::string_view name)
{
    const size_t mark = name.rfind('_');
    if (mark == std::string_view::npos)
        return -1;
    int row = -1;
    const std::string_view digits = name.substr(mark + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
    return error == std::errc() && end == digits.data() + digits.size() ? row : -1;
}

void MakeRowButtons(RDWnd2DBaseCL& window, const std::string& templateName, int rows,
                    std::function<void(const EventDataD&)> onTap, RDPoint fallback, uint32_t fallbackImage)
{
    RDPoint place = fallback;
    uint32_t image = fallbackImage;
    if (auto* model = dynamic_cast<RDWnd2DBaseCL*>(window.FindChildM(templateName))) {
        place = model->GetPosM();
        image = model->GetImageID();
        model->SetVisibleM(false);
    }
    for (int row = 0; row < rows; ++row) {
        const std::string name = RowButtonName(templateName, row);
        auto* button = dynamic_cast<RDWnd2DBaseCL*>(window.FindChildM(name));
        if (!button) {
            button = new RDWnd2DButtonCL(name, &window, image, place.x, place.y + kRowHeight * row);
            button->AttachNode();
        }
        button->SetOnLButtonUp([onTap, owner = WndHandle<>(&window)](EventDataD& event) {
            if (owner.GetLive())
                onTap(event);
        });
        button->SetVisibleM(false);
    }
}
