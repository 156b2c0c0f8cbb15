/*
 * Keeps a 2D window's place, size, child order, font, hints and tip, and answers where points fall
 * in it. Positions are relative to the parent, so a screen position comes from climbing the parent
 * chain and adding each place and offset on the way. MakePosByDeviceSize and CalSize change the
 * size through SetSizeM, which records the change and notifies. SetSelfFontM and ResumeSelfFontM
 * work as a pair and share one saved font name.
 */
#include "QVGUI/Core/RDWnd2DBaseCL.h"

#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Drawing/SenceSurface.h"
#include "Platform/Engine/Window.h"
#include "QVGUI/Core/GameGUIDataBridge.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <algorithm>

namespace {

constexpr char kOpenSound[] = "Sound/UI/mianbantanchu";
constexpr char kCloseSound[] = "Sound/UI/guanbi";

/// From a length on the design screen to the device's.
int ToDevice(int length, int deviceSize, float designSize)
{
    // The product is formed in double, so it cannot overflow an int, and the cast cuts toward
    // zero: 101 on a design width of 1000 and a device width of 1500 gives 151, and -101 gives
    // -151.
    return static_cast<int>(static_cast<double>(length) * deviceSize / designSize);
}

}  // namespace

RDWnd2DBaseCL::RDWnd2DBaseCL(std::string name, RDWndBaseCL* parent, uint32_t flags)
    : RDWndBaseCL(std::move(name), parent, flags | kWndOwnFont), m_dwMadeTick(RDGetTickCount())
{
    if (parent && RDGetUIManager()->IsDeskTop(parent))
        GameGUIDataBridge::GetInstance()->OnOpenDeskWindow(m_strID);
}

RDWnd2DBaseCL::~RDWnd2DBaseCL()
{
    // The manager may not exist when a window is destroyed, hence the null check. A window that is
    // the manager's popup menu must be withdrawn here, before its memory goes.
    if (RDUIManagerCL* manager = RDUIManagerCL::PeekInstance(); manager && manager->GetMobilePopupMenu() == this)
        manager->CloseMobilePopupMenu();
}

uint32_t RDWnd2DBaseCL::GetAgeMs() const
{
    // Unsigned subtraction stays right when the tick wraps: made at 0xFFFFFFF0 and asked at 0x10,
    // the age is 32.
    return RDGetTickCount() - m_dwMadeTick;
}

ICanvas* RDWnd2DBaseCL::GetScreenCanvas()
{
    return RDGetUIManager()->GetCanvas();
}

void RDWnd2DBaseCL::SetPosM(int x, int y)
{
    m_nPosX = x;
    m_nPosY = y;
}

void RDWnd2DBaseCL::SetSizeM(int width, int height)
{
    // The flag accumulates, so a second call with the same size does not erase a change that is
    // still to be handled. The invalidation and the notice below go out even when nothing changed.
    m_bSizeChanged |= width != m_nWidth || height != m_nHeight;
    m_nWidth = width;
    m_nHeight = height;
    Invalidate();
    OnSizeChangeM(this);
}

void RDWnd2DBaseCL::CalSize()
{
    RDSize extent;
    for (const RDWndBaseCL* child : GetAllChildren()) {
        if (!child->GetVisibleM())
            continue;
        // The far edges count, not the sizes: children of 100x20 at (30, 10) and 80x40 at (0, 50)
        // give 130x90.
        extent.width = std::max(extent.width, child->GetPosM().x + child->GetSizeM().width);
        extent.height = std::max(extent.height, child->GetPosM().y + child->GetSizeM().height);
    }
    SetSizeM(extent.width, extent.height);
}

// Overwrites the design position with the device position, so a second call would scale it again.
// Without keepCenter, resize has no effect.
void RDWnd2DBaseCL::MakePosByDeviceSize(bool keepCenter, bool resize)
{
    const ICanvas* canvas = GetScreenCanvas();
    if (!canvas)
        return;
    const RDSize device{canvas->GetDeviceWidth(), canvas->GetDeviceHeight()};
    const auto deviceX = [&](int length) { return ToDevice(length, device.width, SystemUtil::win_width); };
    const auto deviceY = [&](int length) { return ToDevice(length, device.height, SystemUtil::win_height); };
    if (!keepCenter) {
        SetPosM(deviceX(m_nPosX), deviceY(m_nPosY));
        return;
    }
    // The distance of the window's centre from the screen's centre is scaled, not the left edge.
    // It must be taken before SetSizeM changes the width. With a design width of 1000 and a device
    // width of 2000, a window 100 wide at 700 has its centre 250 right of the middle, which
    // becomes 500; it lands at 1450, or at 1400 when resized to 200.
    const int centerX = deviceX(static_cast<int>(m_nPosX + m_nWidth / 2 - SystemUtil::win_width / 2));
    const int centerY = deviceY(static_cast<int>(m_nPosY + m_nHeight / 2 - SystemUtil::win_height / 2));
    if (resize)
        SetSizeM(deviceX(m_nWidth), deviceY(m_nHeight));
    SetPosM(device.width / 2 + centerX - m_nWidth / 2, device.height / 2 + centerY - m_nHeight / 2);
}

RDPoint RDWnd2DBaseCL::GetPosInScreenM(int x, int y) const
{
    const RDPoint inParent{x + m_nPosX, y + m_nPosY};
    const RDWnd2DBaseCL* parent = GetParent2D();
    // The parent's offset is added, but not this window's own, which shifts only its children.
    // Point (5, 5) in a window at (10, 20), whose parent stands at (100, 100) with offset (0,
    // -30), gives (115, 95).
    return parent ? parent->GetPosInScreenM(inParent + parent->GetWndOffset()) : inParent;
}

RDRect RDWnd2DBaseCL::GetWindowRectM() const
{
    const RDPoint origin = GetPosInScreenM();
    return GetClientRectM().Moved(origin.x, origin.y);
}

bool RDWnd2DBaseCL::PtInWindowM(int x, int y)
{
    const RDSize viewPort{m_nViewPortWidth, m_nViewPortHeight};
    // The offset turns a content point back into a place in the viewport: with a vertical offset
    // of -40, content row 50 is tested as row 10. A 0x0 window without a viewport also takes this
    // branch, because the two sizes are equal.
    if ((viewPort.width != 0 && viewPort.height != 0) || viewPort == GetSizeM())
        return viewPort.PointInSize(x + m_nWndOffsetX, y + m_nWndOffsetY);
    return IsInside({x - static_cast<int>(Engine::Window::Get().GetVisibleOrigin().x), y});
}

RDWndBaseCL* RDWnd2DBaseCL::FindChildAt(RDPoint client, bool visibleOnly) const
{
    // Where children overlap, the first in the list wins. This window's own offset is not applied
    // to the point.
    for (RDWndBaseCL* child : GetAllChildren()) {
        const RDPoint point = client - child->GetPosM();
        if ((!visibleOnly || child->GetVisibleM()) && child->PtInWindowM(point.x, point.y))
            return child;
    }
    return nullptr;
}

void RDWnd2DBaseCL::MoveUp(RDWndBaseCL* child)
{
    const auto place = std::ranges::find(m_vChildLst, child);
    if (place != m_vChildLst.end() && place != m_vChildLst.begin())
        std::iter_swap(place, place - 1);
}

void RDWnd2DBaseCL::MoveDown(RDWndBaseCL* child)
{
    const auto place = std::ranges::find(m_vChildLst, child);
    // One test covers both edge cases: the distance is 0 for a window that is not in the list and
    // 1 for the last child.
    if (m_vChildLst.end() - place > 1)
        std::iter_swap(place, place + 1);
}

void RDWnd2DBaseCL::SetWndOffset(int x, int y)
{
    m_nWndOffsetX = x;
    m_nWndOffsetY = y;
}

void RDWnd2DBaseCL::SetWndViewPortSize(int width, int height)
{
    m_nViewPortWidth = width;
    m_nViewPortHeight = height;
}

void RDWnd2DBaseCL::SetUserData(int value, int index)
{
    if (index >= 0 && index < std::ssize(m_nUserData))
        m_nUserData[index] = value;
}

int RDWnd2DBaseCL::GetUserData(int index) const
{
    return index >= 0 && index < std::ssize(m_nUserData) ? m_nUserData[index] : 0;
}

void RDWnd2DBaseCL::SetFontIDM(const std::string& name)
{
    m_strFontID = name;
    // Without this flag SetSelfFontM would ignore the name.
    AddFlagsM(kWndOwnFont);
}

IRDFont* RDWnd2DBaseCL::GetFontM() const
{
    const ICanvas* canvas = GetScreenCanvas();
    return canvas ? canvas->GetFont(m_strFontID) : nullptr;
}

bool RDWnd2DBaseCL::SetSelfFontM(ICanvas* canvas)
{
    if (!FlagsMask(kWndOwnFont))
        return false;
    m_strSaveFont = canvas->GetCurFontName();
    // A window with an empty font name adopts the canvas's current font at its first use and keeps
    // that name from then on.
    if (m_strFontID.empty())
        m_strFontID = m_strSaveFont;
    if (m_strFontID != m_strSaveFont)
        canvas->SetCurFont(m_strFontID);
    return true;
}

void RDWnd2DBaseCL::ResumeSelfFontM(ICanvas* canvas)
{
    // Repeats the comparison of SetSelfFontM to tell whether the canvas was switched, so neither
    // name may change between the two calls.
    if (FlagsMask(kWndOwnFont) && m_strFontID != m_strSaveFont)
        canvas->SetCurFont(m_strSaveFont);
}

void RDWnd2DBaseCL::SetHint(const std::string& text)
{
    ClearHint();
    AddHint(text);
}

void RDWnd2DBaseCL::AddHint(const std::string& text)
{
    const ICanvas* canvas = GetScreenCanvas();
    // Lines are measured in the system font, not the window's, and at the width set now; a later
    // SetHintWidth does not wrap them again.
    const IRDFont* font = canvas ? canvas->GetFont(kSystemFont) : nullptr;
    for (std::string remaining = text; !remaining.empty();) {
        std::string line, rest;
        GameGUIDataBridge::GetInstance()->CutString(font, remaining, m_nHintWidth, line, rest);
        if (!line.empty())
            m_vHint.push_back(std::move(line));
        // A remainder that has not become shorter would loop forever, so the rest of the text is
        // dropped.
        if (rest.size() >= remaining.size())
            return;
        remaining = std::move(rest);
    }
}

std::string RDWnd2DBaseCL::GetHintString() const
{
    std::string text;
    for (const std::string& line : m_vHint)
        text += line;
    return text;
}

void RDWnd2DBaseCL::SetTipFunction(std::string name)
{
    // Emptiness is read before the name is moved away. An empty name also clears a fixed text,
    // leaving the window without a tip.
    m_bHasTip = !name.empty();
    m_strTipFunction = std::move(name);
    m_strTipInfo.clear();
}

void RDWnd2DBaseCL::SetTipInfo(std::string text)
{
    m_bHasTip = !text.empty();
    m_strTipFunction.clear();
    m_strTipInfo = std::move(text);
}

void RDWnd2DBaseCL::DoDialogOpen(int, int, int)
{
    GameGUIDataBridge::GetInstance()->Play2D(kOpenSound, GameGUIDataBridge::kInterfaceSound);
}

void RDWnd2DBaseCL::DoDialogClose()
{
    GameGUIDataBridge::GetInstance()->Play2D(kCloseSound, GameGUIDataBridge::kInterfaceSound);
}

void RDWnd2DBaseCL::SetAsksForText(bool asks)
{
    m_bAsksForText = asks;
    // The manager is told on every call with true; false merely clears the flag.
    if (asks)
        RDGetUIManager()->OnAskingForText(this);
}
