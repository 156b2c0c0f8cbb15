// Changes the refine type of a refined equipment for gold and a change material whose grade suits its level. The
// script writes the new type's name into "EnhanceType"; the server answers the form, and the window plays the result.
#pragma once

#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/Windows/Item/RefineWnd.h"

#include <array>
#include <map>

class EnhanceChange final : public RefineWnd {
public:
    static constexpr int kAnimTimer = 2;

    /// The materials by grade, as their item names and key names; each window refills it from the texts.
    static std::array<std::string, kTopGrade + 1>& MaterialNames();
    /// The grade of a material name, or -1.
    static int GetEnhanceChangeMatIdxByName(const std::string& name);

    explicit EnhanceChange(const std::string& name);

    void Item_MoveIn(ItemGUIData* item) override;
    void UpdataProperty() override;
    void UpDatedataM() override;
    void SetImageID(uint32_t imageId) override;
    bool DrawM(ICanvas* canvas) override;

    void ChangeBtn_OnLButtonUp(EventDataD& event);
    void EnhanceChangeOKCancel(EventDataD& event);
    void OnSubmitFormResult(bool bSuccess);
    void ToShopMall_OnLButtonUp(EventDataD& event);
    void Close_OnLButtonUp(EventDataD& event);
    int GetItemCanEnhanceTypeIdx(uint16_t itemId) const;
    void EnableButton(bool enable);
    void OnTimer(int id);
    void UpdataEnhanceTypeList() {}

private:
    void ClearSlot(int slot) override;
    void ClearPending();

    std::vector<EnhanceType> m_vecEnhanceType;
    std::vector<ItemCanEnhanceType> m_vecItemCanEnhanceType;
    std::map<std::string, int> m_mapTypeByName;
    std::map<int, std::string> m_mapNameByType;
    int m_nPendingType = -1;
    uint64_t m_nPendingGUID = 0;
};
