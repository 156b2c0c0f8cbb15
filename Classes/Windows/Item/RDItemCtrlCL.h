// The game's item cell. It shows a slot model with what the tables and the item store know of it, opens the item's tip
// on a tap, and uses the item on a double tap.
#pragma once

#include "QVGUI/Controls/RDWnd2DItemCtrl.h"
#include "QVGUI/Core/GUIAPI.h"

#include <optional>

class GUITipPanel;
namespace DATA {
struct Item;
}
namespace Proto {
struct ITEM_INFO;
}

class RDItemCtrlCL : public RDWnd2DItemCtrl {
public:
    /// The item type of a cell that can carry the stall's mark.
    static constexpr int kStallSlot = 1;

    // Options of the scripts.
    static inline bool m_ShowBindImage = true;
    static inline bool m_UseFixItemImageRect = false;
    static inline bool m_UseUserQualityEffect = false;
    static void ReadScriptOptions();

    RDItemCtrlCL(std::string name, RDWndBaseCL* parent, uint32_t backImage, RDColor color, int x, int y, int width,
                 int height, uint32_t flags);
    ~RDItemCtrlCL() override;

    // The model.

    /// Shows a model that stays its owner's.
    void SetItemInfo(ItemGUIData* model) override;
    /// The same, but a cell that manages its own model takes a copy.
    void SetItemInfoData(ItemGUIData* model) override;
    void SetItemDataAutoManager(bool owns) override;
    void ClearItemInfo() override;
    /// An item of the store, or else a template. An unknown item with an owner is asked for, and the answer is false.
    bool SetItemInfoByID(uint64_t guid, uint64_t ownerGuid, uint16_t configId);
    /// The item stays in the store, as a temporary one, while the cell shows it. 0 when the text is refused.
    int SetItemJson(const std::string& json) override;

    // Marks.

    void SetSelect(bool selected) { m_selected = selected; }
    bool GetSelect() const { return m_selected; }
    void SetInStall(bool inStall) { m_inStall = inStall; }
    void SetItemType(int type) { m_itemType = type; }
    int GetItemType() const { return m_itemType; }
    void SetShowQualityBG(bool show) { m_showQualityBack = show; }

    // The tip (RDItemCtrlCL_Tips.cpp).

    /// It opens at the next draw.
    void RequestTip() { m_tipRequested = true; }
    /// For a cell whose window shows the tip itself.
    void DropTipRequest() { m_tipRequested = false; }
    /// The tip then lies in front of every other window.
    void SetRenderTipUI(bool inFront) { m_tipInFront = inFront; }
    /// Without a panel, in the desktop's.
    virtual void InitItemTip(GUITipPanel* panel);
    virtual void InitSkillTip() {}

    // Using the item.

    void DoRBtnUP() override;
    bool MoveItemToHeroPackage();

    // The window.

    void UpDatedataM() override;
    bool DrawM(ICanvas* canvas) override;
    int LButtonDownM(int wparam, RDPoint point, int touchIndex) override;
    int LButtonUpM(int wparam, RDPoint point, int touchIndex) override;
    int ItemCtrlLButtonUpM(int wparam, RDPoint point, int touchIndex) override;
    int PostMessageM(const WndMsg& msg) override;
    virtual void SetMultiBackImage(const GUIAPI::DlgBack&) {}

protected:
    /// The parts under the cell's node.
    enum Tag : int {
        kTagBack = 101,
        kTagEmptySlot = 102,
        kTagQualityBack = 103,
        kTagBigIcon = 104,
        kTagSkillIcon = 105,
        kTagEffect = 106,
        kTagLockText = 107,
        kTagCount = 108,
        kTagFront = 109,
        kTagCoolDown = 110,
        kTagHighlight = 111,
        kTagItemIcon = 113,
        kTagStatusText = 114,
        kTagDurability = 115,
        kTagQualityFrame = 116,
        kTagBetterArrow = 117,
        kTagLockShade = 118,
        kTagLevel = 120,
        kTagBindMark = 121,
        kTagStallMark = 122,
    };
    static constexpr uint32_t kEmptySlotImage = 1850400046;
    static constexpr uint32_t kUnknownIconImage = 1990199999;
    static constexpr RDColor kDimmed = 0x64FFFFFF;

    /// True at most once in 150 ms.
    bool TakeDrawTurn();
    /// All but the cool-down, which has its own pace. A draw shows again what it draws.
    void HideCellParts();
    /// In the middle of the cell; stretched to `size` when that is given.
    void DrawPart(ICanvas* canvas, int64_t image, int tag, int zOrder, std::optional<RDSize> size = {},
                  RDColor color = kOpaqueWhite);
    virtual void DrawItemBack(ICanvas* canvas, int64_t extraImage);
    RDSize GetIconDrawSize() const;
    virtual RDSize GetCoolDownSize() const { return {m_nWidth - 2, m_nHeight - 2}; }

private:
    /// Null unless the model is an item's.
    const DATA::Item* GetItemConfig() const;
    uint32_t IconOf(const DATA::Item& config) const;
    void AdoptModel(ItemGUIData& model);
    void FillModel(const DATA::Item& config, const Proto::ITEM_INFO* record);
    void ReleaseTempItem();
    void AskForItem(uint64_t guid, uint64_t ownerGuid);
    void AnnounceChange();
    bool OfferUseToScript() const;
    void OpenRequestedTip();

    // RDItemCtrlCL_Draw.cpp
    void UpdateCoolDown();
    void DrawBigItem(ICanvas* canvas);
    void DrawModel(ICanvas* canvas, const ItemGUIData& model);
    void DrawQualityFrame(ICanvas* canvas, int64_t image);
    void DrawIcon(ICanvas* canvas, const ItemGUIData& model);
    void DrawShinItem(ICanvas* canvas, int64_t image, RDPoint at);
    void DrawItemTexts(ICanvas* canvas, const ItemGUIData& model);
    void DrawItemMarks(ICanvas* canvas, const ItemGUIData& model);
    void DrawLockLabel(ICanvas* canvas, const ItemGUIData& model);
    int LabelLine(ICanvas* canvas, const ItemGUIData& model) const;
    /// The refine level that the cell's top right corner shows, 0 for none.
    int ShownRefineLevel(const ItemGUIData& model) const;
    void DrawOverlays(ICanvas* canvas);

    std::unique_ptr<ItemGUIData> m_ownedModel;
    uint64_t m_tempItemGuid = 0;
    std::optional<uint32_t> m_lastRequestTick;
    std::optional<uint32_t> m_lastDrawTick;
    RDPoint m_lastPress{-1, -1};  // on the screen
    int m_itemType = 0;
    int m_warningAlpha = 0;
    bool m_warningRising = true;
    bool m_selected = false;
    bool m_inStall = false;
    bool m_showQualityBack = true;
    bool m_tipRequested = false;
    bool m_tipInFront = false;
};
