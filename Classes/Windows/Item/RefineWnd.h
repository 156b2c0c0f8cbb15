// The base of the smith's workbenches: refining, identification, changing and moving a refine, and the mount's
// identification and restoration. Each holds a few slots that items from the package enter, checks what the player
// asks for in a fixed order, and sends a script form; the server's item notices show the result.
//
// A workbench opened by a character's form closes itself once that character is out of reach, unless the form's
// free ("Ex") variant cleared the tie.
#pragma once

#include "Classes/DataMgr/ItemGUIDataCL.h"
#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Item/ItemWindowBase.h"

#include <memory>

namespace DATA {
struct Item;
}
namespace Proto {
struct ITEM_INFO;
struct SubmitForm;
}  // namespace Proto

class RefineWnd : public GameWnd, public ItemWindowBase {
public:
    /// The highest grade of a material; a grade is an index into a table of four names.
    static constexpr int kTopGrade = 3;
    static constexpr uint8_t kEquipmentType = 1;
    static constexpr uint8_t kMaterialType = 4;

    /// The prepared form of a confirmation box, held by the box until it is answered.
    using PreparedForm = std::shared_ptr<Proto::SubmitForm>;

    ~RefineWnd() override;

    /// The grade of material that a refine level needs: 1 to 3 need grade 0, 4 to 6 grade 1, and so on up to 3.
    static int NeededGrade(int level);
    /// A form whose name goes as the bytes of `utf8Name`; each parameter is a text.
    static PreparedForm MakeForm(std::string_view utf8Name, const std::vector<std::string>& params,
                                 std::string_view function = "main");
    static void SendForm(const Proto::SubmitForm& form);
    /// The form that a confirmation box holds, or null.
    static PreparedForm FormOf(const EventDataD& event);

    bool GetCloseWithNpc() const { return m_bCloseWithNpc; }
    /// The free forms clear it, so that the window stays open without the character.
    void SetCloseWithNpc(bool bound) { m_bCloseWithNpc = bound; }

    const ItemGUIDataCL& Slot(int index) const { return m_pItemData.at(static_cast<size_t>(index)); }
    int SlotCount() const { return static_cast<int>(m_pItemData.size()); }
    /// The GUIDs of the slots that hold an item, the first slot first.
    void GetItemGUID(std::list<uint64_t>& guids) const;
    std::vector<uint64_t> GetHeldItems() const override;

    int NoUseSiteIndex() override { return 0; }
    /// Hands a marked copy of a package item to Item_MoveIn; taken when a slot then holds it.
    int MoveItemIn(ItemGUIData* item) override;
    int OnActiveM(bool active) override;
    void UpDatedataM() override;

    void Item_OnLButtonUp(EventDataD& event);
    void Item_OnRButtonUp(EventDataD& event);

    /// Counts, costs and slots after the item store changed.
    virtual void UpdataProperty() {}

protected:
    /// What the cells answer: nothing, event 1006 only, or also a tap, which offers what the pointer holds.
    enum class Taps { kNone, kRightButton, kSlots };

    /// Builds from the layout or script of the window's name, and prepares the cells "Item0" on.
    RefineWnd(const std::string& name, int kind, int slots, Taps taps = Taps::kSlots);

    /// The server's record of the slot's item, or null.
    const Proto::ITEM_INFO* InfoOf(int slot) const;
    ItemGUIDataCL& MutableSlot(int index) { return m_pItemData.at(static_cast<size_t>(index)); }
    /// Shows the icons that have loaded meanwhile.
    void UpdateIcons();
    const DATA::Item* DataOf(int slot) const;
    bool IsEmpty(int slot) const { return Slot(slot).m_nGUID == 0; }
    /// Takes a copy of the item and plays its put-down sound.
    void Place(int slot, const ItemGUIData& item);
    void Empty(int slot);
    /// Takes the count from the item store; a slot whose item is gone or used up empties.
    void RefreshCount(int slot);
    /// What event 1006 on a slot does before the refresh; by default it empties the slot.
    virtual void ClearSlot(int slot) { Empty(slot); }
    /// Whether the window stays open when the player is far from the character.
    virtual bool StaysWithoutNpc() const { return !m_bCloseWithNpc; }
    /// The kind that activating the window brings to the front; 0 for none.
    virtual bool RoutesOnActivation() const { return true; }

    static bool IsPackageItem(const ItemGUIData* item)
    {
        return item && item->m_nGUID != 0 && item->m_nKind == kItemDataItem;
    }
    static bool IsHeroItem(const ItemGUIData* item)
    {
        return item && item->m_nGUID != 0 && item->m_nKind == kItemDataHeroItem;
    }
    /// What an item moved in from the package is offered as: a slot, or by default the item's type.
    virtual int16_t MarkerOf(const DATA::Item& item) const;
    /// Where the item is offered: the slot, or for some windows the item's type.
    static int PositionOf(const ItemGUIData* item) { return item ? item->m_nMarker : -1; }

    /// A notice box with text `number`.
    static void Notice(int number);
    /// A notice box with markup in GBK, as the refining windows build their texts.
    static void NoticeText(const std::string& text);
    /// A box with OK and Cancel that holds the form; both buttons run `answer` with the box's event. GBK markup.
    static MessageBoxCL* ConfirmForm(const std::string& text, PreparedForm form, EventHandler answer);
    /// The slot's site in the package, as a parameter.
    std::string SiteParam(int slot) const;

    bool m_bAnimPlaying = false;
    bool m_bCloseWithNpc = true;

private:
    std::vector<ItemGUIDataCL> m_pItemData;
};
