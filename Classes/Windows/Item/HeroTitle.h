// The hero's twin of the title page, on a list: the titles that the hero owns, then those that it can still earn,
// the description of the chosen one, and the buttons that show it over the hero or hide the shown one.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class RDWnd2DListBoxCL;

class HeroTitle final : public GameWnd {
public:
    HeroTitle(const std::string& name, RDWndBaseCL* parent);

    void TitleDataUpdata();
    void UpDatedataM() override;

    void ShowTitle_OnLButtonUp();
    void HideTitle_OnLButtonUp();
    void TitleLB_OnSelectChange();

private:
    RDWnd2DListBoxCL* List() const;
    /// The title of the selected row, and whether the hero owns it; 0 without a selection.
    std::pair<uint16_t, bool> Selected() const;
};
