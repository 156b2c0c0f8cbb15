// The card of one family member beside the family window: name, level, title, three numbers and the joining date.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

namespace Proto {
struct MEMBER_INFO;
}

class FamilyMemberInfoWnd : public GameWnd {
public:
    static constexpr int kEditCount = 7;

    FamilyMemberInfoWnd(const std::string& name, RDWndBaseCL* parent);

    /// Shows the card with the member's fields.
    void UpdateUI(const Proto::MEMBER_INFO& member);
    void CloseBtn_OnLButtonUp() { SetVisibleM(false); }
};
