// The buttons of a family list's rows, named after their template and their row: "ApplyBtn_0" to "ApplyBtn_9".
// A script makes them itself; a layout gives only the template, from which the missing ones are made a row apart.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

#include <functional>
#include <string>

std::string RowButtonName(const std::string& templateName, int row);
/// The row that ends the button's name, or -1.
int RowOfButton(std::string_view name);
/// Binds every row's button to `onTap` and hides it, and hides the template. Without the template, the missing ones
/// are made at `fallback` with `fallbackImage`.
void MakeRowButtons(RDWnd2DBaseCL& window, const std::string& templateName, int rows,
                    std::function<void(const EventDataD&)> onTap, RDPoint fallback, uint32_t fallbackImage);
