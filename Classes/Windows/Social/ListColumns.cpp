/*
 * Applies a column layout to a list box; the number of edges sets the column count, so {0, 72,
 * 250, 372} gives four columns.
 */
#include "Classes/Windows/Social/ListColumns.h"

#include "QVGUI/Controls/RDWnd2DListBoxCL.h"

void SetListColumns(RDWnd2DListBoxCL* list, std::span<const int> columnsX, int rowOffset)
{
    if (!list)
        return;
    list->SetColumnNum(static_cast<int>(columnsX.size()));
    for (size_t column = 0; column < columnsX.size(); ++column)
        list->SetColumnPos(static_cast<int>(column), columnsX[column]);
    list->SetOffsetY(rowOffset);
}
