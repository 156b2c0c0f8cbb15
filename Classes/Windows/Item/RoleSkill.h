// The skill page of the character panel: the player's learned skills, then those of its class that it has still to
// learn, in pages of rows, each with its level, proficiency and hot key. A learned skill can be picked up onto the
// pointer for the skill bar.
#pragma once

#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Common/ListPager.h"

#include <algorithm>

class RoleSkill final : public GameWnd {
public:
    static constexpr int kKeyCount = 16;

    RoleSkill(const std::string& name, RDWndBaseCL* parent);
    ~RoleSkill() override;

    /// Rebuilds both lists and the page count, and shows the current page again.
    void UpdataSkill();
    void UpdataSkillHotKey();
    void UpdataPage(int page);
    /// The model of a row of a page, or null. `learned` tells which list it came from.
    ItemGUIData* GetItemGUIData(int page, int row, bool& learned);
    void UpdataUnknownSkill();

    int GetPageCount() const { return std::max(m_pager.PageCount(), 1); }
    int GetCurPage() const { return m_pager.Position(); }
    int GetRowsPerPage() const { return m_pager.Capacity(); }

private:
    void ReadKeyImages();
    void PrepareRows();
    void HotKey_OnLButtonUp(EventDataD& event);
    void SkillItem_OnLButtonUp(EventDataD& event);
    void ShowRow(int row, ItemGUIData& model, bool learned);
    RDWnd2DBaseCL* RowChild(const char* stem, int row) const;
    /// The last table site that the page shows: five pages of rows.
    int LastSite() const;

    /// The learned skills, then the others; a page is a number of rows.
    ListPager m_pager{30};
    std::array<uint32_t, kKeyCount + 1> m_keyImages{};
    int m_learnedCount = 0;  ///< the learned skills that got an entry
    std::vector<ItemGUIDataCL> m_unknownSkills;
};
