#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

class RDWnd2DButtonCL;

/// A position within a range, which two arrow buttons step and a thumb drags; it raises ScrollChange.
/// The buttons appear with the first frame, if all four images exist. The track image is only measured, never drawn.
class RDWnd2DScrollBarVCL : public RDWnd2DBaseCL {
public:
    RDWnd2DScrollBarVCL(std::string name, RDWndBaseCL* parent, uint32_t upImage, uint32_t downImage,
                        uint32_t thumbImage, uint32_t backImage, int x, int y, int length, uint32_t flags,
                        bool vertical);
    RDWnd2DScrollBarVCL(std::string name, RDWndBaseCL* parent, uint32_t upImage, uint32_t downImage,
                        uint32_t thumbImage, uint32_t backImage, int x, int y, int length, bool vertical);
    /// An empty bar, for InitScrollBar to fill in.
    RDWnd2DScrollBarVCL(std::string name, RDWndBaseCL* parent, bool vertical);

    /// Starts afresh: range 0 to 100, position 0, step 1, no buttons.
    void InitScrollBar(uint32_t upImage, uint32_t downImage, uint32_t thumbImage, uint32_t backImage, int x, int y,
                       int length, bool vertical);

    // The position.

    /// Raises a position below `min` to it, but keeps one above `max`.
    void SetRangeM(int min, int max);
    void GetRengeM(int* min, int* max) const;
    /// Raises ScrollChange only when the bar has a thumb.
    void SetCurPos(int position);
    void SetCurPosNoEvent(int position);
    int GetCurPos() const { return m_nCurPos; }
    void SetStep(int step);
    int GetStep() const { return m_nStep; }
    void SetOnScrollChange(EventHandler handler) { SetEventM(WndEvent::ScrollChange, std::move(handler)); }

    // The look.

    /// The length along the bar, whichever way it runs.
    void SetHeight(int length);
    int GetHeight() const { return m_nTrackLength; }
    /// Deletes the buttons and stores the images of the next ones.
    void InitialDataM(uint32_t upImage, uint32_t downImage, uint32_t thumbImage, uint32_t backImage);
    /// Builds the buttons, if all four images exist.
    void UpdataScrollImage();
    void SetNoUpDownBtn();
    void destroy();
    void SetBackImage(uint32_t image) { m_nBackImage = image; }
    uint32_t GetBackImage() const { return m_nBackImage; }
    /// A missing button gives 0.
    void GetImageDataM(uint32_t* up, uint32_t* down, uint32_t* thumb, uint32_t* back) const;
    /// Null until the buttons are built.
    RDWnd2DButtonCL* GetThumbBtn() const;

    /// The first argument is the length.
    void SetSizeM(int length, int thickness) override;
    /// Empty without buttons.
    RDSize GetSizeM() const override;
    bool DrawM(ICanvas* canvas) override;
    UIWndPropertyPtr GetUIWndProperty() override;
    void UpdataByProperty(const UIWndProperty& record) override;

private:
    using ButtonHandle = WndHandle<RDWnd2DButtonCL>;

    int Along(RDPoint point) const { return m_bVertical ? point.y : point.x; }
    int LengthOf(ButtonHandle button) const;
    int GetThumbTravel() const;
    void MoveAlong(ButtonHandle button, int offset);
    RDWnd2DButtonCL* AddButton(const char* name, uint32_t image, RDSize track);

    void StorePos(int64_t position);
    int GetThumbOffset() const;
    void makeSliderPos();
    void MakeSliderPosWithNoEvent();

    void btnMsg(const EventDataD& event);
    void sliderDown(const EventDataD& event);
    void sliderUp() { m_bDragging = false; }
    void sliderMove(const EventDataD& event);

    ButtonHandle m_pUpBtn;
    ButtonHandle m_pDownBtn;
    ButtonHandle m_pThumbBtn;
    int m_nTrackLength = 0;
    int m_nMin = 0;
    int m_nMax = 0;
    int m_nCurPos = 0;
    int m_nLastPos = 0;  // as last reported
    int m_nStep = 0;
    bool m_bDragging = false;
    RDPoint m_ptGrip;  // where the thumb is held
    uint32_t m_nUpImage = 0;
    uint32_t m_nDownImage = 0;
    uint32_t m_nThumbImage = 0;
    uint32_t m_nBackImage = 0;
    bool m_bVertical;
    bool m_bHasArrows = true;
    bool m_bImageBuilt = false;
};
