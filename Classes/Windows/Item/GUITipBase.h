// The window of a tip: named parameters for the scripts, a list of things to draw, and the buttons that act on the
// item. Its own script builds the frame, the buttons and the child "ClipWnd", into which the list is drawn.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

#include <concepts>
#include <variant>

class ItemGUIData;
class RDWnd2DItemCtrl;

/// What a tip is about. The scripts find it in the table `TipParam`.
struct TipSubject {
    uint64_t guid = 0;
    uint32_t itemId = 0;
    int guiData = 0;      ///< the handle of a slot model
    bool entity = false;  ///< a real item, not only a template
};

class GUITipBase : public RDWnd2DBaseCL {
public:
    struct Line {
        int width;
    };
    struct Text {
        std::string text;
        std::string font;  ///< empty: the font of the text before it
    };
    struct Image {
        uint32_t id;
        bool gray;
        RDSize size;  ///< without a width, the picture's own
    };
    struct DrawEntry {
        RDPoint at;
        RDColor color;
        std::variant<Line, Text, Image> what;
    };

    /// Without a script, "GUITipBase" builds it. Only a tip whose name ends in "0" shows its buttons.
    GUITipBase(std::string name, RDWndBaseCL* parent, int x, int y, const TipSubject& subject,
               const std::string& script = {});

    // Parameters.

    void AddParam(const std::string& name, std::string value) { m_params[name] = std::move(value); }
    void AddParam(const std::string& name, std::integral auto value) { AddParam(name, std::to_string(value)); }
    const std::string& GetParam(const std::string& name) { return m_params[name]; }
    void DelParam(const std::string& name) { m_params.erase(name); }

    // Content comes from a script function or from a fixed text; setting one clears the other.

    virtual void SetLayoutFunction(const std::string& name);
    virtual void SetStaticInfo(const std::string& text);
    virtual void LayoutText() {}
    virtual void SetCurTip() {}
    virtual int AddTimer(int /*id*/, int /*intervalMs*/) { return 1; }
    /// Closes the tip of a window element once the element closes or hides, or no longer lists the tip.
    virtual void UpdateData();

    // The draw list. What would show nothing is not added.

    /// A line is always one pixel thick.
    void AddLine(int x, int y, int width, int thickness, RDColor color);
    void AddImage(uint32_t imageId, int x, int y, RDColor color, bool gray, int width, int height);
    void AddText(const std::string& text, int x, int y, RDColor color, const std::string& font);
    const std::vector<DrawEntry>& GetDrawList() const { return m_drawList; }
    /// Added to the place of every entry.
    void SetDrawOffset(RDPoint offset) { m_drawOffset = offset; }
    RDPoint GetDrawOffset() const { return m_drawOffset; }
    void SetTextGrow(bool grow) { m_textGrow = grow; }
    /// Set on the tip of an item that stands beside those of the worn ones.
    void SetCompared(bool compared) { m_compared = compared; }

    // The buttons. They find the item by its cell, or by the cell's index in the window parameter.

    void SetItemCtrl(const RDWnd2DItemCtrl* cell);
    /// The window element whose tip this is.
    void SetOwner(const RDWnd2DBaseCL& owner) { m_owner = WndHandle<RDWnd2DBaseCL>(&owner); }
    void OnUse(EventDataD& event);
    void OnDrop(EventDataD& event);
    // A finger carries no item out of a window, so the buttons "Discard" and "Split" do what a mouse would.
    /// Asks first when the button has the window property "Question".
    void OnDiscard(EventDataD& event);
    void OnSplit(EventDataD& event);
    void OnUnEquip(EventDataD& event);
    void WarehouseBack(EventDataD& event);
    void AdvWarehouseBack(EventDataD& event);

    /// The tips in a GUITipPanel close together with it.
    void CloseTips();
    void CloseTipWnd(EventDataD&) { CloseTips(); }

    /// Raises SizeChange, by which the script fits its frame and buttons.
    void SetSizeM(int width, int height) override;
    bool DrawM(ICanvas* canvas) override;

protected:
    virtual void DrawBackgnd(ICanvas*) {}
    virtual void DrawForegnd(ICanvas* canvas);
    void ClearDrawList();

    std::string m_layoutFunction;
    std::string m_staticInfo;
    std::map<std::string, std::string> m_params;

private:
    void BindButtons();
    const ItemGUIData* GetItem();
    /// Whether the tip stands for a cell of the hero's.
    bool IsHeroItem() const;

    std::vector<DrawEntry> m_drawList;
    RDPoint m_drawOffset;
    WndHandle<RDWnd2DItemCtrl> m_itemCtrl;
    WndHandle<RDWnd2DBaseCL> m_owner;
    WndHandle<> m_clipWnd;
    bool m_textGrow = true;
    bool m_compared = false;
};
