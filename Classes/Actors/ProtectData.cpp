/*
 * Reads one row of the protection settings and tells when health or mana has dropped below its
 * threshold. IsDue merely looks at the rest between uses; starting it is left to the caller.
 */
#include "Classes/Actors/ProtectData.h"

#include "Classes/Actors/SRoleProp.h"
#include "GameData/Settings/GameProtectSettingData.h"

namespace {

constexpr size_t kFirstManaRow = 4;
constexpr size_t kFirstEscapeRow = 8;

template <class T>
T EntryOr(const std::vector<T>& list, size_t index, T fallback)
{
    return index < list.size() ? list[index] : fallback;
}

}  // namespace

void ProtectData::Load(const GameProtectSettingData& settings, size_t row)
{
    // A missing choice is -1, which turns into a huge index, so the candidate lookup falls back to
    // -1 and the row ends up off.
    const auto choice = static_cast<size_t>(EntryOr(settings.m_SelectDataIndex, row, -1));
    itemId = EntryOr(settings.Candidates(row), choice, -1);
    value = EntryOr(settings.m_HPData, row, 0);
    rate = EntryOr(settings.m_HPRateData, row, 0);
    interval = std::max(EntryOr(settings.m_DelayTime, row, 0), kMinInterval);
    useRate = settings.m_UseHPRate;
    if (!EntryOr(settings.m_CheckData, row, false) || itemId < 0)
        kind = kOff;
    else
        kind = row < kFirstManaRow ? kHealth : row < kFirstEscapeRow ? kMana : kEscape;
}

bool ProtectData::IsDue(const SRoleProp& prop) const
{
    // Escape rows watch health, just as health rows do.
    const int64_t current = prop[kind == kMana ? RoleAttr::Mp : RoleAttr::Hp];
    const int64_t maximum = prop[kind == kMana ? RoleAttr::MaxMp : RoleAttr::MaxHp];
    // Before the attributes have arrived, everything is 0.
    if (kind == kOff || maximum <= 0 || rest.IsRunning())
        return false;
    // Multiplying avoids rounding: at 30 percent of 1000, 299 is due and 300 is not.
    return useRate ? current * 100 < maximum * rate : current < value;
}
