/*
 * Draws a button from up to four state images and turns touches into state changes. Setting an
 * image id looks up the state images or asks for a download, and DrawM repeats this until the size
 * of the image is known. Each draw then picks one image from the flags and the state, and adds the
 * title and the post image. Drawn parts persist between draws under fixed tags, so parts no longer
 * wanted have to be hidden or removed. Touch handlers change the state through EnterState, while
 * OnEnableM sets it directly.
 */
#include "QVGUI/Controls/RDWnd2DButtonCL.h"

#include "Foundation/Drawing/IRDFont.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Core/CanvasTransform.h"
#include "QVGUI/Core/FontKeeper.h"
#include "QVGUI/Core/GUIAPI.h"
#include "QVGUI/Core/GameGUIDataBridge.h"
#include "QVGUI/Core/UIWndProperty.h"

#include <algorithm>

namespace {

constexpr char kPressSound[] = "Sound/UI/anxiaanniu";
constexpr int kSizeWithoutImage = 32;

constexpr int kTagTitle = 100;
constexpr int kTagPostImage = 102;
constexpr int kTagFill = 104;
constexpr int kTagFirstTitleRow = 10000;
constexpr int kBehindTitle = -1;

bool IsState(int state)
{
    return state >= 0 && state < RDWnd2DButtonCL::kStateCount;
}

int SizeOr(int size, int fallback)
{
    return size == RDWnd2DBaseCL::kUnsetSize ? fallback : size;
}

}  // namespace

RDWnd2DButtonCL::RDWnd2DButtonCL(std::string name, RDWndBaseCL* parent, uint32_t imageId, int x, int y, int width,
                                 int height, uint32_t flags)
    : RDWnd2DBaseCL(std::move(name), parent, flags)
{
    SetPosM(x, y);
    SetSizeM(SizeOr(width, kSizeWithoutImage), SizeOr(height, kSizeWithoutImage));
    // Comes after the size, because the size of a known image overrules the given one.
    RDWnd2DButtonCL::SetImageID(imageId);
}

void RDWnd2DButtonCL::SetImageID(uint32_t imageId)
{
    m_nImageID = imageId;
    // Makes DrawM look again until the new image has a size.
    m_bImageSizeKnown = false;
    UpdataImageData();
}

void RDWnd2DButtonCL::UpdataImageData()
{
    ICanvas* canvas = GetScreenCanvas();
    if (!canvas)
        return;
    // Without an image id the state images stay as they are, and the window follows the size of
    // the normal one, if that has a size.
    if (m_nImageID == 0)
        TakeImageSize();
    else if (canvas->IsTextureExist(m_nImageID))
        InitialAppearance(m_nImageID, kUnsetSize, kUnsetSize);
    else
        canvas->DownLoadImage(m_nImageID);
}

void RDWnd2DButtonCL::InitialAppearance(uint32_t firstId, int width, int height)
{
    FindStateImages(firstId);
    const auto size = GUIAPI::GetImageSize(GetScreenCanvas(), m_TextureID[kNormal]);
    if (!size) {
        // The size-known flag stays false here, so the next draw tries again.
        SetSizeM(0, 0);
        return;
    }
    m_bImageSizeKnown = true;
    SetSizeM(SizeOr(width, size->width), SizeOr(height, size->height));
}

void RDWnd2DButtonCL::ReSetTexture(uint32_t firstId)
{
    FindStateImages(firstId);
    TakeImageSize();
}

void RDWnd2DButtonCL::FindStateImages(uint32_t firstId)
{
    const ICanvas* canvas = GetScreenCanvas();
    // With first id 500 the pressed image is 502. A missing image is stored as 0, for which
    // GetStateImage falls back to the normal one.
    for (uint32_t state = 0; state < kStateCount; ++state)
        m_TextureID[state] = canvas && canvas->IsTextureExist(firstId + state) ? firstId + state : 0;
}

void RDWnd2DButtonCL::TakeImageSize()
{
    if (const auto size = GUIAPI::GetImageSize(GetScreenCanvas(), m_TextureID[kNormal]))
        SetSizeM(size->width, size->height);
}

void RDWnd2DButtonCL::SetTexture(int state, uint32_t imageId)
{
    if (IsState(state))
        m_TextureID[state] = imageId;
}

void RDWnd2DButtonCL::SetStatusColor(int state, RDColor color)
{
    if (IsState(state))
        m_StatusColor[state] = color;
}

uint32_t RDWnd2DButtonCL::GetStateImage() const
{
    return m_TextureID[m_nBtnState] != 0 ? m_TextureID[m_nBtnState] : m_TextureID[kNormal];
}

uint32_t RDWnd2DButtonCL::GetShownImage() const
{
    if (m_bIsActivePageBtn && m_TextureID[kDown] != 0)
        return m_TextureID[kDown];
    if (m_bIsShowDisableBtn && m_TextureID[kDisabled] != 0)
        return m_TextureID[kDisabled];
    // Unlike the two looks above, this one gives way once the button is pressed or disabled.
    if (m_bIsActiveBtn && m_nBtnState == kNormal && m_TextureID[kActive] != 0)
        return m_TextureID[kActive];
    return GetStateImage();
}

bool RDWnd2DButtonCL::DrawM(ICanvas* canvas)
{
    if (!m_bImageSizeKnown)
        UpdataImageData();
    DrawFace(canvas);
    DrawTitle(canvas);
    DrawPostImage(canvas);
    return RDWnd2DBaseCL::DrawM(canvas);
}

void RDWnd2DButtonCL::DrawFace(ICanvas* canvas)
{
    const uint32_t imageId = GetShownImage();
    // Stays null while the image is not loaded, and then the parts from the last draw are left as
    // they are.
    Engine::Node* face = nullptr;
    if (imageId == 0) {
        HidePart(kTagImage);
        face = canvas->FillRect(GetClientRectM(), m_BackFillColor, GetNode(), kTagFill);
    } else if (const auto texture = canvas->GetTexture(imageId)) {
        const CanvasTransform scaled(canvas, MiddleOf(*texture), m_scale);
        face = texture->Draw(texture->GetWidth() / 2, texture->GetHeight() / 2, kTagImage, GetNode());
        GetNode()->RemoveChildByTag(kTagFill);
    }
    // The face may be created after the title, so z order and not drawing order has to keep it
    // behind.
    if (face && face->GetZOrder() != kBehindTitle)
        face->SetZOrder(kBehindTitle);
}

void RDWnd2DButtonCL::DrawTitle(ICanvas* canvas)
{
    // A title drawn downwards uses other tags, so the one drawn across must be hidden even when
    // there is still text.
    HidePart(kTagTitle);
    int rows = 0;
    if (!m_strText.empty()) {
        const FontKeeper keeper(canvas);
        if (m_strButtonFontName != kSystemFont)
            canvas->SetCurFont(m_strButtonFontName);
        const IRDFont* font = canvas->GetCurFont();
        if (font && m_nTextVertical == 0)
            DrawTitleAcross(canvas, *font);
        else if (font)
            rows = DrawTitleDownwards(canvas, *font);
    }
    // If the last draw had 5 rows and this one has 3, rows 3 and 4 are hidden. A title drawn
    // across, or an empty one, counts as 0 rows.
    for (int row = rows; row < m_titleRowsShown; ++row)
        HidePart(kTagFirstTitleRow + row);
    m_titleRowsShown = rows;
}

void RDWnd2DButtonCL::DrawTitleAcross(ICanvas* canvas, const IRDFont& font)
{
    const int pressShift = m_bButtonDownTextPosChange && m_nBtnState == kDown ? 1 : 0;
    const int left = m_nWndTextOffsetX + (m_nWidth - font.MeasureGbk(m_strText)) / 2;
    // m_nTextOffsetY enlarges the height to centre in, so a value of 4 moves the title down by 2.
    const int top = m_nWndTextOffsetY + (m_nHeight + m_nTextOffsetY - canvas->GetTextHeight()) / 2;
    // A title of 120 in a button of 100 would start at -10 and is held at 0. The press shift is
    // added afterwards, so such a title still moves.
    const int x = std::max(left, 0) + pressShift;
    const int y = std::max(top, 0) + pressShift;
    const RDRect box = RDRect::FromEdges(x, y, m_nWidth + m_nTextOffsetX, m_nHeight + m_nTextOffsetY);
    canvas->TextOut(x, y, box, m_strText, m_StatusColor[m_nBtnState], kAlignTopLeft, GetNode(), kTagTitle);
}

/// One character to a row; answers the number of rows.
int RDWnd2DButtonCL::DrawTitleDownwards(ICanvas* canvas, const IRDFont& font)
{
    std::vector<std::string> characters;
    StringHelper::Utf8ToCharset(StringHelper::convertGBKToUTF8(m_strText, true), characters);
    int row = 0;
    for (const std::string& character : characters) {
        // Worked out before the call, whose last argument advances row. Without an offset, height
        // 20 and spacing 2 put row 2 at 44.
        const int y = m_nWndTextOffsetY + row * (font.FontHeight + m_nTextLineSpace);
        canvas->WTextOut(m_nWndTextOffsetX, y, character + "\r\n", m_StatusColor[m_nBtnState], GetNode(),
                         kTagFirstTitleRow + row++);
    }
    return row;
}

void RDWnd2DButtonCL::DrawPostImage(ICanvas* canvas)
{
    const auto texture = m_nDrawPostTexture != 0 ? canvas->GetTexture(m_nDrawPostTexture) : nullptr;
    if (!texture) {
        HidePart(kTagPostImage);
        return;
    }
    const CanvasTransform centered(canvas, MiddleOf(*texture));
    texture->Draw(m_nWidth / 2, m_nHeight / 2, kTagPostImage, GetNode());
}

bool RDWnd2DButtonCL::PtInWindowM(int x, int y)
{
    if (RDWnd2DBaseCL::PtInWindowM(x, y))
        return true;
    // A range of 100 by 60 on a button of 40 by 20 reaches 30 and 20 beyond its edges: the point
    // -20, -10 becomes 10, 10 in the range. The default range of -1 gives negative extras and adds
    // nothing.
    const RDSize extra{m_SelectRange.width - m_nWidth, m_SelectRange.height - m_nHeight};
    return extra.width > 0 && extra.height > 0 &&
           m_SelectRange.PointInSize(x + extra.width / 2, y + extra.height / 2) &&
           GUIAPI::GetImageSize(GetScreenCanvas(), GetStateImage());
}

void RDWnd2DButtonCL::EnterState(State state)
{
    // Touches cannot bring a disabled button back; OnEnableM does that.
    if (m_nBtnState == kDisabled)
        return;
    m_nBtnState = state;
    Invalidate();
}

int RDWnd2DButtonCL::LButtonDownM(int, RDPoint, int)
{
    if (m_nBtnState != kDisabled)
        GameGUIDataBridge::GetInstance()->Play2D(kPressSound, GameGUIDataBridge::kInterfaceSound);
    EnterState(kDown);
    return 0;
}

int RDWnd2DButtonCL::LButtonUpM(int, RDPoint, int)
{
    EnterState(kNormal);
    return 0;
}

/// The release will go to the ancestor that took the touch, so the button would stay down.
int RDWnd2DButtonCL::ItemCtrlLButtonUpM(int, RDPoint, int)
{
    EnterState(kNormal);
    return 0;
}

int RDWnd2DButtonCL::MouseMoveM(int, RDPoint point, int)
{
    // A touch that slid off and came back presses the button again, without the sound.
    if (m_nBtnState != kDown && IsPressed() && IsInside(point))
        EnterState(kDown);
    return 0;
}

int RDWnd2DButtonCL::MouseOutM(int wparam, RDPoint point)
{
    EnterState(kNormal);
    return RDWnd2DBaseCL::MouseOutM(wparam, point);
}

int RDWnd2DButtonCL::OnEnableM(bool enable)
{
    // Set directly, since EnterState refuses to leave the disabled state.
    m_nBtnState = enable ? kNormal : kDisabled;
    Invalidate();
    return 0;
}

UIWndPropertyPtr RDWnd2DButtonCL::GetUIWndProperty()
{
    auto record = std::make_shared<Button_UIWndProperty>();
    DescribeWindow(*record);
    // SetTextColorM fills only the state colours, so m_TextColor is brought up to date here.
    m_TextColor = m_StatusColor[kNormal];
    record->Title = m_strText;
    record->RGBA = m_TextColor;
    record->m_aExtParam[Button_UIWndProperty::kShine] = m_bButtonShine;
    record->m_aExtParam[Button_UIWndProperty::kActivePage] = m_bIsActivePageBtn;
    record->m_aExtParam[Button_UIWndProperty::kDownMovesTitle] = m_bButtonDownTextPosChange;
    return record;
}

void RDWnd2DButtonCL::UpdataByProperty(const UIWndProperty& record)
{
    RDWnd2DBaseCL::UpdataByProperty(record);
    if (const auto* button = dynamic_cast<const Button_UIWndProperty*>(&record)) {
        SetTextM(button->Title);
        SetTextColorM(button->RGBA);
    }
}
