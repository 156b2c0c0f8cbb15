// The smith's refine: a piece of equipment and its refine stones, refined once or automatically up to a typed level.
// The refine type comes from the window's script, which writes its name into "EnhaceTypeEdit". A request for another
// type than the one the equipment has asks first; the result is the equipment's item notice, which plays a success or
// a failure.
#pragma once

#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/Windows/Item/RefineWnd.h"

#include <map>

class EquimentEnhance : public RefineWnd {
public:
    /// The timer of the automatic steps; 2 ends the result animation.
    static constexpr int kAutoTimer = 3;
    static constexpr int kAnimTimer = 2;

    explicit EquimentEnhance(const std::string& name);

    void Item_MoveIn(ItemGUIData* item) override;
    int16_t MarkerOf(const DATA::Item& item) const override;
    void UpdataProperty() override;
    void UpDatedataM() override;

    void Enhance_OnLButtonUp(EventDataD& event);
    void Auto_OnLButtonUp(EventDataD& event);
    void BuyGeam_OnLButtonUp(EventDataD& event);
    void Close_OnLButtonUp(EventDataD& event);
    /// Checks in order and sends, or asks first when the type changes. Each refusal shows its notice.
    void ItemRefineReq(bool bAuto);
    /// The answer to the type-change question.
    void EnhanceTypeDiffOKCancel(EventDataD& event);
    /// The pending equipment's notice arrived.
    void OnUpdataItem();
    void OnTimer(int id);
    void EnableButton(bool enable);
    int GetItemCanEnhanceTypeIdx(unsigned short itemId) const;
    virtual void UpdataEnhanceTypeList() {}

    uint64_t GetPendingGUID() const { return m_nPendingGUID; }
    int GetMaxLevel() const { return m_nMaxLevel; }

protected:
    EquimentEnhance(const std::string& name, int kind, int slots, Taps taps);

    void ClearSlot(int slot) override;
    void ClearPending();
    /// Ends a result animation that has played out.
    void UpdateAnimation();

    // What the two refine windows do differently.
    virtual int StonesFor(int level) const { return LuaHelp::GetEquipmentEnhanceStoneByLevel(level); }
    virtual int GoldFor(int level) const { return LuaHelp::GetEquipmentEnhanceGoldByLevel(level); }
    /// The text that "EnhaceTypeEdit" shows while no type is chosen.
    virtual int NoTypeText() const;
    /// Steps 10 to 12: whether a request may go; shows the notice when not.
    virtual bool AcceptsTarget(int level, bool bAuto);
    virtual bool AcceptsEquipment(const DATA::Item& data, const Proto::ITEM_INFO& info);
    /// Places an item that the package gives a material position; false ignores it.
    virtual bool PlaceMaterial(int position, const ItemGUIData& item, const DATA::Item& data);
    virtual PreparedForm MakeRefineForm(int type) const;
    virtual void AnswerToConfirmation(MessageBoxCL& box);

    bool m_bAutoEnhance = false;
    std::vector<EnhanceType> m_vecEnhanceType;
    std::vector<ItemCanEnhanceType> m_vecItemCanEnhanceType;
    std::map<std::string, int> m_mapTypeByName;
    std::map<int, std::string> m_mapNameByType;
    std::string m_strAnimName;
    int m_nPendingLevel = 0;
    uint64_t m_nPendingGUID = 0;
    int m_nMaxLevel = 0;

private:
    void SetUp();
    void StartAutoStep();
};
