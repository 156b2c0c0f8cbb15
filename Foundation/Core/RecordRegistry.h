#pragma once

#include <atomic>
#include <cstdint>
#include <map>

/// One counter serves all kinds of record, so that the handle of one kind finds nothing among another.
inline uint32_t NextRecordHandle()
{
    static std::atomic<uint32_t> last = 0;
    return ++last;
}

/// The live records of one kind that scripts hold by handle. A handle is a counter value that is never given out again,
/// so one from before a reload finds nothing, even if a new record has taken the old address.
template <class Record>
class RecordRegistry {
public:
    void Enter(Record* record)
    {
        if (const auto [entry, isNew] = m_handles.try_emplace(record); isNew) {
            entry->second = NextRecordHandle();
            m_records[entry->second] = record;
        }
    }

    void Erase(const Record* record)
    {
        m_records.erase(HandleOf(record));
        m_handles.erase(record);
    }

    /// 0 for anything but a live record.
    uint32_t HandleOf(const Record* record) const
    {
        const auto found = m_handles.find(record);
        return found == m_handles.end() ? 0 : found->second;
    }

    Record* Find(uint32_t handle) const
    {
        const auto found = m_records.find(handle);
        return found == m_records.end() ? nullptr : found->second;
    }

    size_t Count() const { return m_records.size(); }

private:
    std::map<const Record*, uint32_t> m_handles;
    std::map<uint32_t, Record*> m_records;
};

/// The registry of a kind: the type's own `Registry()` where it has one. Whoever owns a record enters and erases it.
template <class Record>
RecordRegistry<Record>& RegistryOf()
{
    if constexpr (requires { Record::Registry(); }) {
        return Record::Registry();
    } else {
        // Never destroyed, since records with static storage erase themselves at exit.
        static auto* const registry = new RecordRegistry<Record>;
        return *registry;
    }
}
