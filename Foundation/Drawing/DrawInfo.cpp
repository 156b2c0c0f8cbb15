#include "Foundation/Drawing/DrawInfo.h"

#include "Foundation/Drawing/CanvasManagerCL.h"
#include "Foundation/Text/CPP_AUX.h"

namespace {

constexpr float kMinScale = 0.65f;
constexpr float kMaxScale = 1.0f;
constexpr float kFineZoomStep = 0.02f;
constexpr float kCoarseZoomStep = 0.03f;
constexpr int kStepsPerZoom = 5;

constexpr int kRandomColorMin = 20;
constexpr int kRandomColorSpan = 20;

}  // namespace

DrawInfo::DrawInfo()
{
    if (const ICanvas* canvas = CanvasManagerCL::GetInstance()->GetScreenCanvas())
        SetScreenInfo(canvas->GetDeviceWidth(), canvas->GetDeviceHeight());
    InitRandomColor();
}

void DrawInfo::InitRandomColor()
{
    for (uint8_t& channel : m_RandmColor)
        channel = static_cast<uint8_t>(CPP_AUX::GetRandomMinMax(kRandomColorMin, kRandomColorSpan));
}

void DrawInfo::SetScale(float x, float y)
{
    m_xScale = x;
    m_yScale = y;
}

void DrawInfo::AddScale(int)
{
    const bool hasRoom = m_xScale < kMaxScale;
    StartZoom(Zoom::kIn, hasRoom ? kFineZoomStep : kCoarseZoomStep, hasRoom);
}

void DrawInfo::MinusScale(int)
{
    StartZoom(Zoom::kOut, m_xScale < kMinScale ? -kFineZoomStep : -kCoarseZoomStep, m_xScale > kMinScale);
}

void DrawInfo::StartZoom(Zoom direction, float step, bool hasRoom)
{
    if (m_zoomDirection != direction) {
        m_zoomDirection = direction;
        m_zoomStepsLeft = 0;
    }
    m_zoomStep = step;
    if (hasRoom)
        m_zoomStepsLeft += kStepsPerZoom;
    m_zooming = true;
}

void DrawInfo::UpDataScale()
{
    if (m_zoomStepsLeft > 0) {
        --m_zoomStepsLeft;
        SetScale(m_xScale + m_zoomStep, m_yScale + m_zoomStep);
    }
    if (m_xScale < kMinScale)
        SetScale(kMinScale, kMinScale);
    else if (m_xScale > kMaxScale)
        SetScale(kMaxScale, kMaxScale);
    m_zooming = m_zoomStepsLeft > 0;
}

void DrawInfo::SetCenter(int x, int y)
{
    m_xCenter = x;
    m_yCenter = y;
}

void DrawInfo::SetScreenInfo(int width, int height)
{
    m_screenWidth = static_cast<uint16_t>(width);
    m_screenHeight = static_cast<uint16_t>(height);
}
