#include "QVGUI/Controls/RDWndDlg.h"

#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/SenceSurface.h"
#include "Foundation/Text/Format.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/Core/UIWndProperty.h"

#include <algorithm>
#include <cmath>

using Engine::Vec2;

namespace {

constexpr size_t kMovesKept = 5;
constexpr float kSlowestFlickSeconds = 0.15f;
constexpr float kGlideSeconds = 0.7f;  // a glide covers what the finger would have in that time
constexpr float kGlideSpeedUnit = 5;
constexpr int kTipPartCount = 3;

float QuintEaseOut(float progress)
{
    return std::pow(progress - 1, 5.0f) + 1;
}

void Extend(RDSize& extent, RDPoint position, RDSize size)
{
    extent.width = std::max(extent.width, position.x + size.width);
    extent.height = std::max(extent.height, position.y + size.height);
}

RDSize MeasureTipParts()
{
    RDSize extent;
    const RDWndBaseCL* desktop = RDGetWndDeskTop();
    const RDWndBaseCL* panel = desktop ? desktop->FindChildM("GUITipPanel") : nullptr;
    for (int i = 0; panel && i < kTipPartCount; ++i) {
        if (const RDWndBaseCL* part = panel->FindChildM(Format("GUITipBase%d", i)))
            Extend(extent, {}, part->GetSizeM());
    }
    return extent;
}

}  // namespace

RDWndDlg::RDWndDlg(std::string name, RDWndBaseCL* parent, uint32_t imageId, int x, int y)
    : RDWnd2DImageCL(std::move(name), parent, imageId, x, y), m_home{x, y}, m_contentSize{m_nWidth, m_nHeight}
{
    AddFlagsM(kWndTopOnActivate);
}

void RDWndDlg::Clear()
{
    ClearWithoutResetPos();
    m_autoScrolling = false;
    SetPosM(m_home.x, m_home.y);
}

void RDWndDlg::ClearWithoutResetPos()
{
    MoveTempChildLstToChildLst();
    CloseAllChildM();
    m_wheelOffset = 0;
    m_contentSize = GetSizeM();
}

void RDWndDlg::ScrolltoBottom()
{
    CalculateUntrimmedSize();
    if (GetBkSurface() && m_contentSize.height > m_nHeight)
        m_nPosY = GetBottomY();
}

void RDWndDlg::CalculateUntrimmedSize()
{
    if (m_sizedByTips) {
        m_contentSize = MeasureTipParts();
        return;
    }
    m_contentSize = {};
    for (const RDWndBaseCL* child : GetAllChildren()) {
        if (child->GetVisibleM() && child->IsLiveM())
            Extend(m_contentSize, child->GetPosM(), child->GetSizeM());
    }
}

int RDWndDlg::GetTopY() const
{
    return GetBkSurface()->GetPosition().y;
}

WndEvent RDWndDlg::ScrollEventAt(int y) const
{
    if (y >= GetTopY())
        return WndEvent::DlgReachedTop;
    return y <= GetBottomY() ? WndEvent::DlgReachedBottom : WndEvent::DlgScrolled;
}

void RDWndDlg::RaiseScrollEvent(WndEvent event)
{
    RaiseEventM(event, EventDataD(this, static_cast<intptr_t>(event)));
}

bool RDWndDlg::PtInWindowM(int x, int y)
{
    if (!FlagsMask(kWndClipChildren))
        return RDWnd2DBaseCL::PtInWindowM(x, y);
    const RDPoint scrolled = GetBkSurface() ? GetPosM() - GetBkSurface()->GetPosition() : RDPoint();
    return IsInside(RDPoint{x, y} + scrolled);
}

int RDWndDlg::MouseWheelM(int delta, RDPoint, int)
{
    if (!FlagsMask(kWndClipChildren) || !GetBkSurface())
        return 0;
    CalculateUntrimmedSize();
    m_wheelOffset += delta;
    const WndEvent event = ScrollEventAt(m_nPosY - m_wheelOffset);
    if (event != WndEvent::DlgScrolled)
        m_wheelOffset = 0;
    RaiseScrollEvent(event);
    return 0;
}

int RDWndDlg::MouseMessageM(const WndMsg& msg)
{
    if (!m_bMouseEnableIN)
        return kMsgPassed;
    const RDPoint client = ChangeScreenToClientM(msg.Pixel()) - GetWndOffset();
    if (FlagsMask(kWndClipChildren) && PtInWindowM(client.x, client.y)) {
        if (msg.id == WndMessage::LButtonDown)
            HandlePressLogic(msg.Pixel());
        else if (msg.id == WndMessage::MouseMove)
            HandleMoveLogic(msg.Pixel());
        else if (msg.id == WndMessage::LButtonUp)
            HandleReleaseLogic(msg.Pixel());
    }
    return RDWnd2DBaseCL::MouseMessageM(msg);
}

void RDWndDlg::HandlePressLogic(RDPoint point)
{
    m_autoScrolling = false;
    m_lastMoveTick = RDGetTickCount();
    m_moves.clear();
    m_lastTouch = point;
}

void RDWndDlg::HandleMoveLogic(RDPoint point)
{
    GatherTouchMove(point - std::exchange(m_lastTouch, point));
}

void RDWndDlg::HandleReleaseLogic(RDPoint point)
{
    GatherTouchMove(point - m_lastTouch);
    if (const Vec2 velocity = CalculateTouchMoveVelocity(); velocity != Vec2())
        StartInertiaScroll(velocity);
}

void RDWndDlg::GatherTouchMove(RDPoint delta)
{
    if (m_moves.size() == kMovesKept)
        m_moves.pop_front();
    const uint32_t now = RDGetTickCount();
    m_moves.push_back({{delta.x, delta.y}, (now - std::exchange(m_lastMoveTick, now)) / 1000.0f});
}

Vec2 RDWndDlg::CalculateTouchMoveVelocity() const
{
    Vec2 distance;
    float seconds = 0;
    for (const TouchMove& move : m_moves) {
        distance = distance + move.delta;
        seconds += move.seconds;
    }
    return seconds > 0 && seconds < kSlowestFlickSeconds ? distance * (1 / seconds) : Vec2();
}

void RDWndDlg::StartInertiaScroll(Vec2 velocity)
{
    CalculateUntrimmedSize();
    const float range = m_contentSize.height - m_nHeight;
    Vec2 distance = velocity * kGlideSeconds;
    if (range > 0 && std::abs(distance.y) > range) {
        const float factor = range / std::abs(distance.y);
        distance.y *= factor;
        velocity.y *= factor;
    }
    StartAttenuatingAutoScroll(distance, velocity);
}

void RDWndDlg::StartAttenuatingAutoScroll(Vec2 distance, Vec2 velocity)
{
    StartAutoScroll(distance, std::sqrt(std::sqrt(std::hypot(velocity.x, velocity.y) / kGlideSpeedUnit)), true);
}

void RDWndDlg::StartAutoScroll(Vec2 distance, float duration, bool attenuated)
{
    m_autoScrolling = true;
    m_glide = {.startY = static_cast<float>(m_nPosY),
               .distance = FlattenVectorByDirection(distance).y,
               .duration = duration,
               .attenuated = attenuated};
}

void RDWndDlg::ProcessAutoScrolling(float seconds)
{
    if (!GetBkSurface())
        return;
    CalculateUntrimmedSize();
    if (m_contentSize.height <= m_nHeight) {
        m_autoScrolling = false;
        return;
    }
    m_glide.elapsed += seconds;
    const float time = std::min(m_glide.elapsed / m_glide.duration, 1.0f);
    const float progress = m_glide.attenuated ? QuintEaseOut(time) : time;
    m_nPosY = std::clamp(static_cast<int>(m_glide.startY + m_glide.distance * progress), GetBottomY(), GetTopY());
    const WndEvent event = ScrollEventAt(m_nPosY);
    m_autoScrolling = event == WndEvent::DlgScrolled && progress != 1;
    RaiseScrollEvent(event);
}

void RDWndDlg::CalcDeltaTime()
{
    const uint32_t now = RDGetTickCount();
    m_deltaMs = m_lastDrawTick != 0 ? now - m_lastDrawTick : 0;
    m_lastDrawTick = now;
}

bool RDWndDlg::DrawM(ICanvas* canvas)
{
    CalcDeltaTime();
    if (FlagsMask(kWndClipChildren)) {
        m_nPosY -= std::exchange(m_wheelOffset, 0);
        if (m_autoScrolling)
            ProcessAutoScrolling(GetDeltaTime() / 1000.0f);
    }
    m_bForceBkRender = m_autoScrolling;
    return RDWnd2DImageCL::DrawM(canvas);
}

UIWndPropertyPtr RDWndDlg::GetUIWndProperty()
{
    using Record = Wnd_UIWndProperty;
    auto record = std::make_shared<Record>();
    static_cast<UIWndProperty&>(*record) = *RDWnd2DBaseCL::GetUIWndProperty();
    record->m_aExtParam[Record::kEscClose] = GetIsESCClose();
    record->m_aExtParam[Record::kMoveWithLButton] = GetMoveWithLBM();
    record->m_aExtParam[Record::kMagicUI] = GetMagicUIType();
    record->m_aExtParam[Record::kVisible] = GetVisibleM();
    record->m_aExtParam[Record::kImageID] = static_cast<int>(m_nImageID);
    record->m_aExtParam[Record::kCanRevMsg] = IsCanRevMsg();
    record->m_aExtParam[Record::kEnabled] = GetEnableM();
    return record;
}

void RDWndDlg::UpdataByProperty(const UIWndProperty& record)
{
    RDWnd2DBaseCL::UpdataByProperty(record);
    if (record.m_aExtParam[Wnd_UIWndProperty::kMoveWithLButton])
        SetMoveWithLBM();
    if (record.m_aExtParam[Wnd_UIWndProperty::kEscClose])
        SetIsESCClose(true);
    SetMagicUI(record.m_aExtParam[Wnd_UIWndProperty::kMagicUI]);
}
