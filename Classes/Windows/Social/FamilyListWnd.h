// The families of the server, ten to a page, each with a button to apply, for a player who has no family yet.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Common/ListPager.h"

namespace Proto {
struct FAMILY_APPLY_INFO;
}

class FamilyListWnd : public GameWnd {
public:
    static constexpr int kRows = 10;

    explicit FamilyListWnd(const std::string& name);

    /// Asks for the page shown.
    void GetFamilyListByPage();
    void UpdateUI_FamilyList();
    /// The row of a row's button, or null.
    const Proto::FAMILY_APPLY_INFO* GetCurSelItem(const RDWndBaseCL* button) const;

    void ApplyBtns_OnLButtonUp(const EventDataD& event);

private:
    ListPager m_pager{kRows};
};
