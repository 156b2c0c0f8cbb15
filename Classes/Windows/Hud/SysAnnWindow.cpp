#include "Classes/Windows/Hud/SysAnnWindow.h"

#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/WndBuilding.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Drawing/FontSetting.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/NoticeMessages.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

#include <algorithm>
#include <vector>

namespace {

constexpr size_t kMaxNotices = 3;
constexpr int kScrollStep = 2;

/// At the top of the screen, under the panels of the main interface.
constexpr int kTop = 2;
constexpr int kHeight = 40;
constexpr RDSize kBackSize{797, 32};
constexpr RDColor kBackColor = 0x96FFFFFF;
/// Nine pieces, row by row.
constexpr uint32_t kBackImage = 1855014000;

constexpr char kTextName[] = "TopMessageText";
/// The stretch of the banner that no plate of the interface covers, inside which the text runs.
constexpr char kBandName[] = "TextBand";
/// The plates at the top of the screen that the banner passes beneath, by their paths below the desktop: those of the
/// interface, the menu's panel, which hangs from its button while the menu is open, and the target's panel, which comes
/// up in the middle while a role is picked.
constexpr const char* kPlates[] = {"GameMainInterface\\PlayerHeaderInfo",    "GameMainInterface\\DefendIcon",
                                   "GameMainInterface\\MenuWnd\\MenuToggle", "GameMainInterface\\MenuWnd\\MenuPanel",
                                   "GameMainInterface\\LittleMap",           "OtherRoleHeadInfo"};
constexpr char kInterfaceName[] = "GameMainInterface";
/// Kept between the text and a plate.
constexpr int kPlateMargin = 8;
constexpr char kFontName[] = "SIMLI18";
constexpr int kTextY = 3;
constexpr RDSize kTextSize{2048, 28};

int MeasureNotice(const std::string& text)
{
    const FontSetting* fonts = FontSetting::GetInstance();
    const IRDFont* font = fonts->getFontSetByUseName(kFontName);
    if (!font)
        font = fonts->getFontSetByUseName(RDWnd2DBaseCL::kSystemFont);
    return font ? font->MeasureGbk(StringHelper::convertUTF8ToGBK(text, true)) : 0;
}

/// The plates above, and every window opened on the desktop over the banner, which would cut the text along its
/// top edge.
std::vector<const RDWnd2DBaseCL*> CoveringWindows(const RDWnd2DBaseCL& banner)
{
    std::vector<const RDWnd2DBaseCL*> windows;
    RDWnd2DBaseCL* desktop = RDGetWndDeskTop();
    for (const char* path : kPlates) {
        RDWndBaseCL* found = desktop->GetChildM(path);
        if (const RDWnd2DBaseCL* plate = found ? found->As2D() : nullptr)
            windows.push_back(plate);
    }
    for (RDWndBaseCL* child : desktop->GetChildLstM()) {
        const RDWnd2DBaseCL* window = child ? child->As2D() : nullptr;
        // The interface spans the screen; only its plates cover the banner.
        if (window && window != &banner && window->GetIDM() != kInterfaceName)
            windows.push_back(window);
    }
    return windows;
}

/// From the left edge to the right one, in the banner's own x, of the widest stretch of the banner that none of the
/// windows over it covers; none when they cover it whole.
std::pair<int, int> ClearStretch(const RDWnd2DBaseCL& window, const RDRect& banner)
{
    std::vector<std::pair<int, int>> covered;
    for (const RDWnd2DBaseCL* plate : CoveringWindows(window)) {
        if (!plate->GetVisibleM())
            continue;
        const RDPoint at = plate->GetPosInScreenM();
        const RDRect box = RDRect::FromSize(at.x, at.y, plate->GetSizeM().width, plate->GetSizeM().height);
        if (box.bottom <= banner.top || box.top >= banner.bottom || box.right <= banner.left ||
            box.left >= banner.right)
            continue;
        covered.emplace_back(box.left - kPlateMargin, box.right + kPlateMargin);
    }
    std::ranges::sort(covered);
    std::pair<int, int> widest{0, 0};
    int from = banner.left;
    const auto consider = [&](int to) {
        if (to - from > widest.second - widest.first)
            widest = {from, to};
    };
    for (const auto& [left, right] : covered) {
        consider(std::min(left, banner.right));
        from = std::max(from, right);
    }
    consider(banner.right);
    if (widest.second <= widest.first)
        return {0, 0};
    return {widest.first - banner.left, widest.second - banner.left};
}

}  // namespace

SysAnnWindow::SysAnnWindow(const std::string& name) : RDWnd2DBaseCL(name, RDGetWndDeskTop(), kWndClipChildren)
{
    auto* back = new RDWnd2DImageCL("BackImage", this, 0, kBackColor, 0, 0, kBackSize.width, kBackSize.height);
    back->SetImageColor(kBackColor);
    back->SetAroundImage(kBackImage, kBackImage + 2, kBackImage + 6, kBackImage + 8, kBackImage + 4, kBackImage + 1,
                         kBackImage + 7, kBackImage + 3, kBackImage + 5);
    back->AttachNode();

    SetSizeM(GetWindowWidth(), kHeight);
    SetPosM((static_cast<int>(SystemUtil::win_width) - GetWindowWidth()) / 2, kTop);

    PlaceTextBand();
    SetCanRevMsg(false);
    m_bForceBkRender = true;  // or the text would jerk along
}

void SysAnnWindow::OnRecv_CSSysMsgNtf(const Proto::TopMsgNtf& message)
{
    if (m_notices.size() < kMaxNotices)
        m_notices.push_back({StringHelper::convertGBKToUTF8(message.text.View(), true), message.param3});
}

void SysAnnWindow::UpDatedataM()
{
    // Between notices nothing shows, whoever showed the window.
    if (m_notices.empty() && GetVisibleM())
        SetVisibleM(false);
    if (!m_notices.empty()) {
        if (m_scrollX == 0 && m_textWidth == 0)
            GetNewItemToScroll();
        Scroll();
    }
    RDWnd2DBaseCL::UpDatedataM();
}

void SysAnnWindow::GetNewItemToScroll()
{
    const std::string& text = m_notices.front().text;
    ShowNoticeText();
    // Never 0, or an empty notice would start anew whenever it reached the left edge.
    m_textWidth = std::max(MeasureNotice(text), 1);
    ContinueScrolling();
    SetVisibleM(true);
}

void SysAnnWindow::ShowNoticeText() const
{
    if (m_notices.empty())
        return;
    const std::string& text = m_notices.front().text;
    const bool hasColors = text.find("#COLOR") != std::string::npos;
    SetControlUtf8(Text(), hasColors ? text : "#COLORCOLOR_RED#" + text + "#COLOREND#");
}

void SysAnnWindow::PlaceTextBand()
{
    // The text runs clear of the plates and windows that lie over the banner, so that none cuts it or dims it on its
    // way; the target's panel and the windows come and go while it runs.
    const RDPoint at = GetPosInScreenM();
    const auto [left, right] = ClearStretch(*this, RDRect::FromSize(at.x, at.y, GetWindowWidth(), kHeight));
    if (const RDWnd2DBaseCL* band = FindChild(kBandName);
        band && band->GetPosM().x == left && band->GetSizeM().width == right - left)
        return;
    // A clipped window keeps the clip of the place where it was first drawn, so a stretch that moves is a new band.
    MoveTempChildLstToChildLst();
    DelChildM(kBandName);
    auto* band = new RDWnd2DBaseCL(kBandName, this, kWndClipChildren);
    band->SetCanRevMsg(false);
    band->SetPosM(left, 0);
    band->SetSizeM(right - left, kHeight);
    // An empty clip would clip nothing.
    band->SetVisibleM(right > left);
    band->AttachNode();
    m_bandLeft = left;

    auto* text = new RDWnd2DRichEditCL(kTextName, band, 0, kTextY, kTextSize.width, kTextSize.height, kRichEditNoBack);
    text->SetCurFont(kFontName);
    text->SetEditEnable(false);
    text->SetPosM(m_scrollX - m_bandLeft, kTextY);
    text->AttachNode();
    ShowNoticeText();
}

void SysAnnWindow::Scroll()
{
    m_scrollX -= kScrollStep;
    PlaceTextBand();
    if (RDWnd2DBaseCL* text = Text())
        text->SetPosM(m_scrollX - m_bandLeft, kTextY);
    if (m_scrollX >= -m_textWidth)
        return;
    if (--m_notices.front().repeats > 0)
        ContinueScrolling();
    else
        FinishNotice();
}

void SysAnnWindow::FinishNotice()
{
    m_notices.pop_front();
    m_scrollX = m_textWidth = 0;
    SetControlGbk(Text(), "");
    SetVisibleM(false);
}

RDWnd2DBaseCL* SysAnnWindow::Text() const
{
    const RDWndBaseCL* band = FindChildM(kBandName);
    return band ? band->FindChild(kTextName) : nullptr;
}

RDRect SysAnnWindow::GetTextBandRect() const
{
    const RDWnd2DBaseCL* band = FindChild(kBandName);
    return band ? band->GetWindowRectM() : RDRect{};
}
