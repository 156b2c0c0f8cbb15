#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

class RDWnd2DButtonCL;
class RDWnd2DEditCL;
class RDWnd2DListBoxCL;

/// An edit field with a button that drops a list down; choosing another row raises ComboSelectChange.
/// The list floats on the desktop, and the UI manager closes it on a touch elsewhere.
class RDWnd2DComboBoxCL : public RDWnd2DBaseCL {
public:
    /// With this flag the field takes typed text. Without it, a tap on the field opens the list.
    static constexpr uint32_t kEditable = 0x100000;

    RDWnd2DComboBoxCL(std::string name, RDWndBaseCL* parent, uint32_t imageId, int x, int y, int width, int height,
                      int listLength, uint32_t flags = 0);
    ~RDWnd2DComboBoxCL() override;

    // Rows (GBK).

    void AddString(const std::string& text, uint32_t id);
    void AddString(const std::string& text, uint32_t id, RDColor color);
    /// GetCurSelect keeps its value.
    void Clear();
    /// Shows the row, if it exists, without an event.
    void SetCurSelect(int row);
    int GetCurSelect() const { return m_nCurSelect; }
    uint32_t GetCurSelectID() const;

    // The edit field's.
    void SetTextM(const std::string& text) override;
    std::string GetTextM() const override;
    void SetTextColorM(RDColor color) override;

    // The parts. Building them anew drops the rows and the text.

    void CreateControlM(uint32_t imageId);
    void ReCreateControlM();
    /// The drop button's image; builds the parts anew.
    void SetImageID(uint32_t imageId) override;
    RDWnd2DEditCL* GetEditM() const;
    RDWnd2DButtonCL* GetButttonM() const;
    RDWnd2DListBoxCL* GetListBoxM() const;

    void SetSizeM(int width, int height) override;
    /// Leaves the list's size alone.
    void SetEditSizeM(int width, int height);
    int GetComboxWidth() const { return m_nWidth; }
    int GetComboxHeight() const { return m_nHeight; }
    void SetListLengthM(int length);
    int GetListLength() const { return m_nListLength; }

    // The list's; see RDWnd2DListBoxCL.
    void SetScrollBarImage(uint32_t up, uint32_t thumb, uint32_t down, uint32_t back);
    void GetComboxScrollBarIamgeData(uint32_t* up, uint32_t* down, uint32_t* thumb, uint32_t* back) const;
    void SetListFillImage(uint32_t imageId, bool fitRows);
    uint32_t GetComboxFillImage() const;

    /// Closes the list and raises ComboSelectChange; for an owner to bind to the field's changes.
    void stringChange(const EventDataD& event);

    int OnWindowMoveM() override;
    /// Moves the list's selection, but not the choice.
    int MouseWheelM(int delta, RDPoint point, int touchIndex) override;
    UIWndPropertyPtr GetUIWndProperty() override;

private:
    void CreateEdit();
    void CreateList();
    void OpenByTap(RDWndBaseCL& part, WndEvent press);
    void OnLButtonDown();
    void clickButton();
    void selectChange();
    void HideList();
    void SelectInList(int row);
    void ShowRow(int row);

    WndHandle<RDWnd2DEditCL> m_pEdit;
    WndHandle<RDWnd2DButtonCL> m_pButton;
    WndHandle<RDWnd2DListBoxCL> m_pListBox;
    int m_nListLength;
    int m_nCurSelect = 0;
    bool m_bListClosedAtPress = true;
    bool m_bSelectingInList = false;  // the list's event is then no choice of the player's
};
