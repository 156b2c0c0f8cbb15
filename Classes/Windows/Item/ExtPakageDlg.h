// The slots of the bags that enlarge the package; a child of the package window.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class ExtPakageDlg : public GameWnd {
public:
    static constexpr char kName[] = "ExtPackageDlg";

    ExtPakageDlg(const std::string& name, RDWndBaseCL* parent);

    void UpdateDataTOGUI();
};
