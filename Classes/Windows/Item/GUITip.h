// A tip that lays its content out itself, from the JSON that its layout function or fixed text gives. It only grows.
#pragma once

#include "Classes/Windows/Item/GUITipBase.h"

class ItemGUIData;

class GUITip : public GUITipBase {
public:
    GUITip(std::string name, RDWndBaseCL* parent, int x, int y, const TipSubject& subject,
           const std::string& script = {});

    /// The style of the tips that stall windows show beside their goods: no frame of its own and no actions.
    static constexpr char kStallStyle[] = "GUIStallTip";

    /// Makes, attaches and lays out the tip "GUITipBase<index>" of a slot model, built by the style's script and at
    /// least `width` wide.
    static GUITip* OpenForItem(RDWndBaseCL& panel, int index, RDPoint at, const ItemGUIData& model,
                               const std::string& style = {}, int width = 0);
    /// Shows the tip of a window element that has a tip function or text, in place of the tips on show, beside the
    /// element and inside the screen. The element's tip-init event fills the tip's parameters before its layout.
    /// Null when the element has no tip, or the tip has nothing to show.
    static GUITip* OpenForWindow(RDWnd2DBaseCL& owner);

    void SetCurTip() override;
    int AddTimer(int /*id*/, int /*intervalMs*/) override { return 0; }
    void OnHandlerTimer() { LayoutText(); }
    /// On the screen's canvas.
    void LayoutText() override;
    void LayoutText(ICanvas* canvas);

private:
    void RectifyPos() { SetDrawOffset({}); }

    bool m_layingOut = false;
};
