// A modal warning about fighting other players, with a box to tick for not seeing it again.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class PKNotice : public GameWnd {
public:
    static constexpr char kName[] = "PKNotic";

    PKNotice();

private:
    void Check_OnLButtonUp();
    void Btn_OnLButtonUp();

    bool m_optsOut = true;
};
