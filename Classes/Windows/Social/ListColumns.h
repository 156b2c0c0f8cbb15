// The columns of a list box of the social windows, set in one go.
#pragma once

#include <span>

class RDWnd2DListBoxCL;

/// One column for each left edge, and the rows that far below the list's top. Skips a missing list.
void SetListColumns(RDWnd2DListBoxCL* list, std::span<const int> columnsX, int rowOffset);
