// The title page of the character panel: the titles that the player owns, then those that it can still earn, the
// description of the chosen one, and the buttons that show it above the character or hide the shown one.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

#include <set>

class PlayerTitle final : public GameWnd {
public:
    static constexpr int kButtonCount = 100;

    PlayerTitle(const std::string& name, RDWndBaseCL* parent);

    /// After a title was won or lost.
    void TitleDataUpdata();
    void UpDatedataM() override;

    void ShowTitle_OnLButtonUp();
    void HideTitle_OnLButtonUp();
    void TitleLB_OnSelectChange(EventDataD& event);

    int GetSelected() const { return m_selected; }

    // What the hero's twin shares.

    /// A title drawn in this colour is one that the role does not own.
    static RDColor NotOwnedColor();
    /// Shows the title over the role, or with 0 hides the shown one.
    static void SendTitle(uint16_t id);
    /// The name of the title, or nothing for 0 and an unknown one. GBK.
    static std::string NameOf(int id);

private:
    bool IsNotOwned(int button) const;

    std::map<int, int> m_buttons;  ///< button number -> title entry; the low 16 bits are the title's id
    std::set<int> m_notOwned;      ///< the buttons drawn in the not-owned colour
    int m_selected = 0;
};
