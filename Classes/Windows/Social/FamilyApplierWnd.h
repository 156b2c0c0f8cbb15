// The players who asked to join the family, ten to a page, each with an accept and a refuse button, and a button
// that refuses them all.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Common/ListPager.h"

namespace Proto {
struct APPLICANTS_INFO;
}

class RDWnd2DButtonCL;

class FamilyApplierWnd : public GameWnd {
public:
    static constexpr int kRows = 10;

    explicit FamilyApplierWnd(const std::string& name);

    /// Asks for the page shown.
    void GetAppliersByPage();
    void UpdateUI_Appliers();
    /// The row of a row's button, or null.
    const Proto::APPLICANTS_INFO* GetCurSelItem(const RDWndBaseCL* button) const;
    const ListPager& GetPager() const { return m_pager; }

    void ClearList_OnLButtonUp();
    void AcceptBtns_OnLButtonUp(const EventDataD& event);
    void RefuseBtns_OnLButtonUp(const EventDataD& event);

private:
    ListPager m_pager{kRows};
};
