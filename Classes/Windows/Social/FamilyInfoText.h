// The family's message log in a page's rich edit: each line without the codes that a player's name may carry.
#pragma once

#include <string_view>

class RDWnd2DRichEditCL;

/// Replaces the content with the GBK log and scrolls to its end.
void ShowFamilyInfo(RDWnd2DRichEditCL* edit, std::string_view log);
