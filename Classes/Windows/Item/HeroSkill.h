// The hero's skill page: its learned skills, then those it has still to learn, five rows a page, each learned one
// with a switch that lets the hero use it or not.
#pragma once

#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Common/ListPager.h"

#include <algorithm>

class HeroSkill final : public GameWnd {
public:
    static constexpr int kRowsPerPage = 5;

    HeroSkill(const std::string& name, RDWndBaseCL* parent);

    void UpdataSkill();
    /// After the server has told which skills are switched on.
    void UpdataSkillStatus() { UpdataPage(m_pager.Position()); }
    void UpdataPage(int page);
    void UpdataUnknownSkill();
    ItemGUIData* GetItemGUIData(int page, int row, bool& learned);

    void SkillEnble_OnLButtonUp(EventDataD& event);
    void SkillRightBtnUp(EventDataD&) {}

    int GetPageCount() const { return std::max(m_pager.PageCount(), 1); }
    int GetCurPage() const { return m_pager.Position(); }

private:
    void ShowRow(int row, ItemGUIData& model, bool learned);

    /// The learned skills, then the others.
    ListPager m_pager{kRowsPerPage};
    int m_learnedCount = 0;  ///< the learned skills that got an entry
    std::vector<ItemGUIDataCL> m_unknownSkills;
};
