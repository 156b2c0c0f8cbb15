/*
 * Keeps the shared price line and the pending mount's GUID in step with the first slot: emptying
 * slot 0, or showing a price while that slot has no item, sets the GUID back to 0.
 */
#include "Classes/Windows/Item/MountBench.h"

#include "Classes/App/Tools.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/ItemConfig.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

namespace {

constexpr RDColor kAffordable(0xff00ff00);
constexpr RDColor kTooDear(0xffff0000);
constexpr RDColor kNothing(0xffffffff);

void SetPrice(RDWnd2DBaseCL* price, const std::string& text, RDColor color)
{
    SetControlUtf8(price, text);
    if (auto* edit = dynamic_cast<RDWnd2DEditCL*>(price))
        edit->SetTextColor(color);
}

}  // namespace

MountBench::MountBench(const std::string& name, int kind) : RefineWnd(name, kind, 2)
{
    OnTap("Close", &MountBench::Close_OnLButtonUp);
    MakeLabel("Price");
}

bool MountBench::IsWornMount(const DATA::Item& data)
{
    return data.type == kEquipmentType && data.subType == kMountEquipSubType;
}

void MountBench::Close_OnLButtonUp(EventDataD&)
{
    CloseM();
}

void MountBench::ClearSlot(int slot)
{
    Empty(slot);
    if (slot == 0)
        m_nPendingGUID = 0;
}

bool MountBench::ShowPrice(int gold, const std::string& unit)
{
    RDWnd2DBaseCL* price = Child("Price");
    if (!InfoOf(0)) {
        Empty(0);
        m_nPendingGUID = 0;
        SetPrice(price, "0", kNothing);
        return false;
    }
    // A negative cost counts as 0 before the cast to unsigned; cast as it is, -1 would become a
    // huge number that no purse could reach. The text below still prints the number as given.
    const bool affordable = Tools::GetPlayerSelfMoney() >= static_cast<uint64_t>(std::max(gold, 0));
    SetPrice(price, Format("%d", gold) + unit, affordable ? kAffordable : kTooDear);
    return true;
}
