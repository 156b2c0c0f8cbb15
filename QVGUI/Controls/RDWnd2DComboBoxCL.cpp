#include "QVGUI/Controls/RDWnd2DComboBoxCL.h"

#include "Foundation/Text/Format.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DDragListBoxCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <algorithm>

namespace {

constexpr int kButtonSizeWithoutImage = 16;
constexpr int kListZOrder = 2;
/// The list opens over other controls, which must not show through its rows.
constexpr RDColor kListBackColor = 0xFF100B09;

}  // namespace

RDWnd2DComboBoxCL::RDWnd2DComboBoxCL(std::string name, RDWndBaseCL* parent, uint32_t imageId, int x, int y, int width,
                                     int height, int listLength, uint32_t flags)
    : RDWnd2DBaseCL(std::move(name), parent, flags), m_nListLength(listLength)
{
    SetPosM(x, y);
    RDWnd2DBaseCL::SetSizeM(width, height);
    m_nImageID = imageId;
    ReCreateControlM();
}

RDWnd2DComboBoxCL::~RDWnd2DComboBoxCL()
{
    RDWnd2DListBoxCL* list = GetListBoxM();
    if (!list)
        return;
    if (RDUIManagerCL* manager = RDUIManagerCL::PeekInstance()) {
        manager->ForgetWindow(list);
        list->CloseM();
    }
}

RDWnd2DEditCL* RDWnd2DComboBoxCL::GetEditM() const
{
    return m_pEdit.Get();
}

RDWnd2DButtonCL* RDWnd2DComboBoxCL::GetButttonM() const
{
    return m_pButton.Get();
}

RDWnd2DListBoxCL* RDWnd2DComboBoxCL::GetListBoxM() const
{
    return m_pListBox.Get();
}

void RDWnd2DComboBoxCL::CreateControlM(uint32_t imageId)
{
    for (RDWndBaseCL* part : WndList{GetEditM(), GetButttonM(), GetListBoxM()}) {
        if (part)
            part->CloseM();
        SafeDelete(part);
    }
    CreateEdit();
    auto* button = new RDWnd2DButtonCL("comboBox_button", this, imageId, 0, 0, kButtonSizeWithoutImage,
                                       kButtonSizeWithoutImage, 0);
    button->AttachNode();
    OpenByTap(*button, WndEvent::LButtonDown);
    m_pButton = WndHandle<RDWnd2DButtonCL>(button);
    CreateList();
}

void RDWnd2DComboBoxCL::CreateEdit()
{
    auto* edit = new RDWnd2DEditCL("comboBox_edit", this, 0, 0, m_nWidth, m_nHeight);
    edit->AttachNode();
    m_pEdit = WndHandle<RDWnd2DEditCL>(edit);
    if (FlagsMask(kEditable))
        return;
    edit->SetInputEnable(false);
    edit->SetCanEdit(false);
    OpenByTap(*edit, WndEvent::EditLBtnDown);
}

void RDWnd2DComboBoxCL::CreateList()
{
    RDWnd2DBaseCL* desktop = RDGetWndDeskTop();
    if (!desktop)
        return;
    auto* list = new RDWnd2DDragListBoxCL(Format("DragDownBox%d", GetGUIID()), desktop, 0, 0, m_nWidth, m_nListLength);
    list->AttachNode(kListZOrder);
    list->SetBackColor(kListBackColor);
    list->SetEventM(WndEvent::ListSelectChange, [this](EventDataD&) { selectChange(); });
    list->SetVisibleM(false);
    m_pListBox = WndHandle<RDWnd2DListBoxCL>(list);
    OnWindowMoveM();
}

/// The list opens at the release: the UI manager would close one that opened at the press.
void RDWnd2DComboBoxCL::OpenByTap(RDWndBaseCL& part, WndEvent press)
{
    part.SetEventM(press, [this](EventDataD&) { OnLButtonDown(); });
    part.SetOnLButtonUp([this](EventDataD&) { clickButton(); });
}

void RDWnd2DComboBoxCL::ReCreateControlM()
{
    CreateControlM(m_nImageID);
    SetEditSizeM(m_nWidth, m_nHeight);
}

void RDWnd2DComboBoxCL::SetImageID(uint32_t imageId)
{
    m_nImageID = imageId;
    ReCreateControlM();
}

void RDWnd2DComboBoxCL::SetSizeM(int width, int height)
{
    SetEditSizeM(width, height);
    SetListLengthM(m_nListLength);
}

void RDWnd2DComboBoxCL::SetEditSizeM(int width, int height)
{
    RDWnd2DBaseCL::SetSizeM(width, height);
    RDSize buttonSize;
    if (RDWnd2DButtonCL* button = GetButttonM()) {
        buttonSize = button->GetSizeM();
        button->SetPosM(width - buttonSize.width, (height - buttonSize.height) / 2);
    }
    if (RDWnd2DEditCL* edit = GetEditM())
        edit->SetSizeM(width - buttonSize.width, height);
    OnWindowMoveM();
}

void RDWnd2DComboBoxCL::SetListLengthM(int length)
{
    m_nListLength = length;
    if (RDWnd2DListBoxCL* list = GetListBoxM())
        list->SetSizeM(m_nWidth, length);
}

int RDWnd2DComboBoxCL::OnWindowMoveM()
{
    if (RDWnd2DListBoxCL* list = GetListBoxM()) {
        const RDPoint below = GetPosInScreenM(0, m_nHeight);
        list->SetPosM(below.x, below.y);
    }
    return 0;
}

void RDWnd2DComboBoxCL::AddString(const std::string& text, uint32_t id)
{
    if (RDWnd2DListBoxCL* list = GetListBoxM()) {
        list->ListAddString(text);
        list->SetTextID(list->GetStrNum() - 1, id);
    }
}

void RDWnd2DComboBoxCL::AddString(const std::string& text, uint32_t id, RDColor color)
{
    if (RDWnd2DListBoxCL* list = GetListBoxM()) {
        list->ListAddString(text, color);
        list->SetTextID(list->GetStrNum() - 1, id);
    }
}

void RDWnd2DComboBoxCL::Clear()
{
    SetTextM("");
    if (RDWnd2DListBoxCL* list = GetListBoxM())
        list->Clear();
}

void RDWnd2DComboBoxCL::SetCurSelect(int row)
{
    const RDWnd2DListBoxCL* list = GetListBoxM();
    if (!list || row < 0 || row >= list->GetStrNum())
        return;
    SelectInList(row);
    ShowRow(row);
}

uint32_t RDWnd2DComboBoxCL::GetCurSelectID() const
{
    const RDWnd2DListBoxCL* list = GetListBoxM();
    return list ? list->GetTextID(m_nCurSelect) : 0;
}

void RDWnd2DComboBoxCL::SelectInList(int row)
{
    m_bSelectingInList = true;
    GetListBoxM()->SetCurSel(row, 0);
    m_bSelectingInList = false;
}

void RDWnd2DComboBoxCL::ShowRow(int row)
{
    m_nCurSelect = row;
    RDWnd2DEditCL* edit = GetEditM();
    const RDWnd2DListBoxCL* list = GetListBoxM();
    if (!edit || !list)
        return;
    edit->SetGbkText(list->GetString(row));
    edit->SetPosToBegin();
}

void RDWnd2DComboBoxCL::SetTextM(const std::string& text)
{
    if (RDWnd2DEditCL* edit = GetEditM())
        edit->SetTextM(text);
}

std::string RDWnd2DComboBoxCL::GetTextM() const
{
    const RDWnd2DEditCL* edit = GetEditM();
    return edit ? edit->GetTextM() : std::string();
}

void RDWnd2DComboBoxCL::SetTextColorM(RDColor color)
{
    if (RDWnd2DEditCL* edit = GetEditM())
        edit->SetTextColor(color);
}

void RDWnd2DComboBoxCL::SetScrollBarImage(uint32_t up, uint32_t thumb, uint32_t down, uint32_t back)
{
    if (RDWnd2DListBoxCL* list = GetListBoxM())
        list->SetScrollBarImage(up, thumb, down, back);
}

void RDWnd2DComboBoxCL::GetComboxScrollBarIamgeData(uint32_t* up, uint32_t* down, uint32_t* thumb, uint32_t* back) const
{
    *up = *down = *thumb = *back = 0;
    if (const RDWnd2DListBoxCL* list = GetListBoxM())
        list->GetScrollBarImageData(up, down, thumb, back);
}

void RDWnd2DComboBoxCL::SetListFillImage(uint32_t imageId, bool fitRows)
{
    if (RDWnd2DListBoxCL* list = GetListBoxM())
        list->SetBackFillImageID(imageId, fitRows);
}

uint32_t RDWnd2DComboBoxCL::GetComboxFillImage() const
{
    const RDWnd2DListBoxCL* list = GetListBoxM();
    return list ? list->GetBackFillImageID() : 0;
}

/// The UI manager is about to close an open list, and the release must not open it again.
void RDWnd2DComboBoxCL::OnLButtonDown()
{
    m_bListClosedAtPress = RDGetUIManager()->GetDragDownBox() != GetListBoxM();
}

void RDWnd2DComboBoxCL::clickButton()
{
    RDWnd2DListBoxCL* list = GetListBoxM();
    if (!m_bEnable || !list)
        return;
    OnWindowMoveM();
    if (m_bListClosedAtPress) {
        RDGetUIManager()->SetDragDownBox(list, false);
        list->SetVisibleM(true);
    }
    m_bListClosedAtPress = !m_bListClosedAtPress;
}

void RDWnd2DComboBoxCL::HideList()
{
    RDGetUIManager()->SetDragDownBox(nullptr, false);
    if (RDWnd2DListBoxCL* list = GetListBoxM())
        list->SetVisibleM(false);
}

void RDWnd2DComboBoxCL::selectChange()
{
    if (m_bSelectingInList)
        return;
    const int row = GetListBoxM()->GetCurSel().row;
    // A field that is still empty shows no row, whatever m_nCurSelect says.
    const bool showsRow = !GetTextM().empty();
    if (row < 0 && showsRow)
        SelectInList(m_nCurSelect);
    HideList();
    if (row < 0 || (row == m_nCurSelect && showsRow))
        return;
    ShowRow(row);
    RaiseEventM(WndEvent::ComboSelectChange);
}

void RDWnd2DComboBoxCL::stringChange(const EventDataD&)
{
    HideList();
    RaiseEventM(WndEvent::ComboSelectChange);
}

int RDWnd2DComboBoxCL::MouseWheelM(int delta, RDPoint, int)
{
    if (const RDWnd2DListBoxCL* list = GetListBoxM(); list && list->GetStrNum() > 0)
        SelectInList(std::clamp(list->GetCurSel().row + (delta < 0 ? 1 : -1), 0, list->GetStrNum() - 1));
    return 0;
}

UIWndPropertyPtr RDWnd2DComboBoxCL::GetUIWndProperty()
{
    auto record = std::make_shared<ComboBox_UIWndProperty>();
    DescribeWindow(*record);
    record->m_strText = GetTextM();
    if (const RDWnd2DEditCL* edit = GetEditM())
        record->m_dwTextColor = edit->GetTextColor();
    record->Length = m_nListLength;
    record->m_nCurSelect = m_nCurSelect;
    record->m_nFillImage = GetComboxFillImage();
    auto& [up, down, thumb, back] = record->m_aScrollImage;
    GetComboxScrollBarIamgeData(&up, &down, &thumb, &back);
    return record;
}
