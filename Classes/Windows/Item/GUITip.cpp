/*
 * Opens tips for slot models and for window elements, and fills them from the JSON that a layout
 * function returns or that a fixed text holds. LayoutText parses that JSON, measures it through
 * TipLayout and sizes the tip to fit. While a layout function runs, the shared GameGUIDataBridge
 * holds this tip as the current one together with its parameters, so both are set before the call.
 * A window element's tip sits in a GUITipPanel on the desktop and is placed only after its layout,
 * when its size is known.
 */
#include "Classes/Windows/Item/GUITip.h"

#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Item/GUITipPanel.h"
#include "Classes/Windows/Item/TipLayout.h"
#include "Foundation/Text/Format.h"
#include "QVGUI/Controls/ItemGUIData.h"
#include "QVGUI/Core/GameGUIDataBridge.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <algorithm>

namespace {

constexpr int kPanelZOrder = 2;
constexpr int kTipZOrder = 2;
// The tip's frame reaches 10 beyond it.
constexpr int kOwnerGap = 14;
constexpr int kScreenMargin = 12;

/// To the right of the element, else to its left, from the element's top; always inside the screen.
RDPoint PlaceBeside(RDRect element, RDSize tip, RDSize screen)
{
    // On a screen 800 wide, a tip of 200 beside an element from 700 to 740 would start at 754 and
    // end at 954, past 788, so it goes left to 700 - 14 - 200 = 486.
    int x = element.right + kOwnerGap;
    if (x + tip.width > screen.width - kScreenMargin)
        x = element.left - kOwnerGap - tip.width;
    // A tip larger than the screen would put the upper bound below the margin; the max keeps the
    // range valid, as std::clamp requires, and pins such a tip to the margin.
    const int lastX = std::max(kScreenMargin, screen.width - kScreenMargin - tip.width);
    const int lastY = std::max(kScreenMargin, screen.height - kScreenMargin - tip.height);
    return {std::clamp(x, kScreenMargin, lastX), std::clamp(element.top, kScreenMargin, lastY)};
}

}  // namespace

GUITip::GUITip(std::string name, RDWndBaseCL* parent, int x, int y, const TipSubject& subject,
               const std::string& script)
    : GUITipBase(std::move(name), parent, x, y, subject, script)
{
    GUITip::SetCurTip();
}

GUITip* GUITip::OpenForItem(RDWndBaseCL& panel, int index, RDPoint at, const ItemGUIData& model,
                            const std::string& style, int width)
{
    constexpr int kZOrder = 2;
    const TipSubject subject{model.m_nGUID, model.m_nConfigID, model.GetHandle(), model.m_nGUID >= UINT32_MAX};
    auto* tip = new GUITip(Format("GUITipBase%d", index), &panel, at.x, at.y, subject, style);
    tip->AttachNode(kZOrder);
    // A tip only grows, so its layout keeps this width as the least.
    if (width > 0)
        tip->SetSizeM(width, 0);
    tip->SetTextGrow(LuaAux::GetLuaGlobal("TipsDrawGrow", true));
    tip->SetLayoutFunction("tipLayoutFunctionProp");
    tip->LayoutText();
    return tip;
}

GUITip* GUITip::OpenForWindow(RDWnd2DBaseCL& owner)
{
    RDWnd2DBaseCL* desktop = RDGetWndDeskTop();
    if (!desktop || !owner.HasTip())
        return nullptr;
    // Leaving the desktop at once, the old panel frees its name for the new one.
    if (RDWndBaseCL* shown = desktop->FindChildM(GUITipPanel::kName))
        RDWndBaseCL::SafeDelete(shown);
    auto* panel = new GUITipPanel(GUITipPanel::kName, desktop, 0, 0, 0);
    panel->GetNode()->SetName(GUITipPanel::kNodeName);
    panel->AttachNode(kPanelZOrder);

    auto* tip = new GUITip("GUITipBase0", panel, 0, 0, TipSubject{});
    tip->AttachNode(kTipZOrder);
    tip->SetTextGrow(LuaAux::GetLuaGlobal("TipsDrawGrow", true));
    if (owner.GetTipFunction().empty())
        tip->SetStaticInfo(owner.GetTipInfo());
    else
        tip->SetLayoutFunction(owner.GetTipFunction());
    owner.InitTipM(tip);
    // Raised before the layout, since LayoutText passes the parameters on to the bridge as they
    // stand then.
    owner.RaiseEventM(WndEvent::TipsInit, EventDataD(&owner, tip->GetGUIID()));
    tip->LayoutText();
    if (tip->GetDrawList().empty()) {
        RDWndBaseCL::SafeDelete(panel);
        return nullptr;
    }

    const RDPoint at = PlaceBeside(owner.GetWindowRectM(), tip->GetSizeM(), desktop->GetSizeM());
    const RDPoint inPanel = panel->ChangeScreenToClientM(at);
    tip->SetPosM(inPanel.x, inPanel.y);
    // The owner and its list go together: UpdateData closes a tip that has an owner whose list
    // lacks it.
    tip->SetOwner(owner);
    owner.GetTipData() = {WndHandle<GUITipBase>(tip)};
    return tip;
}

void GUITip::SetCurTip()
{
    GameGUIDataBridge::GetInstance()->SetCurTipPtr(this);
}

void GUITip::LayoutText()
{
    if (ICanvas* canvas = GetScreenCanvas())
        LayoutText(canvas);
}

void GUITip::LayoutText(ICanvas* canvas)
{
    // The layout function may itself ask for a layout.
    if (m_layingOut)
        return;
    // Cleared before any early return, so a layout that yields nothing leaves the list empty,
    // which OpenForWindow takes as nothing to show.
    ClearDrawList();
    SetCurTip();
    if (m_layoutFunction.empty() && m_staticInfo.empty())
        return;

    GameGUIDataBridge* bridge = GameGUIDataBridge::GetInstance();
    bridge->SetTipParam(m_params);
    m_layingOut = true;
    const std::string json = m_layoutFunction.empty() ? m_staticInfo : bridge->CallTipsLayoutFunc(m_layoutFunction);
    m_layingOut = false;
    if (json.empty())
        return;
    std::vector<TipInfo> parts;
    bridge->ParseTipString(json, parts);

    TipLayout layout(canvas, std::move(parts));
    // The present size is one of the candidates, so a later layout with less content keeps the
    // larger size.
    const int width = std::max({m_nWidth, layout.GetMinSize().width, layout.CalcWidth()});
    const int height = layout.Analyze(*this, width);
    SetSizeM(width, std::max({m_nHeight, layout.GetMinSize().height, height}));
    RectifyPos();
}
