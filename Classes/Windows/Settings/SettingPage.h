// The base of the settings dialog's pages: shows a value in a control, and hands its changes on.
// A page lies over the whole dialog, so it keeps no size of its own and only its controls take touches.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class RDWnd2DComboBoxCL;

class SettingPage : public GameWnd {
protected:
    using GameWnd::GameWnd;

    /// Of the check boxes' titles on a page that came from a layout.
    static constexpr RDColor kLayoutTitleColor = 0xFFE6E06C;

    /// The name of one of a row of controls: "Check3".
    static std::string Numbered(std::string_view stem, size_t number);

    // Each skips a missing control.

    void BindCheck(std::string_view name, bool checked, std::function<void(bool)> onChange);
    /// Texts are GBK. A limit counts bytes; 0 leaves the field's own.
    void BindText(std::string_view name, const std::string& text, std::function<void(const std::string&)> onChange,
                  int limit = 0);
    /// The field takes only digits.
    void BindNumber(std::string_view name, int value, std::function<void(int)> onChange, int limit = 0);
    void BindSlider(std::string_view name, int percent, std::function<void(int)> onChange);
    /// Answers the box, for its rows to be added.
    RDWnd2DComboBoxCL* BindCombo(std::string_view name, std::function<void(int row)> onChange);

    /// These two raise no event, and the control is optional.
    void ShowCheck(std::string_view name, bool checked) const;
    void ShowPercent(std::string_view name, int percent) const;
    void ColorTitle(std::string_view name) const;
};
