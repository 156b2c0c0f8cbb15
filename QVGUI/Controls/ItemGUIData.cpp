/*
 * Keeps the values of an item or skill slot, and a table from handle to live model. Constructors
 * enter a model and the destructor removes it, so FromHandle finds a model only while it exists.
 * Copies therefore share values but never a handle.
 */
#include "QVGUI/Controls/ItemGUIData.h"

#include "Foundation/Core/RecordRegistry.h"

#include <unordered_map>

namespace {

constexpr uint64_t kLargestIndexGuid = 100000;
constexpr int kPositionsPerWindow = 100000;

/// Never destroyed, since stores with static lifetime hold models.
std::unordered_map<int, ItemGUIData*>& LiveModels()
{
    static auto* models = new std::unordered_map<int, ItemGUIData*>;
    return *models;
}

}  // namespace

ItemGUIData::ItemGUIData() : m_handle(static_cast<int>(NextRecordHandle()))
{
    LiveModels().emplace(m_handle, this);
}

ItemGUIData::ItemGUIData(const ItemGUIData& other)
    : ItemGUIValues(other), m_handle(static_cast<int>(NextRecordHandle()))
{
    LiveModels().emplace(m_handle, this);
}

ItemGUIData& ItemGUIData::operator=(const ItemGUIData& other)
{
    // Only the values are assigned; taking the other's handle would break this model's entry in
    // the table.
    ItemGUIValues::operator=(other);
    return *this;
}

ItemGUIData::~ItemGUIData()
{
    LiveModels().erase(m_handle);
}

ItemGUIData* ItemGUIData::FromHandle(int handle)
{
    const auto found = LiveModels().find(handle);
    return found != LiveModels().end() ? found->second : nullptr;
}

std::unique_ptr<ItemGUIData> ItemGUIData::Copy() const
{
    // This makes a plain ItemGUIData, so what a derived class adds is lost unless it overrides
    // Copy.
    auto copy = std::make_unique<ItemGUIData>(*this);
    copy->m_nPrice = 0;
    return copy;
}

bool ItemGUIData::HasData() const
{
    if (m_nKind == kItemDataSkill)
        return m_nConfigID != 0;
    if (m_nKind != kItemDataItem && m_nKind != kItemDataHeroItem)
        return false;
    // A shortcut is judged by config id and count, so one with count 0 is empty; elsewhere the
    // GUID decides.
    return GetItemPos() == kItemPosShortcut ? m_nConfigID != 0 && m_nCount != 0 : m_nGUID != 0;
}

void ItemGUIData::ClearData()
{
    m_nGUID = 0;
    m_nIconID = 0;
    m_nConfigID = 0;
    m_nMarker = -1;
    m_nCount = 0;
    m_nPriceType = -1;
    m_nPrice = 0;
    m_nGameByte = 0;
}

bool ItemGUIData::GUIDInvalidata() const
{
    return m_nGUID > kLargestIndexGuid;
}

int ItemGUIData::GetPosInGUI() const
{
    // Position 300012 gives 12, and the unset -1 stays -1.
    return m_nPos % kPositionsPerWindow;
}
