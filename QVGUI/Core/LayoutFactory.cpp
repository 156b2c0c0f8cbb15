// The controls that a layout can hold: for each type, its record and how the control is made from that.
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DComboBoxCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Controls/RDWnd2DItemCtrl.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "QVGUI/Controls/RDWnd2DRadioCL.h"
#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"
#include "QVGUI/Controls/RDWnd2DTreeCtrlCL.h"
#include "QVGUI/Controls/RDWndDlg.h"
#include "QVGUI/Core/GameGUIDataBridge.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/Core/UIWndProperty.h"
#include "QVGUI/RichText/RDWnd2DStaticCL.h"

#include <algorithm>

namespace {

RDWnd2DBaseCL* MakeImage(const Image_UIWndProperty& r, RDWndBaseCL* parent)
{
    // The record's AlignType is not passed on; the last argument is fixed at 0.
    return new RDWnd2DImageCL(r.UIID, parent, r.ImageID, kOpaqueWhite, r.PosX, r.PosY, r.SizeX, r.SizeY, 0);
}

RDWnd2DBaseCL* MakeButton(const Button_UIWndProperty& r, RDWndBaseCL* parent)
{
    auto* button = new RDWnd2DButtonCL(r.UIID, parent, r.ImageID, r.PosX, r.PosY, r.SizeX, r.SizeY, r.AlignType);
    // The record's colour is applied only together with a title; a button without one keeps the
    // colour it was constructed with.
    if (!r.Title.empty()) {
        button->SetTextM(r.Title);
        button->SetTextColorM(r.RGBA);
    }
    return button;
}

RDWnd2DBaseCL* MakeCheckBox(const CheckBox_UIWndProperty& r, RDWndBaseCL* parent)
{
    // The record's size is not handed over, unlike a button's.
    return new RDWnd2DCheckCL(r.UIID, parent, r.ImageID, r.Title, r.PosX, r.PosY, r.AlignType);
}

RDWnd2DBaseCL* MakeRadio(const UIWndProperty& r, RDWndBaseCL* parent)
{
    // Takes the common record, so a radio button gets no title from here.
    return new RDWnd2DRadioCL(r.UIID, parent, r.PosX, r.PosY, r.ImageID, r.AlignType);
}

RDWnd2DBaseCL* MakeEdit(const Edit_UIWndProperty& r, RDWndBaseCL* parent)
{
    return new RDWnd2DEditCL(r.UIID, parent, r.PosX, r.PosY, r.SizeX, r.SizeY, r.AlignType);
}

RDWnd2DBaseCL* MakeComboBox(const ComboBox_UIWndProperty& r, RDWndBaseCL* parent)
{
    return new RDWnd2DComboBoxCL(r.UIID, parent, r.ImageID, r.PosX, r.PosY, r.SizeX, r.SizeY, r.Length, r.AlignType);
}

RDWnd2DBaseCL* MakeListBox(const UIWndProperty& r, RDWndBaseCL* parent)
{
    return new RDWnd2DListBoxCL(r.UIID, parent, r.PosX, r.PosY, r.SizeX, r.SizeY, r.AlignType);
}

RDWnd2DBaseCL* MakeStatic(const Static_UIWndProperty& r, RDWndBaseCL* parent)
{
    return new RDWnd2DStaticCL(r.UIID, parent, r.m_strText, r.m_dwTextColor, r.PosX, r.PosY, r.SizeX, r.SizeY);
}

RDWnd2DBaseCL* MakeScrollBar(const ScrollBar_UIWndProperty& r, RDWndBaseCL* parent)
{
    // The direction comes from UIType, as both scroll bar types share this maker and its record
    // class.
    return new RDWnd2DScrollBarVCL(r.UIID, parent, r.ImageUp, r.ImageDown, r.ImageThumb, r.ImageID, r.PosX, r.PosY,
                                   r.SizeX, r.AlignType, r.UIType == ENUM_UITYPE::ScrollBarV);
}

RDWnd2DBaseCL* MakeTree(const UIWndProperty& r, RDWndBaseCL* parent)
{
    return new RDWnd2DTreeCtrlCL(r.UIID, r.PosX, r.PosY, r.SizeX, r.SizeY, parent);
}

RDWnd2DBaseCL* MakeRichEdit(const RichEdit_UIWndProperty& r, RDWndBaseCL* parent)
{
    return new RDWnd2DRichEditCL(r.UIID, parent, r.PosX, r.PosY, r.SizeX, r.SizeY, r.AlignType);
}

RDWnd2DBaseCL* MakeItemCtrl(const UIWndProperty& r, RDWndBaseCL* parent)
{
    // The bridge decides the class of the cell, so a game can put its own in place of
    // RDWnd2DItemCtrl. CreateGUIWnd copes with a null result.
    return GameGUIDataBridge::GetInstance()->CreateItemCtrl(r.UIID, parent, r.ImageID, kOpaqueWhite, r.PosX, r.PosY,
                                                            r.SizeX, r.SizeY, 0);
}

RDWnd2DBaseCL* MakeDialog(const Wnd_UIWndProperty& r, RDWndBaseCL* parent)
{
    // Only the position and the image reach the dialog here; the record's size does not.
    return new RDWndDlg(r.UIID, parent, r.ImageID, r.PosX, r.PosY);
}

// Ties a layout type to the two steps of making its control: first an empty record for the reader
// to fill, then the control built from it. Keeping both in one entry makes sure that the record
// created for a type is of the class that its maker expects.
struct ControlKind {
    ENUM_UITYPE type;
    UIWndPropertyPtr (*makeRecord)();
    // Takes the common record class so that makers with different record types fit in one table;
    // Kind wraps each of them to match.
    std::function<RDWnd2DBaseCL*(const UIWndProperty&, RDWndBaseCL*)> makeControl;
};

/// The maker's first parameter names the record class.
template <class Record>
ControlKind Kind(ENUM_UITYPE type, RDWnd2DBaseCL* (*make)(const Record&, RDWndBaseCL*))
{
    // Record is deduced from the maker's signature, so an entry in the table needs no more than
    // the type and the function. MakeRadio, for instance, yields a plain UIWndProperty and
    // MakeButton a Button_UIWndProperty.
    return {type, []() -> UIWndPropertyPtr { return std::make_shared<Record>(); },
            [make](const UIWndProperty& record, RDWndBaseCL* parent) {
                // A record may carry a UIType that does not fit its class. The checked cast then
                // gives null and no control is made, where a static cast would read fields that
                // are not there.
                const auto* typed = dynamic_cast<const Record*>(&record);
                return typed ? make(*typed, parent) : nullptr;
            }};
}

const ControlKind* FindKind(ENUM_UITYPE type)
{
    // Built once, at the first call, and kept until the program ends, so the pointers returned
    // into it stay valid. A new control type needs an entry here; without one, neither its record
    // nor its control can be created.
    static const ControlKind kinds[] = {
        Kind(ENUM_UITYPE::Image, MakeImage),
        Kind(ENUM_UITYPE::Button, MakeButton),
        Kind(ENUM_UITYPE::CheckBox, MakeCheckBox),
        Kind(ENUM_UITYPE::Edit, MakeEdit),
        Kind(ENUM_UITYPE::ComboBox, MakeComboBox),
        Kind(ENUM_UITYPE::ListBox, MakeListBox),
        Kind(ENUM_UITYPE::Radio, MakeRadio),
        Kind(ENUM_UITYPE::Static, MakeStatic),
        Kind(ENUM_UITYPE::ScrollBarH, MakeScrollBar),
        Kind(ENUM_UITYPE::ScrollBarV, MakeScrollBar),
        Kind(ENUM_UITYPE::Tree, MakeTree),
        Kind(ENUM_UITYPE::RichEdit, MakeRichEdit),
        Kind(ENUM_UITYPE::ItemCtrl, MakeItemCtrl),
        Kind(ENUM_UITYPE::Wnd, MakeDialog),
    };
    const auto found = std::ranges::find(kinds, type, &ControlKind::type);
    // The end of the array is no entry, so an unknown type has to become null before a caller
    // looks at it.
    return found != std::end(kinds) ? found : nullptr;
}

}  // namespace

UIWndPropertyPtr RDUIManagerCL::CreateUIProperty(ENUM_UITYPE type) const
{
    const ControlKind* kind = FindKind(type);
    if (!kind)
        return nullptr;
    UIWndPropertyPtr record = kind->makeRecord();
    // CreateGUIWnd finds the maker by this field, so it must be set before the record is handed
    // out.
    record->UIType = type;
    // ScrollBarH and ScrollBarV share one record class, which cannot tell by itself which of them
    // was asked for.
    if (auto* scrollBar = dynamic_cast<ScrollBar_UIWndProperty*>(record.get()))
        scrollBar->m_bVertical = type == ENUM_UITYPE::ScrollBarV;
    return record;
}

RDWnd2DBaseCL* RDUIManagerCL::CreateGUIWnd(const UIWndProperty& record, RDWndBaseCL* parent)
{
    const ControlKind* kind = FindKind(record.UIType);
    // An unknown type, a missing parent and a record of the wrong class all end in null, which
    // callers must expect.
    RDWnd2DBaseCL* control = kind && parent ? kind->makeControl(record, parent) : nullptr;
    // The node is attached only once the constructor has finished, and to every kind of control
    // alike, so the makers leave it out.
    if (control)
        control->AttachNode();
    return control;
}
