/*
 * Gives the settings pages one way to connect a named control with a value. The Bind functions
 * show the first value and then report later changes to a callback, while the Show functions only
 * set what is displayed. A control that the layout lacks is skipped without an error, so pages can
 * name controls that only some layouts have.
 */
#include "Classes/Windows/Settings/SettingPage.h"

#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DComboBoxCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DSlideCL.h"

std::string SettingPage::Numbered(std::string_view stem, size_t number)
{
    // The stem "Check" and the number 3 give "Check3".
    return std::string(stem) + std::to_string(number);
}

void SettingPage::BindCheck(std::string_view name, bool checked, std::function<void(bool)> onChange)
{
    auto* check = Child<RDWnd2DCheckCL>(name);
    if (!check)
        return;
    // The value is set before the handler is bound, so showing it cannot count as a change by the
    // player. The text and slider bindings keep the same order.
    check->SetCheckM(checked);
    // The handler holds a plain pointer to the control, so it must not be called once that control
    // is gone.
    Bind(name, WndEvent::CheckChange, [check, onChange] { onChange(check->GetCheckM()); });
}

void SettingPage::BindText(std::string_view name, const std::string& text,
                           std::function<void(const std::string&)> onChange, int limit)
{
    auto* edit = Child<RDWnd2DEditCL>(name);
    if (!edit)
        return;
    // A limit of 0 or less leaves the field's own limit in place.
    if (limit > 0)
        edit->SetMaxCharNum(limit);
    edit->SetGbkText(text);
    Bind(name, WndEvent::EditStrChange, [edit, onChange] { onChange(edit->GetTextM()); });
}

void SettingPage::BindNumber(std::string_view name, int value, std::function<void(int)> onChange, int limit)
{
    if (auto* edit = FindChild<RDWnd2DEditCL>(name))
        edit->SetBNumber(true);
    // The callback gets the bare converted number. Checking its range is up to the page, as the
    // joystick's page does by clamping.
    const auto onText = [onChange](const std::string& text) { onChange(StringHelper::stringToInt(text)); };
    BindText(name, std::to_string(value), onText, limit);
}

void SettingPage::BindSlider(std::string_view name, int percent, std::function<void(int)> onChange)
{
    auto* slider = Child<RDWnd2DSlideCL>(name);
    if (!slider)
        return;
    slider->SetPercent(percent);
    Bind(name, WndEvent::SlideChange, [slider, onChange] { onChange(slider->GetPercent()); });
}

// Returns the control so that the caller can add the lines, or null if the layout has none.
RDWnd2DComboBoxCL* SettingPage::BindCombo(std::string_view name, std::function<void(int)> onChange)
{
    constexpr int kTextInset = 4;
    auto* combo = Child<RDWnd2DComboBoxCL>(name);
    if (!combo)
        return nullptr;
    if (RDWnd2DEditCL* edit = combo->GetEditM())
        edit->SetPosM(kTextInset, 0);
    Bind(name, WndEvent::ComboSelectChange, [combo, onChange] { onChange(combo->GetCurSelect()); });
    return combo;
}

// For boxes whose changes are handled elsewhere, such as in a page's script; no handler is bound
// here.
void SettingPage::ShowCheck(std::string_view name, bool checked) const
{
    if (auto* check = FindChild<RDWnd2DCheckCL>(name))
        check->SetCheckM(checked);
}

void SettingPage::ShowPercent(std::string_view name, int percent) const
{
    if (auto* slider = FindChild<RDWnd2DSlideCL>(name))
        slider->SetPercent(percent);
}

void SettingPage::ColorTitle(std::string_view name) const
{
    if (RDWndBaseCL* control = FindChildM(name))
        control->SetTextColorM(kLayoutTitleColor);
}
