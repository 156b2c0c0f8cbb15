#pragma once

#include "Foundation/Text/RDString.h"
#include "QVGUI/Core/RDWnd2DBaseCL.h"

/// A text field of one line or several. A tap opens the soft keyboard, whose characters come back as Char messages.
/// The content is GBK. Positions count characters, but the maximum length counts bytes.
class RDWnd2DEditCL : public RDWnd2DBaseCL {
public:
    enum Flag : uint32_t {
        kCenterVertically = 0x100000,
        kCenterHorizontally = 0x400000,
    };
    static inline RDColor m_EditDefaultSelectColor = RDColor::FromRgba(0, 0, 200, 100);

    RDWnd2DEditCL(std::string name, RDWndBaseCL* parent, int x, int y, int width, int height, uint32_t flags = 0);

    // The content.

    /// Takes UTF-8, or else GBK. Read-only fields accept it; a text that could not be typed leaves the field empty.
    void SetTextM(const std::string& text) override;
    void SetGbkText(const std::string& text);
    std::string GetTextM() const override { return m_Text.Text(); }
    void GetTextM(std::string& text) const { text = m_Text.Text(); }
    void SetInt(int value);
    int GetInt() const;
    /// With one decimal.
    void SetFloat(float value);
    /// 0 when empty, 1 when the content is no number.
    float GetFloat() const;

    /// Inserts GBK text at the caret, in place of the selection, or rejects it whole.
    int OnCharM(const std::string& text, bool notify) override;
    /// Erases the selection, or else the character after the caret.
    void DeleteCharM();
    std::string CopyM(int from, int to) const;
    std::string CutM(int from, int to, bool notify);
    /// Answers the number of characters pasted. The caret stays.
    int PasteM(int position, std::string text);

    void SendStrChange() { RaiseEventM(WndEvent::EditStrChange); }
    void SetOnEnter(EventHandler handler) { SetEventM(WndEvent::EditKeyEnter, std::move(handler)); }
    void SetOnStrChange(EventHandler handler) { SetEventM(WndEvent::EditStrChange, std::move(handler)); }

    // The caret; the selection lies between it and the select position.

    void SetCurSorPos(int position) { m_nCurSorPos = position; }
    int GetCurSorPos() const { return m_nCurSorPos; }
    void SetSelectPos(int position) { m_nSelectPos = position; }
    int GetSelectPos() const { return m_nSelectPos; }
    void SetPosToBegin();
    /// The caret position nearest to a client point.
    int GetPosByPixelM(int x, int y) const;

    // Modes.

    /// In bytes; 0 or less is no limit.
    void SetMaxCharNum(int bytes) { m_nMaxCharNum = bytes; }
    int GetMaxCharNum() const { return m_nMaxCharNum; }
    void SetIsPassWord(bool password) { m_bIsPassWord = password; }
    bool GetIsPassWord() const { return m_bIsPassWord; }
    /// With a maximum, the field shows at its right edge how much of it the content takes ("9/14", in bytes), so that
    /// the player sees the limit while typing.
    void SetShowsLimit(bool shows) { m_bShowsLimit = shows; }
    void SetShowPassword(bool show) { m_bShowPassword = show; }
    bool GetShowPassword() const { return m_bShowPassword; }
    void SetBNumber(bool digitsOnly) { m_bNumber = digitsOnly; }
    bool GetBNumber() const { return m_bNumber; }
    void SetCanEdit(bool canEdit) { m_bCanEdit = canEdit; }
    bool GetCanEdit() const { return m_bCanEdit; }
    /// Whether the text scrolls to keep the caret in view.
    void SetLimitStringSize(bool limit) { m_bLimitStringSize = limit; }
    bool GetLimitStringSize() const { return m_bLimitStringSize; }
    void SetIsMultipleLine(bool multiple) { m_bIsMultipleLine = multiple; }
    bool GetIsMultipleLine() const { return m_bIsMultipleLine; }
    /// How many replaced texts the up and down keys can bring back.
    void SetRememberStrNum(int count) { m_nRememberStrNum = count; }
    int GetRememberStrNum() const { return m_nRememberStrNum; }
    /// Keys and characters then only raise their events. That of Char carries the UTF-8 bytes, the first one lowest.
    void SetUseOnCharM(bool use) { m_bUseOnChar = use; }

    // The look.

    void SetImageID(uint32_t imageId) override { m_nImageID = imageId; }
    void SetEditImageOffset(int x, int y) { m_ptEditImageOffset = {x, y}; }
    void SetTextColor(RDColor color);
    RDColor GetTextColor() const { return m_TextColor; }
    void SetUseTextGrow(bool use) { m_bUseTextGrow = use; }
    bool GetUseTextGrow() const { return m_bUseTextGrow; }
    /// Only kept: no selection is drawn.
    void SetSelectBackColor(RDColor color) { m_SelectBackColor = color; }

    /// The size of the first `count` characters of a GBK text, as this field shows them.
    RDSize GetStrWidthM(std::string_view text, int count) const;
    /// The lines of a GBK text, each but the last ending in a line feed. An empty text has none.
    std::vector<std::string> MakeGridString(std::string_view text) const;

    bool DrawM(ICanvas* canvas) override;
    void Invalidate() override { m_bDirty = true; }
    void UpDatedataM() override { HandleTimer(); }
    bool IsShowCursor() override;
    int OnActiveM(bool active) override;
    /// Opens the keyboard again, as the tap that the dialog took did.
    void ResumeTypingM() override;

    int PostMessageM(const WndMsg& msg) override;
    int OnKeyDownM(int key, Engine::Vec2 point) override;
    bool PtInWindowM(int x, int y) override { return m_bEnable && IsInside({x, y}); }
    int LButtonDownM(int wparam, RDPoint point, int touchIndex) override;
    int LButtonUpM(int wparam, RDPoint point, int touchIndex) override;
    int ItemCtrlLButtonUpM(int wparam, RDPoint point, int touchIndex) override;
    int MouseMoveM(int wparam, RDPoint point, int touchIndex) override;
    int MouseInM(int wparam, RDPoint point) override;
    int MouseOutM(int wparam, RDPoint point) override;

    UIWndPropertyPtr GetUIWndProperty() override;
    void UpdataByProperty(const UIWndProperty& record) override;

    /// Opens the keyboard on this field with its text and limits, as a tap on it does.
    void OpenKeyboard();

private:
    bool IsEditable() const { return m_bInputEnable && m_bCanEdit; }
    bool TakesTypingM() const override { return IsEditable(); }
    /// A field of several lines takes Enter as a new line; one that hands its keys to scripts leaves it to them.
    bool TakesEnterM() const override { return m_bUseOnChar || (m_bIsMultipleLine && IsEditable()); }
    int GetLength() const { return m_Text.GetLength(); }
    /// The characters from one position up to another, as far as they exist.
    std::string_view Slice(int from, int to) const;
    int WidthOf(std::string_view text) const;
    void RenderLimit(ICanvas* canvas);
    int GetFontHeight() const;
    int GetLinePitch() const;

    void MoveCaret(int position) { m_nCurSorPos = m_nSelectPos = position; }
    bool Accepts(const std::string& text) const;
    void InsertAtCaret(const std::string& text);
    void ReplaceText(const std::string& text);
    void Erase(int from, int count);
    void TakeCharacters(std::string_view utf8);
    int DeleteBackwards();
    void BrowseRemembered(int direction);

    void MakeTextStartPosM();
    void RenderContent(ICanvas* canvas);
    void RenderLine(ICanvas* canvas, std::string_view line, int y, int tag);
    void RenderText(ICanvas* canvas);
    void RenderPassword(ICanvas* canvas);
    void RenderLines(ICanvas* canvas);
    int GetTextLeft(int textWidth) const;
    int GetTextTop() const;
    void PlaceCaret();

    RDString m_Text;
    int m_nCurSorPos = 0;
    int m_nSelectPos = 0;
    int m_nTextStartPos = 0;  // the first character in view
    bool m_bMouseSelecting = false;

    int m_nMaxCharNum = 256;
    bool m_bIsPassWord = false;
    bool m_bRefusedLast = false;  // the last character typed could not be taken
    bool m_bShowPassword = false;
    bool m_bShowsLimit = false;
    bool m_bNumber = false;
    bool m_bLimitStringSize = true;
    bool m_bCanEdit = true;
    bool m_bIsMultipleLine = false;
    bool m_bUseOnChar = false;

    int m_nRememberStrNum = 0;
    std::vector<std::string> m_vRememberStr;  // oldest first
    int m_nRememberIdx = 0;                   // counted from the newest

    RDPoint m_ptEditImageOffset;
    RDColor m_SelectBackColor = m_EditDefaultSelectColor;
    bool m_bUseTextGrow = true;
    std::string m_strDrawnText;
    bool m_bDirty = true;
};
