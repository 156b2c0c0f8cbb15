#pragma once

#include "QVGUI/Controls/ItemGUIData.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"

/// A slot that shows an item or a skill. This class keeps the settings and draws the back and the big icon; the game's
/// cell, which the data bridge makes, adds the icon, count, cool-down and tip.
class RDWnd2DItemCtrl : public RDWnd2DImageCL {
public:
    /// The slot of a layout record that says whether the right button uses the item.
    static constexpr int kRBtnUseSlot = 0;

    RDWnd2DItemCtrl(std::string name, RDWndBaseCL* parent, uint32_t backImage, RDColor color, int x, int y, int width,
                    int height, uint32_t flags);
    /// The back image is the control's own image too.
    RDWnd2DItemCtrl(std::string name, RDWndBaseCL* parent, uint32_t backImage, int x, int y, int width, int height);

    // The model.

    /// Null when there is none, or it has been deleted.
    ItemGUIData* GetItemData() const { return ItemGUIData::FromHandle(m_nItemDataHandle); }
    ItemGUIData* GetGUIInfo() const { return GetItemData(); }
    bool IsItemLock() const;
    virtual void SetItemDataAutoManager(bool owns) { m_bDataAutoManager = owns; }
    virtual bool GetItemDataAutoManager() const { return m_bDataAutoManager; }
    virtual void DoRBtnUP();

    // For the game's cell to fill in.
    virtual void SetItemInfo(ItemGUIData*) {}
    virtual void SetItemInfoData(ItemGUIData*) {}
    virtual void ClearItemInfo() {}
    virtual int SetItemJson(const std::string&) { return 0; }
    virtual void InitTip() {}

    // Images; 0 is none.

    void SetBackImage(uint32_t imageId) { m_nBackImage = imageId; }
    uint32_t GetBackImage() const { return m_nBackImage; }
    void SetTopImage(uint32_t imageId) { m_nTopImage = imageId; }
    uint32_t GetTopImage() const { return m_nTopImage; }
    void SetHighlightImage(uint32_t imageId) { m_nHighlightImage = imageId; }
    uint32_t GetHighlightImage() const { return m_nHighlightImage; }
    void SetDefaultID(uint32_t imageId) { m_nDefaultImage = imageId; }
    uint32_t GetDefaultImageID() const { return m_nDefaultImage; }
    void SetDrawPostImageID(uint32_t imageId) { m_nDrawPostImage = imageId; }
    uint32_t GetDrawPostImageID() const { return m_nDrawPostImage; }
    void SetDrawPostOffset(int x, int y) { m_ptDrawPostOffset = {x, y}; }
    virtual void SetItemEffectImage(uint32_t imageId, float scale);
    bool IsGrayImage() const { return m_bGrayImage; }

    // The icon.

    void SetIconImageType(int type) { m_nIconImageType = type; }
    int GetIconImageType() const { return m_nIconImageType; }
    /// -1 is the natural size.
    void SetIconSize(int width, int height) { m_IconSize = {width, height}; }
    /// Any type but 0 shows the big icon.
    void SetBigIconType(int type) { m_nBigIconType = type; }
    int GetBigIconType() const { return m_nBigIconType; }
    uint32_t GetBigIconImageID() const { return m_nBigIconImage; }
    /// In the parent's coordinates.
    void SetBigIconOffset(int x, int y) { m_ptBigIconOffset = {x, y}; }
    RDPoint GetBigIconOffset() const { return m_ptBigIconOffset; }
    /// Also moves the area that takes touches.
    void SetBigIconInnerOffset(int x, int y) { m_ptBigIconInnerOffset = {x, y}; }

    // Switches.

    void SetRBtnUse(bool use) { m_bRBtnUse = use; }
    bool GetRBtnUse() const { return m_bRBtnUse; }
    void SetDBLBtnUse(bool use) { m_bDBLBtnUse = use; }
    bool GetDBLBtnUse() const { return m_bDBLBtnUse; }
    void SetEnableSelect(bool enable) { m_bEnableSelect = enable; }
    bool EnableSelect() const { return m_bEnableSelect; }
    void SetDrawSelectImage(bool draw) { m_bDrawSelectImage = draw; }
    void SetShowItemCount(bool show) { m_bShowItemCount = show; }
    bool GetShowItemCount() const { return m_bShowItemCount; }
    void SetCDEnable(bool enable) { m_bCDEnable = enable; }
    bool GetCDEnable() const { return m_bCDEnable; }
    void ResetCDTime();
    /// The cell then takes no touches either.
    void SetForceDisableTip(bool disable) { m_bForceDisableTip = disable; }
    bool GetForceDisableTip() const { return m_bForceDisableTip; }
    void SetShowQualityArrow(bool show) { m_bShowQualityArrow = show; }
    void SetShowLockImage(bool show) { m_bShowLockImage = show; }
    void SetWaitDBClick(bool wait) override { m_bWaitDBClick = wait; }
    bool GetWaitDBClick() const override { return m_bWaitDBClick; }

    // The window.

    bool DrawM(ICanvas* canvas) override;
    void RenderHintM(ICanvas*) override {}
    void UpDatedataM() override { RDWnd2DBaseCL::UpDatedataM(); }
    bool PtInWindowM(int x, int y) override;
    int LButtonDbClickM(int wparam, RDPoint point, int touchIndex) override;
    int RButtonUpM(int wparam, RDPoint point, int touchIndex) override;
    int MouseInM(int wparam, RDPoint point) override;
    int MouseOutM(int wparam, RDPoint point) override;
    int OnActiveM(bool active) override;
    UIWndPropertyPtr GetUIWndProperty() override;
    void UpdataByProperty(const UIWndProperty& record) override;

protected:
    /// Makes it what GetItemData answers, without owning it.
    void BindItemData(const ItemGUIData* data) { m_nItemDataHandle = data ? data->GetHandle() : 0; }

    ItemGUIData m_OwnData;
    uint32_t m_nHighlightImage = 3030001000;
    uint32_t m_nBackImage = 0;
    uint32_t m_nTopImage = 0;
    uint32_t m_nDefaultImage = 0;
    uint32_t m_nDrawPostImage = 0;
    RDPoint m_ptDrawPostOffset;
    uint32_t m_nEffectImage = 0;
    float m_fEffectScale = 1;

    int m_nIconImageType = 0;
    RDSize m_IconSize{-1, -1};
    int m_nBigIconType = 0;
    uint32_t m_nBigIconImage = 0;
    RDPoint m_ptBigIconOffset;
    RDPoint m_ptBigIconInnerOffset;

    int m_nCDTime = 0;
    bool m_bPointerIn = false;
    bool m_bRBtnUse = true;
    bool m_bDBLBtnUse = false;
    bool m_bWaitDBClick = false;
    bool m_bEnableSelect = true;
    bool m_bDrawSelectImage = true;
    bool m_bShowItemCount = true;
    bool m_bCDEnable = true;
    bool m_bDataAutoManager = false;
    bool m_bForceDisableTip = false;
    bool m_bShowQualityArrow = false;
    bool m_bShowLockImage = false;

private:
    void ItemCtrlInit(uint32_t backImage, int width, int height);
    void DrawBackImage(ICanvas* canvas);
    void DrawBigIcon(ICanvas* canvas);

    int m_nItemDataHandle = 0;
};
