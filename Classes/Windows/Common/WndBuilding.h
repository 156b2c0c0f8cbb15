// How a game window comes by its controls and finds them again. GameWnd wraps these for the usual window.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

/// Whether the area's update folder holds "GUILayout/<name>.lay", which then wins over the window's script.
bool HasLooseLayout(const std::string& name);
/// Runs "<name>.lua" under the window. A missing script counts as a missing control.
void BuildFromScript(RDWnd2DBaseCL& window, const std::string& name);
/// From the loose layout `name`, else from the script of that name; true when it was the layout.
bool BuildFromLayoutOrScript(RDWnd2DBaseCL& window, const std::string& name);

void CenterInParent(RDWnd2DBaseCL& window);

/// The client skips a control that its script lacks. The misses are kept, as "Window\Control", for the window test.
namespace MissingControls {
void Note(const RDWndBaseCL& parent, std::string_view path);
std::vector<std::string> Take();
}  // namespace MissingControls

/// A control that ought to exist, by names joined with backslashes. For an optional one, use FindChild.
template <class T = RDWnd2DBaseCL>
T* FindControl(const RDWndBaseCL* parent, std::string_view path)
{
    if (!parent)
        return nullptr;
    T* control = dynamic_cast<T*>(parent->GetChildM(path));
    if (!control)
        MissingControls::Note(*parent, path);
    return control;
}

/// Replaces the text of any kind of control: edit, rich edit (markup), check box, button, from GBK, the windows' own
/// encoding, whatever its bytes look like. Null is skipped.
void SetControlGbk(RDWndBaseCL* control, std::string_view gbk);
/// The same from UTF-8 (a script's text, a literal of the source), converted whatever its bytes look like.
void SetControlUtf8(RDWndBaseCL* control, std::string_view utf8);
