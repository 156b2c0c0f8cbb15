#include "Classes/LuaCom/ItemProps.h"

#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemData.h"
#include "Classes/LuaCom/FieldGetters.h"
#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/LuaCom/TemplateProps.h"
#include "Foundation/Core/TickCount.h"
#include "QVGUI/Controls/ItemGUIData.h"

namespace ItemProps {
namespace {

using namespace FieldGetters;
using Proto::ITEM_INFO;

constexpr int kFirstRecordIndex = TemplateProps::kItemFieldCount;
constexpr int kNameIndex = 149;
constexpr int kSecondsLeftIndex = 157;
constexpr int kExtLengthIndex = 158;
constexpr int kFirstEquipmentIndex = 167;

constexpr Getter<ITEM_INFO> kRecordFields[] = {
    Stored<&ITEM_INFO::itemGuid>,       // 147
    Stored<&ITEM_INFO::itemId>,         // 148
    Stored<&ITEM_INFO::itemName>,       // 149
    Stored<&ITEM_INFO::param1>,         // 150
    Stored<&ITEM_INFO::position>,       // 151
    Stored<&ITEM_INFO::amount>,         // 152
    Stored<&ITEM_INFO::durability>,     // 153
    Stored<&ITEM_INFO::maxDurability>,  // 154
    Stored<&ITEM_INFO::useCount>,       // 155
    Flag<&ITEM_INFO::bindState>,        // 156
};

CLuaValue ToLua(const ItemData::Property& property)
{
    return LuaList(property.type, property.value);
}

template <auto kField>
CLuaValue Properties(const ItemData& data)
{
    return LuaListOf(data.*kField, ToLua);
}

constexpr Getter<ItemData> kEquipmentFields[] = {
    Stored<&ItemData::version>,                                         // 167
    Properties<&ItemData::quality>,                                     // 168
    Stored<&ItemData::socketCount>,                                     // 169
    [](const ItemData& data) { return LuaListOf(data.gems); },          // 170
    Properties<&ItemData::enhanced>,                                    // 171
    Properties<&ItemData::identified>,                                  // 172
    Stored<&ItemData::refineLevel>,                                     // 173
    [](const ItemData& data) { return LuaList(ToLua(data.refined)); },  // 174
    Stored<&ItemData::luck>,                                            // 175
    Properties<&ItemData::extended>,                                    // 176
};

std::optional<CLuaValue> SecondsLeft(const ITEM_INFO& item)
{
    GameItemData& store = *GameItemData::GetInstance();
    uint32_t arrival = 0;
    if (store.IsItemTimeOut(item.itemGuid) || !store.GetItemTime(item.itemGuid, arrival))
        return std::nullopt;
    // Signed, since the frame's tick may lag a little behind the clock that timed the arrival.
    const int32_t passed = static_cast<int32_t>(RDGetTickCount() - arrival) / 1000;
    const auto left = static_cast<int32_t>(item.lifeTime - static_cast<uint32_t>(passed));
    return left >= 0 ? std::optional<CLuaValue>(left) : std::nullopt;
}

struct SlotField {
    LuaType type;
    Getter<ItemGUIValues> get;
    void (*set)(ItemGUIValues&, const CLuaValue&);
};

/// The field as scripts see it, which is as a `Seen`.
template <class Seen, auto kField>
constexpr SlotField kSlotField{kLuaTypeOf<Seen>, As<Seen, kField>, [](ItemGUIValues& slot, const CLuaValue& value) {
                                   slot.*kField = static_cast<std::decay_t<decltype(slot.*kField)>>(value.As<Seen>());
                               }};

constexpr SlotField kSlotFields[] = {
    kSlotField<uint64_t, &ItemGUIValues::m_nGUID>,      // 0
    kSlotField<uint32_t, &ItemGUIValues::m_nIconID>,    // 1
    kSlotField<uint32_t, &ItemGUIValues::m_nKind>,      // 2
    kSlotField<uint16_t, &ItemGUIValues::m_nConfigID>,  // 3
    kSlotField<uint16_t, &ItemGUIValues::m_nMarker>,    // 4
    kSlotField<uint32_t, &ItemGUIValues::m_nCount>,     // 5
    kSlotField<bool, &ItemGUIValues::m_bFilled>,        // 6
    kSlotField<bool, &ItemGUIValues::m_bGameFlag>,      // 7
    kSlotField<int32_t, &ItemGUIValues::m_nPos>,        // 8
    kSlotField<uint32_t, &ItemGUIValues::m_nCDLength>,  // 9
    kSlotField<uint32_t, &ItemGUIValues::m_dwCDStart>,  // 10
    kSlotField<bool, &ItemGUIValues::m_bCooling>,       // 11
    kSlotField<bool, &ItemGUIValues::m_bLocked>,        // 12
    kSlotField<int32_t, &ItemGUIValues::m_nPriceType>,  // 13
    kSlotField<uint64_t, &ItemGUIValues::m_nPrice>,     // 14
    kSlotField<bool, &ItemGUIValues::m_nGameByte>,      // 15
};

const SlotField* FindSlotField(int index)
{
    return static_cast<size_t>(index) < std::size(kSlotFields) ? &kSlotFields[index] : nullptr;
}

const ITEM_INFO* FindItem(uint64_t guid)
{
    return guid != 0 ? GameItemData::GetInstance()->GetItemInfoByID(guid) : nullptr;
}

}  // namespace

int EntityHandleByGUID(uint64_t guid)
{
    return LuaHelp::ConverPointerToID(FindItem(guid));
}

int TemplateHandleByGUID(uint64_t guid)
{
    const ITEM_INFO* item = FindItem(guid);
    return item ? TemplateProps::ItemHandleByID(item->itemId) : 0;
}

std::optional<CLuaValue> OfEntity(int handle, int index, NameEncoding nameEncoding)
{
    const ITEM_INFO* item = LuaHelp::ConverIDToPointer<ITEM_INFO>(handle);
    if (!item)
        return std::nullopt;
    if (index < kFirstRecordIndex)
        return TemplateProps::OfItem(TemplateProps::ItemHandleByID(item->itemId), index);
    if (index >= kFirstEquipmentIndex) {
        const ItemData data = ItemData::Of(*item);
        return Read(kEquipmentFields, &data, index - kFirstEquipmentIndex);
    }
    if (index == kNameIndex && nameEncoding == NameEncoding::Utf8)
        return Utf8<&ITEM_INFO::itemName>(*item);
    if (index == kSecondsLeftIndex)
        return SecondsLeft(*item);
    if (index == kExtLengthIndex)
        return CLuaValue(item->extLength);
    return Read(kRecordFields, item, index - kFirstRecordIndex);
}

std::optional<CCustomMap> CustomVarsOf(int handle)
{
    const ITEM_INFO* item = LuaHelp::ConverIDToPointer<ITEM_INFO>(handle);
    CCustomMap variables;
    if (!item || !variables.deserialize(item->custom))
        return std::nullopt;
    return variables;
}

std::optional<CLuaValue> OfSlot(int handle, int index)
{
    const ItemGUIData* slot = ItemGUIData::FromHandle(handle);
    const SlotField* field = FindSlotField(index);
    if (!slot || !field)
        return std::nullopt;
    return field->get(*slot);
}

bool SetOfSlot(int handle, int index, const CLuaValue& value)
{
    ItemGUIData* slot = ItemGUIData::FromHandle(handle);
    const SlotField* field = FindSlotField(index);
    if (!slot || !field || value.GetType() != field->type)
        return false;
    field->set(*slot, value);
    return true;
}

}  // namespace ItemProps
