// A modal warning about fighting other players, shown before the player leaves peace: OK switches to the chosen
// attack mode, Cancel stays in peace. A box to tick keeps it from coming again.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class PKNotice : public GameWnd {
public:
    static constexpr char kName[] = "PKNotic";

    /// The attack mode that OK switches to.
    explicit PKNotice(int attackMode);

private:
    void Check_OnLButtonUp();
    void Btn_OnLButtonUp();

    int m_attackMode;
    bool m_optsOut = true;
};
