// The dialog in which the leader rewrites the family's notice.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class FamilyNoticeEditWnd : public GameWnd {
public:
    static constexpr int kNoticeChars = 900;

    explicit FamilyNoticeEditWnd(const std::string& name);

    void ConfirmBtn_OnLButtonUp();
    void CloseCancelBtn_OnLButtonUp();
};
