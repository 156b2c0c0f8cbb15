#include "Classes/Windows/Item/GUITip.h"

#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Item/TipLayout.h"
#include "Foundation/Text/Format.h"
#include "QVGUI/Controls/ItemGUIData.h"
#include "QVGUI/Core/GameGUIDataBridge.h"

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
    const int width = std::max({m_nWidth, layout.GetMinSize().width, layout.CalcWidth()});
    const int height = layout.Analyze(*this, width);
    SetSizeM(width, std::max({m_nHeight, layout.GetMinSize().height, height}));
    RectifyPos();
}
