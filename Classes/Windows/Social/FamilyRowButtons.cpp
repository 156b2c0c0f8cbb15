/*
 * Gives list rows buttons that carry their row number in their names, and holds the steps that
 * paged family lists share. MakeRowButtons names and binds the buttons, and RowOfButton recovers
 * the row from the name of a tapped one. For paging, AskFamilyPage requests the range the pager
 * stands on, and StartFamilyPage takes the total and returns the emptied list for the caller to
 * fill.
 */
#include "Classes/Windows/Social/FamilyRowButtons.h"

#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Common/ListPager.h"
#include "Classes/Windows/Common/WndBuilding.h"
#include "Foundation/Drawing/IRDFont.h"
#include "Foundation/Text/CVarTypeCvt.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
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
    // A name without the mark leaves no digits, which read as no row.
    std::string digits;
    CVarTypeCvt::split_of_last(name, '_', nullptr, &digits);
    int row = -1;
    // The number has to reach the end of the name: "ApplyBtn_7" gives 7, while "ApplyBtn_7x" stops
    // at the x and gives -1, as does a number too large for an int.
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
        // A button that already exists, from a script or an earlier call, keeps its place and is
        // only bound again, so calling this twice adds no duplicates.
        auto* button = dynamic_cast<RDWnd2DBaseCL*>(window.FindChildM(name));
        if (!button) {
            // With the template at y 100, the buttons of rows 0, 1 and 2 stand at 100, 128 and
            // 156.
            button = new RDWnd2DButtonCL(name, &window, image, place.x, place.y + kRowHeight * row);
            button->AttachNode();
        }
        // The handler keeps a handle to the window instead of the reference, so a tap that comes
        // after the window is gone does nothing.
        button->SetOnLButtonUp([onTap, owner = WndHandle<>(&window)](EventDataD& event) {
            if (owner.GetLive())
                onTap(event);
        });
        button->SetVisibleM(false);
    }
}

void BindFamilyPager(GameWnd& window, ListPager& pager, std::function<void()> onTurn, std::string notice,
                     std::string noticeText)
{
    pager.Bind(window,
               {.previous = "PrevBtn",
                .next = "NextBtn",
                .label = "PageEdit",
                .format = "%d/%d",
                .empty = "0/0",
                .labelFlags = RDWnd2DEditCL::kCenterHorizontally,
                .notice = std::move(notice),
                .noticeText = std::move(noticeText)},
               std::move(onTurn));
}

void AskFamilyPage(const GameWnd& window, std::string_view list, const ListPager& pager, uint32_t infoType)
{
    // The old rows go before the request, so they cannot be taken for the new page while the reply
    // is awaited.
    if (auto* rows = window.Child<RDWnd2DListBoxCL>(list))
        rows->Clear();
    FamilyInfoReqParamD page;
    page.start = static_cast<uint32_t>(pager.First());
    page.count = static_cast<uint32_t>(pager.Capacity());
    CFamilyDataMgr::GetInstance()->FamilyInfoReqSend(static_cast<int>(infoType), &page);
}

RDWnd2DListBoxCL* StartFamilyPage(const GameWnd& window, std::string_view list, ListPager& pager, int total)
{
    SetControlGbk(window.Child("NumEdit"), std::to_string(total));
    pager.SetCount(total);
    auto* rows = window.Child<RDWnd2DListBoxCL>(list);
    if (rows)
        rows->Clear();
    return rows;
}

void AlignRowsWithButtons(RDWnd2DListBoxCL& list)
{
    const IRDFont* font = list.GetFontM();
    // The offset fills what the font leaves of a row: a font 16 high gets 12, which makes 28 in
    // all. A font taller than the row gets 0, and a list without a font gets the full 28.
    list.SetOffsetY(std::max(0, kRowHeight - (font ? font->FontHeight : 0)));
}
