// The hero's skill page: its learned skills, then those it has still to learn, five rows a page, each learned one
// with a switch that lets the hero use it or not.
#pragma once

#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Common/GameWnd.h"

class HeroSkill final : public GameWnd {
public:
    static constexpr int kRowsPerPage = 5;

    HeroSkill(const std::string& name, RDWndBaseCL* parent);

    void UpdataSkill();
    /// After the server has told which skills are switched on.
    void UpdataSkillStatus() { UpdataPage(m_curPage); }
    void UpdataPage(int page);
    void UpdataUnknownSkill();
    ItemGUIData* GetItemGUIData(int page, int row, bool& learned);

    void SkillEnble_OnLButtonUp(EventDataD& event);
    void SkillRightBtnUp(EventDataD&) {}

    int GetPageCount() const { return m_pageCount; }

private:
    void ShowRow(int row, ItemGUIData& model, bool learned);

    int m_curPage = 0;
    int m_pageCount = 6;
    int m_learnedCount = 0;  ///< the learned skills that got an entry
    std::vector<ItemGUIDataCL> m_unknownSkills;
};
