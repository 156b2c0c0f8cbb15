// The window of each kind of control, and what its attributes do to it.
// Attributes apply in the order of their names, but for those that others depend on; forms rely on that order.
#include "Classes/LuaCom/Forms/GUICtrl.h"

#include "Classes/App/Tools.h"
#include "Classes/LuaCom/Forms/RDDialog.h"
#include "Classes/LuaCom/Forms/RDItemCtrlBackImage.h"
#include "Classes/LuaCom/Forms/RDScrollWnd.h"
#include "Classes/Windows/Common/WndBuilding.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DComboBoxCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DRadioCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/RichText/RDWnd2DStaticCL.h"

#include <algorithm>

namespace {

// Rich edits and static texts start as a 30 by 30 square, until "w" and "h" resize them.
constexpr int kRichEditSide = 30;
constexpr RDSize kComboEditSize{60, 20};
constexpr int kComboListLength = 150;
// Used when an animated "image" gives no interval of its own.
constexpr int kFrameIntervalMs = 100;
constexpr int kBigIconType = 10;

/// Passes an attribute that is present to a setter.
template <class Window, class Value, class Setter>
void Apply(Window& window, const std::optional<Value>& value, Setter setter)
{
    // The test is for presence, not for truth: a given false or 0 still reaches the setter. An
    // absent attribute calls nothing, so the window keeps its present value when a form is applied
    // over it again.
    if (value)
        std::invoke(setter, window, *value);
}

// The part common to all kinds. UpdateProperty runs it before the kind's own function, which may
// therefore rely on the size set here, as centring a dialog and sizing a combo box do.
void UpdateWnd(RDWnd2DBaseCL& window, const FormAttributes& form)
{
    // There are three cases: true and false switch dragging on and off, while an absent "drag"
    // leaves it alone.
    if (const auto drag = form.Truth("drag"))
        *drag ? window.SetMoveWithLBM() : window.SetNoMoveWithBM();
    Apply(window, form.Truth("enable"), &RDWndBaseCL::SetEnableM);
    Apply(window, form.Truth("esc_close"), &RDWndBaseCL::SetIsESCClose);
    // Height and width are set one at a time, each with the other side read back from the window,
    // so a form may give only one of them. A 100 by 50 window with h 80 and w 200 becomes 100 by
    // 80 here and 200 by 80 further down.
    if (const auto height = form.Distance("h"))
        window.SetSizeM(window.GetSizeM().width, *height);
    Apply(window, form.Number("param"), &RDWndBaseCL::SetWndParam);
    Apply(window, form.Truth("revmsg"), &RDWndBaseCL::SetCanRevMsg);
    Apply(window, form.Text("tip"), &RDWnd2DBaseCL::SetHint);
    Apply(window, form.Text("tipex"), &RDWnd2DBaseCL::SetTipInfo);
    Apply(window, form.Truth("visible"), &RDWndBaseCL::SetVisibleM);
    if (const auto width = form.Distance("w"))
        window.SetSizeM(*width, window.GetSizeM().height);
    // Each coordinate keeps the other one, as with the size.
    if (const auto x = form.Distance("x"))
        window.SetPosM(*x, window.GetPosM().y);
    if (const auto y = form.Distance("y"))
        window.SetPosM(window.GetPosM().x, *y);
}

// A comma is what tells a list from a single image; an absent "image" counts as no list.
bool NamesSeveralImages(const FormAttributes& form)
{
    return form.Text("image").value_or("").find(',') != std::string::npos;
}

void SetFrame(RDWnd2DImageCL& image, const FormAttributes& form)
{
    std::array<uint32_t, 9> id{};
    const std::vector<std::string> pieces = form.List("image");
    // A frame needs exactly nine images. With eight or ten the window keeps the frame or image it
    // had, since nothing has been set yet.
    if (pieces.size() != id.size())
        return;
    std::ranges::transform(pieces, id.begin(), StringHelper::stringToUint);
    image.SetAroundImage(id[0], id[1], id[2], id[3], id[4], id[5], id[6], id[7], id[8]);
}

void UpdateDialog(RDDialog& dialog, const FormAttributes& form)
{
    // Unlike most attributes this one is written even when absent: an empty optional does not
    // equal true, so leaving "fitsize" out switches it off.
    dialog.SetFitSize(form.Truth("fitsize") == true);
    // Centring overrides the "x" and "y" already applied and needs the final size. On a 1000 by
    // 600 screen a 400 by 300 dialog goes to (300, 150). "savepos" is read further down, so the
    // form that first sets it still centres the dialog, and only later passes leave the position
    // alone.
    if (form.Truth("center") == true && !dialog.GetSavePos()) {
        const RDSize screen = RDGetUIManager()->GetRootWnd()->GetSizeM();
        dialog.SetPosM((screen.width - dialog.GetSizeM().width) / 2, (screen.height - dialog.GetSizeM().height) / 2);
    }
    Apply(dialog, form.Truth("close"), &RDDialog::SetHasCloseButton);
    Apply(dialog, form.Color("color"), &RDDialog::SetImageColor);
    // A list becomes a nine-piece frame; anything else is read as a single image.
    if (NamesSeveralImages(form))
        SetFrame(dialog, form);
    else
        Apply(dialog, form.Image("image"), &RDDialog::SetImageID);
    Apply(dialog, form.Text("npc"), &RDDialog::TieToNpc);
    // This only ever switches saving on. A later form with "savepos" false or absent does not take
    // it back.
    if (form.Truth("savepos") == true)
        dialog.SetSavePos();
    Apply(dialog, form.Text("title"), &RDDialog::SetTextM);
    Apply(dialog, form.Color("title_color"), &RDDialog::SetTextColorM);
    // Takes effect only for the number 1 and a dialog that already has an area; any other value
    // leaves the dialog as it is.
    if (form.Number("magic") == 1 && dialog.GetSizeM().width > 0 && dialog.GetSizeM().height > 0)
        dialog.SetMagicUI(1);
}

void UpdateButton(RDWnd2DButtonCL& button, const FormAttributes& form)
{
    Apply(button, form.Image("image"), &RDWnd2DButtonCL::SetImageID);
    Apply(button, form.Truth("page_btn"), &RDWnd2DButtonCL::SetIsActivePageBtn);
    Apply(button, form.Truth("shine"), &RDWnd2DButtonCL::SetButtonShine);
    Apply(button, form.Text("text"), &RDWnd2DButtonCL::SetTextM);
    Apply(button, form.Color("text_color"), &RDWnd2DButtonCL::SetTextColorM);
}

void UpdateCheck(RDWnd2DCheckCL& check, const FormAttributes& form)
{
    Apply(check, form.Image("image"), &RDWnd2DCheckCL::SetImageID);
    Apply(check, form.Truth("auto_change"), &RDWnd2DCheckCL::SetAutoChange);
    Apply(check, form.Truth("checked"), &RDWnd2DCheckCL::SetCheckM);
    Apply(check, form.Text("text"), &RDWnd2DCheckCL::SetText);
    Apply(check, form.Color("text_color"), &RDWnd2DCheckCL::SetTextColorM);
}

void UpdateRadio(RDWnd2DRadioCL& radio, const FormAttributes& form)
{
    Apply(radio, form.Image("image"), &RDWnd2DRadioCL::SetImageID);
}

/// "image,interval,repeats,script", of which only the first is needed.
void SetAnimation(RDWnd2DImageCL& image, const FormAttributes& form)
{
    // For example "1200,80,3,done" shows image 1200 with an interval of 80, 3 repeats and the
    // script "done", while "1200" alone gets an interval of 100, 0 repeats and no script.
    const std::vector<std::string> pieces = form.List("image");
    // The image is left untouched when the list is empty, has more than four pieces or begins with
    // something that reads as 0.
    if (pieces.empty() || pieces.size() > 4 || StringHelper::stringToUint(pieces[0]) == 0)
        return;
    const auto number = [&](size_t i, int absent) {
        // The default stands in only for a piece beyond the end of the list; a piece that is there
        // is converted as it stands.
        return i < pieces.size() ? StringHelper::stringToInt(pieces[i]) : absent;
    };
    image.SetImageID(StringHelper::stringToUint(pieces[0]));
    image.SetAnimateEnable(true, number(1, kFrameIntervalMs), number(2, 0), pieces.size() > 3 ? pieces[3] : "");
}

void SetPicture(RDWnd2DImageCL& image, const FormAttributes& form, uint32_t imageId)
{
    // A given "type" decides before the comma does. Only without one does a list mean a frame, so
    // an animation, whose list has commas too, must name its type. The frame and the animation
    // read "image" again as a list and ignore `imageId`.
    const auto type = form.Text("type");
    if (type == "around" || (!type && NamesSeveralImages(form))) {
        SetFrame(image, form);
    } else if (type == "animate") {
        SetAnimation(image, form);
    } else if (type == "flat") {
        // The size is taken before the image and draw type change and put back afterwards, so the
        // picture ends with the size the form gave it, whatever those two calls do to it.
        const RDSize size = image.GetSizeM();
        image.SetImageID(imageId);
        image.SetImageDrawType(RDWnd2DImageCL::kDrawNothing);
        image.SetSizeM(size.width, size.height);
    } else {
        // Also the way of a "type" that is none of the above, even if "image" is a list.
        image.SetImageID(imageId);
    }
}

void UpdateImage(RDWnd2DImageCL& image, const FormAttributes& form)
{
    Apply(image, form.Truth("fitsize"), &RDWnd2DImageCL::SetFitSize);
    Apply(image, form.Number("check_point"), &RDWnd2DImageCL::SetCheckTexturePoint);
    Apply(image, form.Truth("gray"), &RDWnd2DImageCL::SetGrayImage);
    // "type" has no effect by itself: it is looked at only when the same form gives an image.
    if (const auto imageId = form.Image("image"))
        SetPicture(image, form, *imageId);
    Apply(image, form.Color("image_color"), &RDWnd2DImageCL::SetImageColor);
}

/// Centring replaces all other flags.
void Align(RDWnd2DBaseCL& window, const FormAttributes& form, uint32_t centerFlag)
{
    // "left" removes just the centring flag and does not bring back flags that an earlier "center"
    // replaced. Any other value, or none, changes nothing. The flag is a parameter because plain
    // and rich edits each have their own.
    if (form.Text("align") == "left")
        window.RemoveFlagsM(centerFlag);
    else if (form.Text("align") == "center")
        window.SetFlagsM(centerFlag);
}

void UpdateEdit(RDWnd2DEditCL& edit, const FormAttributes& form)
{
    Align(edit, form, RDWnd2DEditCL::kCenterHorizontally);
    Apply(edit, form.Truth("canedit"), &RDWnd2DEditCL::SetCanEdit);
    Apply(edit, form.Number("limit"), &RDWnd2DEditCL::SetMaxCharNum);
    Apply(edit, form.Text("text"), &RDWnd2DEditCL::SetTextM);
    Apply(edit, form.Color("text_color"), &RDWnd2DEditCL::SetTextColor);
    // Both modes are only switched on here; applying a form with another type later does not
    // switch them off.
    if (form.Text("type") == "password")
        edit.SetIsPassWord(true);
    else if (form.Text("type") == "number")
        edit.SetBNumber(true);
}

/// Also for a static text, which has only some of these attributes.
void UpdateRichEdit(RDWnd2DRichEditCL& edit, const FormAttributes& form)
{
    // Colour, font and alignment are in place before the text goes in at the end. The text is
    // handed over as UTF-8, as the form holds it.
    Apply(edit, form.Color("text_color"), &RDWnd2DRichEditCL::SetDefaultTextColor);
    Apply(edit, form.Text("font"), &RDWnd2DRichEditCL::SetCurFont);
    Align(edit, form, kRichEditCenterItems);
    Apply(edit, form.Truth("canedit"), &RDWnd2DRichEditCL::SetEditEnable);
    if (const auto text = form.Text("text"))
        SetControlUtf8(&edit, *text);
}

// Text made of digits alone is an id, anything else a key name: "120" is looked up by number,
// "120a" by name. The name is converted from the form's UTF-8 to GBK for the lookup. Callers must
// expect null, both for an unknown item and for a missing table.
const DATA::Item* FindItem(const std::string& idOrName)
{
    DATA::ItemConfig* items = DBManager::GetInstance()->GetItemConfig();
    if (!items)
        return nullptr;
    // Ids are narrowed to 16 bits for the table, so they have to lie between 0 and 65535.
    if (idOrName.find_first_not_of("0123456789") == std::string::npos)
        return items->Get(static_cast<uint16_t>(StringHelper::stringToUint(idOrName)));
    return items->GetByKeyName(StringHelper::convertUTF8ToGBK(idOrName, true));
}

void UpdateItemData(ItemGUIData& data, const FormAttributes& form)
{
    // Absent attributes write back the value already there, which keeps the data of a cell that is
    // updated again.
    data.m_nCount = form.Number("count").value_or(data.m_nCount);
    const auto wanted = form.Text("init_item");
    // If the item is not found, the cell keeps the one it had; an unknown name does not empty it.
    if (const DATA::Item* item = wanted ? FindItem(*wanted) : nullptr) {
        // The GUID is cleared together with the new icon and id, or the cell would keep the
        // identity of the item it held before.
        data.m_nGUID = 0;
        data.m_nIconID = item->icon;
        data.m_nConfigID = item->id;
    }
    // RDItemCtrlBackImage starts with this flag set, so a form has to say "invalid" false to clear
    // it.
    data.m_bGameFlag = form.Truth("invalid").value_or(data.m_bGameFlag);
    if (const auto bound = form.Truth("is_bound"))
        data.m_nGameByte = *bound;
}

void UpdateItemCtrl(RDWnd2DItemCtrl& cell, const FormAttributes& form)
{
    Apply(cell, form.Truth("auto_manage"), &RDWnd2DItemCtrl::SetItemDataAutoManager);
    if (const auto big = form.Truth("big_icon"))
        cell.SetBigIconType(*big ? kBigIconType : 0);
    // A cell may have no item data; its other attributes still apply.
    if (ItemGUIData* data = cell.GetItemData())
        UpdateItemData(*data, form);
    // The offset needs both parts; one alone is ignored.
    if (form.Distance("offx") && form.Distance("offy"))
        cell.SetBigIconOffset(*form.Distance("offx"), *form.Distance("offy"));
    Apply(cell, form.Truth("rbtn_use"), &RDWnd2DItemCtrl::SetRBtnUse);
    // Only the form's own cell class has a back. Another item control found under this name skips
    // the attribute.
    if (auto* backed = dynamic_cast<RDItemCtrlBackImage*>(&cell))
        Apply(*backed, form.Truth("use_back"), &RDItemCtrlBackImage::SetUseBack);
}

/// "text,value,colour"
void AddComboRow(RDWnd2DComboBoxCL& combo, const std::string& row)
{
    std::vector<std::string> fields = StringHelper::stringSplit(row, ',');
    // Makes the three indexes below valid for a short row and drops fields beyond the third:
    // "Sword, 5" gets an empty colour.
    fields.resize(3);
    // Spaces are stripped from the value and the colour only, so " 5" reads as 5; the text keeps
    // its own.
    std::erase(fields[1], ' ');
    std::erase(fields[2], ' ');
    // A row without text adds nothing, which also covers an empty row left by a stray semicolon.
    if (!fields[0].empty())
        combo.AddString(StringHelper::convertUTF8ToGBK(fields[0], true), StringHelper::stringToInt(fields[1]),
                        Tools::GetColor(fields[2]));
}

void UpdateComboBox(RDWnd2DComboBoxCL& combo, const FormAttributes& form)
{
    // Without an image, the edit part is stretched over the whole box, using the size that
    // UpdateWnd has just applied.
    if (const auto imageId = form.Image("image"))
        combo.SetImageID(*imageId);
    else
        combo.SetEditSizeM(combo.GetSizeM().width, combo.GetSizeM().height);
    // Rows are separated by semicolons and appended to those the box already holds.
    for (const std::string& row : StringHelper::stringSplit(form.Text("content").value_or(""), ';'))
        AddComboRow(combo, row);
    if (const auto fill = form.Image("fill_image"))
        combo.SetListFillImage(*fill, true);
    Apply(combo, form.Distance("length"), &RDWnd2DComboBoxCL::SetListLengthM);
    Apply(combo, form.Text("text"), &RDWnd2DComboBoxCL::SetTextM);
    Apply(combo, form.Color("text_color"), &RDWnd2DComboBoxCL::SetTextColorM);
}

/// A window that was there before the form may be of another class; it then keeps what it has.
template <class Control>
void UpdateAs(RDWnd2DBaseCL& window, const FormAttributes& form, void (*update)(Control&, const FormAttributes&))
{
    // The cast checks the real class of the window, not the kind the form claims. On a mismatch
    // only the common attributes and the events take effect.
    if (auto* control = dynamic_cast<Control*>(&window))
        update(*control, form);
}

// Hands back the same pointer in its own type, so that a new window can be wrapped in a return
// statement. "revmsg" can make the window touchable again.
template <class Control>
Control* Untouchable(Control* control)
{
    control->SetCanRevMsg(false);
    return control;
}

// Edits start as plain display texts: locked, white and deaf to touches. A form that wants input
// has to set both "canedit" and "revmsg".
RDWnd2DBaseCL* ReadOnly(RDWnd2DRichEditCL* edit)
{
    edit->SetEditEnable(false);
    edit->SetCurFont(RDWnd2DBaseCL::kSystemFont);
    edit->SetDefaultTextColor(kOpaqueWhite);
    return Untouchable(edit);
}

RDWnd2DBaseCL* ReadOnly(RDWnd2DEditCL* edit)
{
    edit->SetCanEdit(false);
    edit->SetTextColor(kOpaqueWhite);
    return Untouchable(edit);
}

}  // namespace

// Creates the window with the defaults of its kind, mostly zeros for image and position.
// Attributes are left to UpdateProperty, except for "scroll", which decides the class.
RDWnd2DBaseCL* GUICtrl::MakeWindow(RDWndBaseCL* parent) const
{
    switch (m_nType) {
    case kDialog:
        return new RDDialog(m_strName, parent);
    case kButton:
        return new RDWnd2DButtonCL(m_strName, parent, 0, 0, 0);
    case kCheck:
        return new RDWnd2DCheckCL(m_strName, parent, 0, "checkBox", 0, 0);
    case kRadio:
        return new RDWnd2DRadioCL(m_strName, parent, 0, 0, 0);
    case kImage: {
        auto* image = new RDWnd2DImageCL(m_strName, parent, 0, 0, 0);
        // The texture point check is off at first; "check_point" sets it.
        image->SetCheckTexturePoint(0);
        return Untouchable(image);
    }
    case kEdit:
        return ReadOnly(new RDWnd2DEditCL(m_strName, parent, 0, 0, 0, 0));
    case kRichEdit:
        return ReadOnly(new RDWnd2DRichEditCL(m_strName, parent, 0, 0, kRichEditSide, kRichEditSide));
    case kStatic:
        return ReadOnly(new RDWnd2DStaticCL(m_strName, parent, "", kOpaqueBlack, 0, 0, kRichEditSide, kRichEditSide));
    case kItemCtrl:
        return new RDItemCtrlBackImage(m_strName, parent);
    case kComboBox:
        return new RDWnd2DComboBoxCL(m_strName, parent, 0, 0, 0, kComboEditSize.width, kComboEditSize.height,
                                     kComboListLength);
    default:
        // "scroll" is read only when the window is made, because it picks the class. Changing it
        // on an existing window has no effect through UpdateProperty.
        return m_attributes.Truth("scroll") == true ? new RDScrollWnd(m_strName, parent)
                                                    : new RDWnd2DBaseCL(m_strName, parent);
    }
}

// The order matters: common attributes, window events, the kind's attributes, then control events.
// Window handlers are thus already registered while the kind's setters run, whereas on the first
// pass a control handler cannot be reached by setting, say, the text or the checked state.
void GUICtrl::UpdateProperty(RDWnd2DBaseCL& window) const
{
    UpdateWnd(window, m_attributes);
    for (const auto& [event, function] : m_mapWndEvent)
        window.RegistScriptEvent(event, function);

    // clang-format off
    switch (m_nType) {
    case kDialog: UpdateAs(window, m_attributes, UpdateDialog); break;
    case kButton: UpdateAs(window, m_attributes, UpdateButton); break;
    case kCheck: UpdateAs(window, m_attributes, UpdateCheck); break;
    case kRadio: UpdateAs(window, m_attributes, UpdateRadio); break;
    case kImage: UpdateAs(window, m_attributes, UpdateImage); break;
    case kEdit: UpdateAs(window, m_attributes, UpdateEdit); break;
    // Static texts share the rich edit's function, through a cast to the rich edit class.
    case kRichEdit:
    case kStatic: UpdateAs(window, m_attributes, UpdateRichEdit); break;
    case kItemCtrl: UpdateAs(window, m_attributes, UpdateItemCtrl); break;
    case kComboBox: UpdateAs(window, m_attributes, UpdateComboBox); break;
    default: break;
    }
    // clang-format on
    for (const auto& [event, function] : m_mapCtrlEvent)
        window.RegistScriptEvent(event, function);
}
