/*
 * Turns arrow presses, thumb drags and direct calls into one position within a range, and that
 * position back into the thumb's place on the track. Setting images only stores them; DrawM builds
 * the child buttons later through UpdataScrollImage. Arrow and drag input runs through StorePos,
 * which limits the value, and then makeSliderPos, which moves the thumb and raises ScrollChange if
 * the position differs from the last one reported. Vertical and horizontal bars share the
 * arithmetic, with helpers that pick the coordinate along the bar.
 */
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"

#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Core/GUIAPI.h"
#include "QVGUI/Core/UIWndProperty.h"

#include <algorithm>

namespace {

constexpr char kUpButton[] = "upButton";
constexpr char kDownButton[] = "downButton";
constexpr char kThumbButton[] = "thumbButton";

constexpr int kStartMax = 100;
constexpr int kReportedThickness = 20;
/// A horizontal thumb stands this much further right after a move that is reported.
constexpr int kHorizontalThumbShift = 2;

uint32_t ImageOf(const RDWnd2DButtonCL* button)
{
    return button ? button->GetImageID() : 0;
}

}  // namespace

RDWnd2DScrollBarVCL::RDWnd2DScrollBarVCL(std::string name, RDWndBaseCL* parent, uint32_t upImage, uint32_t downImage,
                                         uint32_t thumbImage, uint32_t backImage, int x, int y, int length,
                                         uint32_t flags, bool vertical)
    : RDWnd2DBaseCL(std::move(name), parent, flags), m_bVertical(vertical)
{
    InitScrollBar(upImage, downImage, thumbImage, backImage, x, y, length, vertical);
}

RDWnd2DScrollBarVCL::RDWnd2DScrollBarVCL(std::string name, RDWndBaseCL* parent, uint32_t upImage, uint32_t downImage,
                                         uint32_t thumbImage, uint32_t backImage, int x, int y, int length,
                                         bool vertical)
    : RDWnd2DScrollBarVCL(std::move(name), parent, upImage, downImage, thumbImage, backImage, x, y, length, 0, vertical)
{}

RDWnd2DScrollBarVCL::RDWnd2DScrollBarVCL(std::string name, RDWndBaseCL* parent, bool vertical)
    : RDWnd2DBaseCL(std::move(name), parent), m_bVertical(vertical)
{}

void RDWnd2DScrollBarVCL::InitScrollBar(uint32_t upImage, uint32_t downImage, uint32_t thumbImage, uint32_t backImage,
                                        int x, int y, int length, bool vertical)
{
    m_bVertical = vertical;
    m_nTrackLength = length;
    m_nStep = 1;
    // The last reported position is reset as well, so setting position 0 right after this raises
    // no event.
    m_nMin = m_nCurPos = m_nLastPos = 0;
    m_nMax = kStartMax;
    SetPosM(x, y);
    InitialDataM(upImage, downImage, thumbImage, backImage);
}

void RDWnd2DScrollBarVCL::InitialDataM(uint32_t upImage, uint32_t downImage, uint32_t thumbImage, uint32_t backImage)
{
    destroy();
    m_nUpImage = upImage;
    m_nDownImage = downImage;
    m_nThumbImage = thumbImage;
    m_nBackImage = backImage;
    // Makes the next DrawM build buttons from the new images.
    m_bImageBuilt = false;
}

void RDWnd2DScrollBarVCL::destroy()
{
    DestroyM();
    // A drag must not outlive its thumb, or moves over the next thumb would be measured from the
    // old grip point.
    m_bDragging = false;
}

void RDWnd2DScrollBarVCL::UpdataScrollImage()
{
    ICanvas* canvas = GetScreenCanvas();
    const uint32_t images[] = {m_nBackImage, m_nUpImage, m_nDownImage, m_nThumbImage};
    const auto exists = [canvas](uint32_t image) { return image != 0 && GUIAPI::GetImageSize(canvas, image); };
    // The built flag stays false here, so DrawM tries again on each frame until all four images
    // exist. An image number of 0 counts as missing.
    if (!std::ranges::all_of(images, exists))
        return;
    // The dereference relies on the check above having found a size for this image.
    const RDSize track = *GUIAPI::GetImageSize(canvas, m_nBackImage);

    // Removes the buttons of an earlier build, as this method can also be called directly.
    destroy();
    if (m_bHasArrows) {
        m_pUpBtn = WndHandle<RDWnd2DButtonCL>(AddButton(kUpButton, m_nUpImage, track));
        m_pDownBtn = WndHandle<RDWnd2DButtonCL>(AddButton(kDownButton, m_nDownImage, track));
        for (RDWnd2DButtonCL* arrow : {m_pUpBtn.Get(), m_pDownBtn.Get()}) {
            for (const WndEvent press : {WndEvent::RButtonUp, WndEvent::LButtonClick})
                arrow->SetEventM(press, [this](EventDataD& event) { btnMsg(event); });
        }
    }
    RDWnd2DButtonCL* thumb = AddButton(kThumbButton, m_nThumbImage, track);
    thumb->SetOnLButtonDown([this](EventDataD& event) { sliderDown(event); });
    thumb->SetOnLButtonUp([this](EventDataD&) { sliderUp(); });
    thumb->SetEventM(WndEvent::MouseMove, [this](EventDataD& event) { sliderMove(event); });
    m_pThumbBtn = WndHandle<RDWnd2DButtonCL>(thumb);
    m_bImageBuilt = true;
    // AddButton leaves every button at the start of the track; this moves the down arrow and the
    // thumb to their places.
    SetHeight(m_nTrackLength);
}

/// At the start of the track, centred across it.
RDWnd2DButtonCL* RDWnd2DScrollBarVCL::AddButton(const char* name, uint32_t image, RDSize track)
{
    auto* button = new RDWnd2DButtonCL(name, this, image, 0, 0, kUnsetSize, kUnsetSize, 0);
    button->AttachNode();
    // Centring uses the size the button itself reports: 14 wide on a track 20 wide gives x = 3.
    const RDSize size = button->GetSizeM();
    if (m_bVertical)
        button->SetPosM((track.width - size.width) / 2, 0);
    else
        button->SetPosM(0, (track.height - size.height) / 2);
    return button;
}

void RDWnd2DScrollBarVCL::SetNoUpDownBtn()
{
    // The flag outlasts the buttons, so later builds leave the arrows out too, even after
    // InitScrollBar. The thumb is moved at the end because its travel now includes the room the
    // arrows took.
    m_bHasArrows = false;
    SafeDelete(m_pUpBtn.Get());
    SafeDelete(m_pDownBtn.Get());
    MoveAlong(m_pThumbBtn, GetThumbOffset());
}

RDWnd2DButtonCL* RDWnd2DScrollBarVCL::GetThumbBtn() const
{
    return m_pThumbBtn.Get();
}

void RDWnd2DScrollBarVCL::GetImageDataM(uint32_t* up, uint32_t* down, uint32_t* thumb, uint32_t* back) const
{
    *up = ImageOf(m_pUpBtn.Get());
    *down = ImageOf(m_pDownBtn.Get());
    *thumb = ImageOf(m_pThumbBtn.Get());
    *back = m_nBackImage;
}

int RDWnd2DScrollBarVCL::LengthOf(ButtonHandle handle) const
{
    const RDWnd2DButtonCL* button = handle.Get();
    // A missing button counts as length 0, which lets the same travel and offset formulas serve
    // bars without arrows.
    return button ? Along({button->GetSizeM().width, button->GetSizeM().height}) : 0;
}

void RDWnd2DScrollBarVCL::MoveAlong(ButtonHandle handle, int offset)
{
    if (RDWnd2DButtonCL* button = handle.Get())
        button->SetPosM(m_bVertical ? button->GetPosM().x : offset, m_bVertical ? offset : button->GetPosM().y);
}

void RDWnd2DScrollBarVCL::SetHeight(int length)
{
    m_nTrackLength = length;
    // The down arrow ends flush with the track: length 200 and an arrow of 16 put it at 184.
    MoveAlong(m_pDownBtn, length - LengthOf(m_pDownBtn));
    MoveAlong(m_pThumbBtn, GetThumbOffset());
    Invalidate();
}

void RDWnd2DScrollBarVCL::SetSizeM(int length, int thickness)
{
    SetHeight(length);
    RDWnd2DBaseCL::SetSizeM(length, thickness);
}

RDSize RDWnd2DScrollBarVCL::GetSizeM() const
{
    // The thickness comes from the up arrow, or from the thumb when there are no arrows. A
    // vertical bar of length 200 with an arrow 16 wide reports 16 by 200.
    const RDWnd2DButtonCL* button = m_pUpBtn ? m_pUpBtn.Get() : m_pThumbBtn.Get();
    if (!button)
        return {};
    const RDSize size = button->GetSizeM();
    return m_bVertical ? RDSize{size.width, m_nTrackLength} : RDSize{m_nTrackLength, size.height};
}

void RDWnd2DScrollBarVCL::SetRangeM(int min, int max)
{
    m_nMin = min;
    m_nMax = max;
    // No event is raised and m_nLastPos stays. If the minimum rises to 10 while the position is 0,
    // a later SetCurPos(10) still reports the change.
    m_nCurPos = std::max(m_nCurPos, min);
    MoveAlong(m_pThumbBtn, GetThumbOffset());
    Invalidate();
}

void RDWnd2DScrollBarVCL::GetRengeM(int* min, int* max) const
{
    *min = m_nMin;
    *max = m_nMax;
}

void RDWnd2DScrollBarVCL::SetStep(int step)
{
    m_nStep = step;
    Invalidate();
}

void RDWnd2DScrollBarVCL::SetCurPos(int position)
{
    StorePos(position);
    makeSliderPos();
}

void RDWnd2DScrollBarVCL::SetCurPosNoEvent(int position)
{
    StorePos(position);
    MakeSliderPosWithNoEvent();
}

/// In a range that is the wrong way round, the minimum holds.
void RDWnd2DScrollBarVCL::StorePos(int64_t position)
{
    // The 64-bit parameter lets callers pass sums beyond the int range; once limited to the range,
    // the value fits an int again.
    m_nCurPos = static_cast<int>(std::max<int64_t>(std::min<int64_t>(position, m_nMax), m_nMin));
    Invalidate();
}

int RDWnd2DScrollBarVCL::GetThumbTravel() const
{
    // With a track of 200, arrows of 16 each and a thumb of 30, the travel is 138. On a short
    // track it can be zero or negative.
    return m_nTrackLength - LengthOf(m_pUpBtn) - LengthOf(m_pDownBtn) - LengthOf(m_pThumbBtn);
}

int RDWnd2DScrollBarVCL::GetThumbOffset() const
{
    // An empty or reversed range would otherwise divide by zero or by a negative number, so the
    // thumb rests at the start.
    if (m_nMax <= m_nMin)
        return LengthOf(m_pUpBtn);
    // SetRangeM may leave the position above the maximum; the thumb then stands at the end.
    // Doubles keep the difference of two distant ints from overflowing.
    const double passed = static_cast<double>(std::min(m_nCurPos, m_nMax)) - m_nMin;
    // With arrows of 16, a travel of 138 and a range of 0 to 100, position 50 gives 16 + 69 = 85.
    return static_cast<int>(LengthOf(m_pUpBtn) + GetThumbTravel() * passed / (static_cast<double>(m_nMax) - m_nMin));
}

void RDWnd2DScrollBarVCL::makeSliderPos()
{
    const RDWnd2DButtonCL* thumb = m_pThumbBtn.Get();
    // Without a thumb m_nLastPos is left alone, so a position set before the buttons exist can
    // still be reported by a later call.
    if (!thumb)
        return;
    const int offset = GetThumbOffset();
    MoveAlong(m_pThumbBtn, m_bVertical ? offset : offset + kHorizontalThumbShift);
    // The new position is recorded before the event goes out, so a handler that sets the same
    // position again returns here instead of recursing.
    if (std::exchange(m_nLastPos, m_nCurPos) == m_nCurPos)
        return;
    const RDPoint place = thumb->GetPosM();
    // A horizontal bar reports the offset without the extra shift its thumb was given.
    RaiseEventM(WndEvent::ScrollChange, EventDataD(this, m_nCurPos, m_bVertical ? place.x : offset, place.y));
}

void RDWnd2DScrollBarVCL::MakeSliderPosWithNoEvent()
{
    MoveAlong(m_pThumbBtn, GetThumbOffset());
    // Counts the position as reported, so that setting it again through SetCurPos stays silent.
    m_nLastPos = m_nCurPos;
}

void RDWnd2DScrollBarVCL::btnMsg(const EventDataD& event)
{
    // Widened before the addition, so a step near the int limits cannot overflow before StorePos
    // limits it. Any sender other than the up button steps forward.
    const int64_t step = m_nStep;
    StorePos(m_nCurPos + (event.m_pWnd->GetIDM() == kUpButton ? -step : step));
    makeSliderPos();
}

void RDWnd2DScrollBarVCL::sliderDown(const EventDataD& event)
{
    m_ptGrip = {event.m_nX, event.m_nY};
    m_bDragging = true;
}

void RDWnd2DScrollBarVCL::sliderMove(const EventDataD& event)
{
    const RDWnd2DButtonCL* thumb = m_pThumbBtn.Get();
    const int travel = GetThumbTravel();
    // The travel is the divisor below, so a thumb with no room to move ignores the drag.
    if (!m_bDragging || !thumb || travel <= 0)
        return;
    // The thumb's place plus the pointer's distance from the grip point, less the up arrow. A
    // thumb at 85 gripped at 10, with the pointer at 24 and an arrow of 16, gives 83.
    const int offset = Along(thumb->GetPosM() + RDPoint{event.m_nX, event.m_nY} - m_ptGrip) - LengthOf(m_pUpBtn);
    // Reverses GetThumbOffset: offset 83 of a travel of 138 in a range of 0 to 100 gives 60.
    // Dragging past an end gives a value outside the range, which StorePos limits.
    StorePos(static_cast<int64_t>(m_nMin + offset * (static_cast<double>(m_nMax) - m_nMin) / travel));
    makeSliderPos();
}

bool RDWnd2DScrollBarVCL::DrawM(ICanvas*)
{
    // Not at construction: the owner may still change the images, or drop the arrows.
    if (!m_bImageBuilt)
        UpdataScrollImage();
    return true;
}

UIWndPropertyPtr RDWnd2DScrollBarVCL::GetUIWndProperty()
{
    auto record = std::make_shared<ScrollBar_UIWndProperty>();
    DescribeWindow(*record);
    record->UIType = m_bVertical ? ENUM_UITYPE::ScrollBarV : ENUM_UITYPE::ScrollBarH;
    record->ImageUp = m_nUpImage;
    record->ImageDown = m_nDownImage;
    record->ImageThumb = m_nThumbImage;
    record->ImageID = m_nBackImage;
    record->m_bVertical = m_bVertical;
    record->m_nStep = m_nStep;
    record->m_aExtParam[ScrollBar_UIWndProperty::kCurPos] = m_nCurPos;
    // SizeX holds the length for both directions, and UpdataByProperty reads it back that way.
    // SizeY is a fixed figure, not a measured thickness.
    record->SizeX = m_nTrackLength;
    record->SizeY = kReportedThickness;
    return record;
}

void RDWnd2DScrollBarVCL::UpdataByProperty(const UIWndProperty& record)
{
    const auto* bar = dynamic_cast<const ScrollBar_UIWndProperty*>(&record);
    if (!bar)
        return;
    const std::array images{bar->ImageUp, bar->ImageDown, bar->ImageThumb, bar->ImageID};
    const bool unchanged =
        images == std::array{m_nUpImage, m_nDownImage, m_nThumbImage, m_nBackImage} && bar->SizeX == m_nTrackLength;
    // An unchanged record must stop here, since InitialDataM would delete the buttons and end a
    // drag. One image of 0 rejects the whole record, its length included.
    if (unchanged || std::ranges::count(images, 0u) > 0)
        return;
    m_nTrackLength = bar->SizeX;
    // Range, position and step are not taken from the record. The new buttons appear with a later
    // DrawM, which lays them out by the length stored above.
    InitialDataM(bar->ImageUp, bar->ImageDown, bar->ImageThumb, bar->ImageID);
}
