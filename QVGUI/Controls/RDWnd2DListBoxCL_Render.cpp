// How a list draws its visible rows.
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"

#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Controls/DrawnParts.h"
#include "QVGUI/Core/CanvasTransform.h"
#include "QVGUI/RichText/GUIStringParse.h"

namespace {

constexpr uint32_t kUncheckedImage = 1900112013;
constexpr uint32_t kCheckedImage = 1900112014;

/// The parts of a cell, bottom first. Tags belong to places on the screen, so scrolling makes no new nodes.
enum CellPart { kPartRowImage, kPartFill, kPartImage, kPartPicture, kPartText, kPartCount };
constexpr int kTagBackground = 999;
constexpr int kTagFirstCell = 1000;

/// All below the scroll bar, and above the background.
void Stack(Engine::Node* node, CellPart part)
{
    // With five parts this runs from -5 for the row image to -1 for the text, and DrawM puts the
    // background at -6. A part added before kPartCount shifts them all without a change here.
    SetPartZOrder(node, part - kPartCount);
}

uint32_t GetCheckImage(const std::string& text)
{
    const int value = StringHelper::stringToInt(text);
    // A number other than 0 and 1 gives 0, which stands for no image.
    return value == 1 ? kCheckedImage : value == 0 ? kUncheckedImage : 0;
}

/// The text as it fits into `width`: whole, or its longest beginning that fits with "..." after it.
std::string FitText(const ICanvas& canvas, const std::string& text, int width)
{
    // The dots are paid for first: with a width of 50 and dots 12 wide, the beginning may take 38.
    // It grows by whole characters, so a two-byte GBK character is not cut in half. If not even
    // the first one fits, the dots come back alone.
    if (canvas.GetGBKStrWidth(text) <= width)
        return text;
    constexpr std::string_view kEllipsis = "...";
    const int room = width - canvas.GetGBKStrWidth(kEllipsis);
    std::string fitted;
    for (std::string_view character : GbkChars(text)) {
        if (canvas.GetGBKStrWidth(fitted + std::string(character)) > room)
            break;
        fitted += character;
    }
    return fitted + std::string(kEllipsis);
}

uint32_t GetMarkupImage(const std::string& text)
{
    RichEditScripData code;
    GUIStringParse::ParseControlCode(text, code);
    return code.Number<uint32_t>("ID").value_or(0);
}

}  // namespace

bool RDWnd2DListBoxCL::DrawM(ICanvas* canvas)
{
    // The bar has no width until it has built its buttons.
    PlaceScrollBar();
    // The nodes outlast a frame, so what the last one drew is put away before the rows are drawn
    // again. Otherwise a cell that has since lost its text or moved out of view would leave its
    // old picture behind.
    HideParts(*GetNode(), kTagBackground);
    if (m_BackColor.Alpha() != 0)
        SetPartZOrder(canvas->FillRect(GetClientRectM(), m_BackColor, GetNode(), kTagBackground), -kPartCount - 1);

    // FitText measures with the canvas, so the rows have to be drawn while the list's own font is
    // set.
    SetSelfFontM(canvas);
    const int end = std::min(GetStrNum(), m_nTopLine + GetShowStrNum());
    for (int row = m_nTopLine, y = 0; row < end; ++row) {
        const int height = GetLineHeight(row);
        // Rows may differ in height, so the count of lines alone does not settle where to stop. In
        // a list 100 high, rows of 40 go to 0 and 40; a third would end at 120 and is left out
        // whole.
        if (y + height > m_nHeight)
            break;
        DrawLineM(canvas, row, RDRect::FromSize(0, y, GetLineWidth(), height));
        y += height;
    }
    ResumeSelfFontM(canvas);
    return true;
}

int RDWnd2DListBoxCL::GetFirstTag(ListCell cell) const
{
    // With 3 columns and top row 4, the cell in row 5, column 2 is the sixth on the screen: 1000 +
    // (1 * 3 + 2) * 5 = 1025, and its parts take 1025 to 1029.
    return kTagFirstCell + ((cell.row - m_nTopLine) * GetColumnNum() + cell.column) * kPartCount;
}

void RDWnd2DListBoxCL::DrawLineM(ICanvas* canvas, int row, const RDRect& line)
{
    if (!HasRow(row))
        return;
    const ListItemD& item = m_vRows[row];
    // The row's image uses the tag of its first cell, as there is one for the whole line.
    const uint32_t image = row == m_selection.row && item.selectImage != 0 ? item.selectImage : item.backImage;
    if (const auto texture = LoadedTexture(canvas, image))
        Stack(texture->Draw(line.left, line.top, GetFirstTag({0, row}) + kPartRowImage, GetNode()), kPartRowImage);

    for (int column = 0; column < GetColumnNum(); ++column) {
        const int right = HasColumn(column + 1) ? m_vColumns[column + 1].x : line.right;
        DrawCell(canvas, {column, row}, RDRect::FromEdges(m_vColumns[column].x, line.top, right, line.bottom), line);
    }
}

void RDWnd2DListBoxCL::DrawCell(ICanvas* canvas, ListCell place, const RDRect& box, const RDRect& line)
{
    // The result is used without a test, so the place must have a cell.
    const ListStrItemD& cell = *FindCell(place.row, place.column);
    const int tag = GetFirstTag(place);
    if (!m_bFillAllLineBack && (place == m_mouseCell || place == m_selection)) {
        // The pointer's colour wins where both apply. A place that stands for none has row -1 and
        // so matches no drawn cell.
        const RDColor fill = place == m_mouseCell ? m_MouseOnBackColor : m_SelBackColor;
        Stack(canvas->FillRect(box, fill, GetNode(), tag + kPartFill), kPartFill);
    }
    if (cell.window) {
        // Later cells share this canvas, so the offset must be taken back before returning.
        canvas->AddOffset(box.left, box.top);
        cell.window->Draw(canvas, m_mouseCell.row == place.row);
        canvas->AddOffset(-box.left, -box.top);
        return;
    }

    // With the default offsets of 5 and 6, a box at (80, 40) starts its content at (85, 42). An
    // icon 16 wide then moves the text to 101.
    RDPoint pen{box.left + m_nOffsetX, box.top + m_nOffsetY / 2 - 1};
    if (const auto icon = LoadedTexture(canvas, cell.image)) {
        Stack(icon->Draw(pen.x, pen.y, tag + kPartImage, GetNode()), kPartImage);
        pen.x += icon->GetWidth();
    }
    if (cell.text.empty())
        return;

    if (GetColumnFmt(place.column) & kCheckColumn) {
        if (const auto check = LoadedTexture(canvas, GetCheckImage(cell.text))) {
            const int x = box.left + (box.Width() - check->GetWidth()) / 2;
            Stack(check->Draw(x, pen.y - 2, tag + kPartPicture, GetNode()), kPartPicture);
        }
    } else if (GUIStringParse::IsLinkControl(cell.text, "IMAGE")) {
        if (const auto picture = LoadedTexture(canvas, GetMarkupImage(cell.text))) {
            // The transform has to be alive during Draw, which places the picture by its middle.
            // That point comes from the whole line and not from the column's box.
            const CanvasTransform centered(canvas, MiddleOf(*picture));
            const RDPoint middle{(m_nOffsetX + line.left + line.right) / 2, (line.top + line.bottom) / 2};
            Stack(picture->Draw(middle.x, middle.y, tag + kPartPicture, GetNode()), kPartPicture);
        }
    } else {
        // A cell keeps to its column, and the last one to the list.
        const std::string shown = FitText(*canvas, cell.text, std::min(box.right, line.right) - pen.x);
        Stack(canvas->TextOut(pen.x, pen.y, box, shown, cell.color, kAlignTopLeft, GetNode(), tag + kPartText),
              kPartText);
    }
}
