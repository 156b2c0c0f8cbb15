// The achievement window: the achievements of the table in a tree by type, each marked with its state, the selected
// one's description and awards, the overall progress, and the claim of a finished achievement's award.
#pragma once

#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Common/GameWnd.h"
#include "Foundation/Drawing/RDTypes.h"

#include <array>
#include <map>

class RDWnd2DScrollBarVCL;
class RDWnd2DTreeCtrlCL;
class RDWnd2DTreeCtrlItem;

class AchieveWnd final : public GameWnd {
public:
    static constexpr int kItemAwards = 4;

    explicit AchieveWnd(const std::string& name);
    ~AchieveWnd() override;

    /// The states have changed: the tree's marks, then the controls.
    void UpdateUI();
    /// Selects the achievement of that decimal id, and its type.
    void SetOpenUILinkParam(const std::string& param);
    /// The type of the first group that holds the achievement; -1 when none does.
    static int GetGroupIdByAchieveId(int achieveId);
    void InitSelect();
    /// The tree's top line for the bar's position, with `hidden` lines below the view.
    static int ScrollTopLine(int hidden, int position, int low, int high);

    int GetSelectedType() const { return m_selectedType; }

    void GetAwardBtn_OnLButtonUp();
    void Tree_OnClick();
    void Tree_OnTopChange();
    void Tree_OnScrollChange();
    void OnTimer(int timerId);

private:
    void MakeTree();
    void UpdateTreeList();
    void UpdateCtrls();
    void ShowProgress();
    void ShowAwards();
    void ShowItemAward(int index, const char* itemName, int count, int bind);
    RDWnd2DTreeCtrlItem* NodeAt(RDWnd2DTreeCtrlItem& parent, int index);
    RDWnd2DTreeCtrlCL* Tree() const;
    /// The lines below the tree's view; with none, both go back to the top.
    int HiddenTreeLines(RDWnd2DTreeCtrlCL*& tree, RDWnd2DScrollBarVCL*& bar) const;

    std::array<ItemGUIDataCL, kItemAwards> m_items;
    /// Where the experience, the gold and the bound gold stand as built, caption and number: the amounts shown take
    /// these places in that order, so that an amount left out leaves no gap.
    std::array<std::pair<RDPoint, RDPoint>, 3> m_amountPlaces{};
    std::map<const RDWnd2DTreeCtrlItem*, int> m_nodeValues;  // a type's key, or an achievement's id
    int m_selectedType = -1;
    int m_selectedAchieve = 0;
};
