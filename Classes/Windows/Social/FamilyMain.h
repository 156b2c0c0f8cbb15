// The first page of the family window: the notice, the family's message log and founding date, and the buttons
// that edit the notice and dismiss the family (which the family window binds).
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class FamilyMain : public GameWnd {
public:
    FamilyMain(const std::string& name, RDWnd2DBaseCL* parent);

    /// The notice is UTF-8.
    void ShowNotice(const std::string& notice);
    /// The log is GBK.
    void ShowInfo(const std::string& log);

private:
    void RichEdit_OnPosChange();
};
