// The server's top lists: levels (all, warriors, mages, taoists) and charm (all, men, women), chosen in a two-group
// accordion, with up to a hundred players and the player's own place. The rank store fills and refreshes it.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Common/RowMenu.h"

#include <string_view>

class RDWnd2DListBoxCL;
class RankWndMenu;

class RankWnd : public GameWnd {
public:
    static constexpr int kNoType = 14;

    explicit RankWnd(const std::string& name);

    /// Shows the current rank type, asking the store, which asks the server for a missing or stale list.
    void UpdateUI();
    void SetRankType(int type) { m_rankType = type; }
    int GetRankType() const { return m_rankType; }
    int GetExpandedGroup() const { return m_expandedGroup; }

    /// Opens the named group's sub-buttons below it, or folds them when they are open, and folds the other group.
    void ButtonExpand(std::string_view groupName);
    /// Lights the sub-button of that name in the open group.
    void ButtonHlight(std::string_view buttonName);
    /// 0 tells the name, 1 the guild, 2 asks the server about the player of the selected row.
    void OnMenuItemClick(int item);

private:
    RDWnd2DListBoxCL* GetList() const;
    void BTN_RANK_OnLButtonDown(EventDataD& event);
    void OnRanklistRButtonClick();

    int m_rankType = kNoType;
    int m_expandedGroup = 0;
    RowMenu<RankWndMenu> m_menu;
};
